// SPDX-License-Identifier: MIT
#include "board.h"

#include "commands.h"
#include "crossing.h"

#include <gtest/gtest.h>

#include <string>

namespace brodolan::test {
namespace {

// Only one or two adults may row; children never row alone. A load that
// fails changes nothing at all when Move is pressed; one that passes crosses.
TEST(BoatTest, acceptsOneOrTwoAdultsOnly)
{
    const struct {
        const char* ticks;
        bool valid;
    } loads[] = {
        {"2", true},     // father alone
        {"3 6", true},   // mother and a son
        {"0 1", true},   // policeman and prisoner
        {"2 4", true},   // father and a daughter
        {"4 5", false},  // the two daughters
        {"6", false},    // one son
        {"6 7", false},  // the two sons
        {"", false},     // nobody
    };
    for (const auto& load : loads) {
        CrossingState state = Started();
        Play(state, load.ticks);
        EXPECT_EQ(IsBoatLoadValid(state), load.valid) << "ticks: " << load.ticks;
        const CrossingState before = state;
        HandleCommand(state, MoveCommand);
        if (load.valid)
            EXPECT_EQ(state.StepCount, 1) << "ticks: " << load.ticks;
        else
            EXPECT_EQ(state, before) << "ticks: " << load.ticks;
    }
}

// Names cross in slot order whatever the order of the ticks, lines are
// numbered from 1 after the start or a Clear, the boat comes back, and a safe
// crossing leaves Move enabled and nothing ticked.
TEST(Crossing, movesTheTickedPeopleAndWritesTheirLine)
{
    const struct {
        const char* clicks;
        const char* board;
        std::string log;
    } cases[] = {
        {"2 6 M", "PX.MdD.S |> ..F...s.", "1 Баща Син нисък \r\n"},
        {"6 2 M", "PX.MdD.S |> ..F...s.", "1 Баща Син нисък \r\n"},
        {"2 6 M 10 M", "PXFMdD.S <| ......s.", Lines({"1 Баща Син нисък ", "2 Баща "})},
        {"0 1 M 2 6 C 0 1 M", "..FMdDsS |> PX......", "1 Полицай Затворник \r\n"},
    };
    for (const auto& c : cases) {
        CrossingState state = Started();
        Play(state, c.clicks);
        EXPECT_EQ(Board(state), c.board) << c.clicks;
        EXPECT_EQ(state.LogText, c.log) << c.clicks;
        EXPECT_EQ(state.TickCount, 0) << c.clicks;
        EXPECT_EQ(TickedBoxes(state), 0) << c.clicks;
        EXPECT_EQ(state.BankInputEnabled, (std::array{state.BoatSide == LeftBank, state.BoatSide == RightBank}));
        EXPECT_TRUE(state.MoveEnabled) << c.clicks;
    }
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
