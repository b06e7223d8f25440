// SPDX-License-Identifier: MIT
#include "board.h"

#include "commands.h"

#include <gtest/gtest.h>

namespace brodolan::test {
namespace {

// The window opens on this position; every other test starts from it.
TEST(Start, opensWithEveryoneOnTheLeftAndTheRulesInTheLog)
{
    const CrossingState state = Started();
    EXPECT_EQ(Board(state), "PXFMdDsS <| ........");
    for (int p = 0; p < PersonCount; ++p)
        EXPECT_EQ(state.Slots[p].label, PersonNames[p]);
    EXPECT_EQ(TickedBoxes(state), 0);
    EXPECT_EQ(state.BoatSide, LeftBank);
    EXPECT_TRUE(state.BankInputEnabled[LeftBank]);
    EXPECT_FALSE(state.BankInputEnabled[RightBank]);
    EXPECT_TRUE(state.MoveEnabled);
    EXPECT_EQ(state.StepCount, 0);
    EXPECT_EQ(state.TickCount, 0);
    EXPECT_EQ(state.LogText, RulesText);
}

TEST(Start, rulesAreFourteenLinesEndedByCrLf)
{
    // every line ends in CR LF, and no CR or LF stands anywhere else
    int lines = 0;
    for (std::size_t at = 0; at < RulesText.size(); ++at) {
        if (RulesText[at] == '\r') {
            EXPECT_TRUE(at + 1 < RulesText.size() && RulesText[at + 1] == '\n') << "a bare CR at " << at;
        }
        if (RulesText[at] == '\n') {
            EXPECT_TRUE(at > 0 && RulesText[at - 1] == '\r') << "a bare LF at " << at;
            ++lines;
        }
    }
    EXPECT_EQ(lines, 14);
    EXPECT_TRUE(RulesText.ends_with("стъпки.\r\n"));
    EXPECT_NE(RulesText.find("полицая\r\n"), std::string_view::npos) << "line 7 ends without a full stop";
}

// The boat seats two: the third tick must bounce back at once.
TEST(TickLimit, thirdTickIsRefused)
{
    CrossingState state = Started();
    Play(state, "0");
    EXPECT_EQ(state.TickCount, 1);
    Play(state, "4");
    EXPECT_EQ(state.TickCount, 2);
    Play(state, "7");
    EXPECT_FALSE(state.Slots[7].tick);
    EXPECT_EQ(state.TickCount, 2);
    EXPECT_EQ(TickedBoxes(state), 2);
}

TEST(TickLimit, untickingFreesASeat)
{
    CrossingState state = Started();
    Play(state, "0 4 7 4 7");
    EXPECT_TRUE(state.Slots[0].tick);
    EXPECT_FALSE(state.Slots[4].tick);
    EXPECT_TRUE(state.Slots[7].tick);
    EXPECT_EQ(state.TickCount, 2);
}

// A change event with no tick behind it must not drive the count negative.
TEST(TickLimit, countNeverGoesBelowZero)
{
    CrossingState state = Started();
    HandleTick(state, 3);
    EXPECT_EQ(state.TickCount, 0);
    Play(state, "3 3 3 3");
    EXPECT_EQ(state.TickCount, 0);
}

TEST(TickLimit, writingTheSameTickRunsNothing)
{
    CrossingState state = Started();
    SetTick(state, 2, true);
    SetTick(state, 2, true);
    EXPECT_EQ(state.TickCount, 1);
    SetTick(state, 5, false);
    EXPECT_EQ(state.TickCount, 1);
}

TEST(TickLimit, slotsOutsideTheBoardAreIgnored)
{
    CrossingState state = Started();
    const CrossingState before = state;
    for (int slot : {-1, 16, 1000}) {
        SetTick(state, slot, true);
        HandleTick(state, slot);
    }
    EXPECT_EQ(state, before);
}

// The father rows back: his empty box on the right may still be ticked and takes a seat.
TEST(TickLimit, emptyBoxOnTheBoatsBankCountsTowardsTheLimit)
{
    CrossingState state = Started();
    Play(state, "2 3 M 10 M");
    ASSERT_EQ(Board(state), "PXF.dDsS <| ...M....");
    Play(state, "3 0 1");
    EXPECT_TRUE(state.Slots[3].tick);
    EXPECT_TRUE(state.Slots[0].tick);
    EXPECT_FALSE(state.Slots[1].tick);
    EXPECT_EQ(state.TickCount, 2);
}

TEST(Reset, untickesTheBoxesAndEndsWithNoTicks)
{
    for (const char* ticks : {"", "5", "0 6"}) {
        CrossingState state = Started();
        Play(state, ticks);
        ResetCrossing(state);
        EXPECT_EQ(TickedBoxes(state), 0) << ticks;
        EXPECT_EQ(state.TickCount, 0) << ticks;
    }
}

TEST(Reset, bringsEveryoneBackButLeavesTheLogAndMoveAlone)
{
    CrossingState state = Started();
    Play(state, "0 M");
    ASSERT_FALSE(state.MoveEnabled);
    const std::string log = state.LogText;
    Play(state, "8");
    ResetCrossing(state);
    EXPECT_EQ(Board(state), "PXFMdDsS <| ........");
    EXPECT_EQ(state.StepCount, 0);
    EXPECT_EQ(state.BankInputEnabled, (std::array{true, false}));
    EXPECT_EQ(state.LogText, log);
    EXPECT_FALSE(state.MoveEnabled);
}

} // namespace
} // namespace brodolan::test
