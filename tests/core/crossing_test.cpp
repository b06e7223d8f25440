// SPDX-License-Identifier: MIT
#include "board.h"

#include "commands.h"
#include "crossing.h"

#include <gtest/gtest.h>

namespace brodolan::test {
namespace {

struct Load {
    const char* ticks;
    bool valid;
};

// Only one or two adults may row; children never row alone.
TEST(BoatTest, acceptsOneOrTwoAdultsOnly)
{
    const Load loads[] = {
        {"2", true},     // father alone
        {"3 6", true},   // mother and a son
        {"0 1", true},   // policeman and prisoner
        {"2 4", true},   // father and a daughter
        {"4 5", false},  // the two daughters
        {"6", false},    // one son
        {"", false},     // nobody
    };
    for (const Load& load : loads) {
        CrossingState state = Started();
        Play(state, load.ticks);
        EXPECT_EQ(IsBoatLoadValid(state), load.valid) << "ticks: " << load.ticks;
    }
}

// The walk-through of one crossing: father and short son, ticked in either order.
TEST(Crossing, fatherAndShortSonCrossInSlotOrder)
{
    for (const char* ticks : {"2 6", "6 2"}) {
        CrossingState state = Started();
        Play(state, ticks);
        HandleCommand(state, MoveCommand);
        EXPECT_EQ(Board(state), "PX.MdD.S |> ..F...s.") << ticks;
        EXPECT_EQ(state.LogText, "1 Баща Син нисък \r\n") << ticks;
        EXPECT_EQ(state.StepCount, 1);
        EXPECT_EQ(state.TickCount, 0);
        EXPECT_EQ(TickedBoxes(state), 0);
        EXPECT_EQ(state.BankInputEnabled, (std::array{false, true}));
        EXPECT_TRUE(state.MoveEnabled);
    }
}

TEST(Crossing, firstCrossingAfterClearWritesIntoTheEmptyLog)
{
    CrossingState state = Started();
    Play(state, "0 1 M 2 6 C 0 1 M");
    EXPECT_EQ(state.LogText, "1 Полицай Затворник \r\n");
}

TEST(Crossing, linesAreNumberedAndTheBoatComesBack)
{
    CrossingState state = Started();
    Play(state, "2 6 M 10 M");
    EXPECT_EQ(Board(state), "PXFMdD.S <| ......s.");
    EXPECT_EQ(state.LogText, Lines({"1 Баща Син нисък ", "2 Баща "}));
    EXPECT_EQ(state.BankInputEnabled, (std::array{true, false}));
}

// Used to row an empty boat and copy the empty label over the mother on the right:
// she vanished from the board and the game could not be won.
TEST(Crossing, emptyBoxRowsNobodyAndLosesNobody)
{
    CrossingState state = Started();
    Play(state, "2 6 M 10 M 2 3 M 11 M");
    ASSERT_EQ(Board(state), "PX.MdD.S <| ..F...s.");

    Play(state, "2");  // the father's empty box on the left
    EXPECT_FALSE(IsBoatLoadValid(state));
    Play(state, "M");
    EXPECT_EQ(state.StepCount, 4) << "the boat must not cross with nobody rowing";

    Play(state, "3 M");  // with the mother rowing, the empty box is only unticked
    EXPECT_EQ(Board(state), "PX..dD.S |> ..FM..s.");
    EXPECT_EQ(state.LogText, Lines({"1 Баща Син нисък ", "2 Баща ", "3 Баща Майка ", "4 Майка ", "5 Майка "}));
    EXPECT_EQ(state.TickCount, 0);
    EXPECT_EQ(TickedBoxes(state), 0);
}

} // namespace
} // namespace brodolan::test
