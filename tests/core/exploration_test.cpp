// SPDX-License-Identifier: MIT
#include "exploration.h"

#include <gtest/gtest.h>

#include <iostream>

namespace brodolan::test {
namespace {

// Every state that any clicks can reach, each checked: no order of clicks breaks the game.
TEST(Exploration, everyReachableStateKeepsTheGameWhole)
{
    const Exploration result = ExploreEveryState();
    EXPECT_TRUE(result.broken.empty()) << result.broken << "\nshortest path: Play(state, \"" << result.path << "\")";
    std::cout << "explored " << result.states << " states and " << result.transitions << " transitions\n";
    EXPECT_EQ(result.states, 17390u);
    EXPECT_EQ(result.transitions, 80330u);
}

} // namespace
} // namespace brodolan::test
