// SPDX-License-Identifier: MIT
#include "board.h"

#include "commands.h"

#include <gtest/gtest.h>

#include <vector>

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

// The boat seats two: a third tick bounces back at once, an untick frees a
// seat, and an empty place on the boat's bank takes a seat like any other.
TEST(TickLimit, keepsAtMostTwoTicks)
{
    const struct {
        const char* clicks;
        std::vector<int> ticked;
    } cases[] = {
        {"0", {0}},
        {"0 4", {0, 4}},
        {"0 4 7", {0, 4}},
        {"0 4 7 4 7", {0, 7}},
        {"3 3 3 3", {}},
        {"2 3 M 10 M 3 0 1", {0, 3}},  // slot 3 is the mother's empty place
    };
    for (const auto& c : cases) {
        CrossingState state = Started();
        Play(state, c.clicks);
        std::vector<int> ticked;
        for (int slot = 0; slot < SlotCount; ++slot) {
            if (state.Slots[slot].tick)
                ticked.push_back(slot);
        }
        EXPECT_EQ(ticked, c.ticked) << c.clicks;
        EXPECT_EQ(state.TickCount, static_cast<int>(c.ticked.size())) << c.clicks;
    }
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

// A reset brings everyone back and unticks every box, each untick counted,
// whatever the game was doing; the log and Move it leaves to Clear.
TEST(Reset, bringsEveryoneBackButLeavesTheLogAndMoveAlone)
{
    for (const char* clicks : {"", "5", "0 6", "2 6 M 10 M 0 1", "0 M 8"}) {
        CrossingState state = Started();
        Play(state, clicks);
        const CrossingState before = state;
        ResetCrossing(state);
        EXPECT_EQ(Board(state), "PXFMdDsS <| ........") << clicks;
        EXPECT_EQ(TickedBoxes(state), 0) << clicks;
        EXPECT_EQ(state.TickCount, 0) << clicks;
        EXPECT_EQ(state.StepCount, 0) << clicks;
        EXPECT_EQ(state.BankInputEnabled, (std::array{true, false})) << clicks;
        EXPECT_EQ(state.LogText, before.LogText) << clicks;
        EXPECT_EQ(state.MoveEnabled, before.MoveEnabled) << clicks;
    }
}

} // namespace
} // namespace brodolan::test
