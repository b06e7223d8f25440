// SPDX-License-Identifier: MIT
#include "board.h"

#include "commands.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace brodolan::test {
namespace {

/* numbered lines in the log: they start with a digit */
int NumberedLines(const std::string& log)
{
    int lines = 0;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        lines += !line.empty() && line[0] >= '0' && line[0] <= '9';
    return lines;
}

// Thousands of clicks in any order the window allows must keep the board and counters whole.
TEST(RandomPlay, anyOrderOfClicksKeepsTheGameWhole)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        CrossingState state = Started();
        std::ostringstream events;
        for (int i = 0; i < 5000; ++i) {
            const int roll = std::uniform_int_distribution(0, 19)(random);
            std::string event;
            if (roll < SlotCount)
                event = std::to_string(roll); // a click on a disabled bank does nothing
            else if (roll < 19)
                event = "M";
            else if (std::uniform_int_distribution(0, 9)(random) == 0)
                event = "C";
            else
                continue;
            events << event << ' ';
            Play(state, event);
            std::string broken = BrokenInvariant(state);
            if (broken.empty() && state.StepCount != NumberedLines(state.LogText))
                broken = "StepCount " + std::to_string(state.StepCount) + " against the log";
            ASSERT_TRUE(broken.empty()) << broken << "\nseed " << seed << ", replay with Play(state, \"" << events.str() << "\")";
        }
    }
}

} // namespace
} // namespace brodolan::test
