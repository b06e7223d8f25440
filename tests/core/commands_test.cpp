// SPDX-License-Identifier: MIT
#include "board.h"

#include "commands.h"

#include <gtest/gtest.h>

namespace brodolan::test {
namespace {

// A shortest crossing: thirteen trips.
constexpr const char* WinningGame =
    "2 6 M 10 M 2 3 M 11 M 0 1 M 10 M 2 3 M 11 M 3 4 M 10 M 2 5 M 10 M 2 7 M";

// One case: the clicks played from the opening position, the board they leave, and the whole
// expected log.
struct Turn {
    const char* events;
    const char* board;
    std::string log;
};

// A broken rule leaves the crossing made and shown, adds its message and blocks Move.
TEST(Move, brokenRuleBlocksFurtherMoves)
{
    // Each turn breaks at least one rule; in the second, the safe first crossing is followed by
    // the policeman rowing back alone from slot 8, and the last turn breaks two rules and gets a
    // message line for each, after its crossing line.
    const Turn turns[] = {
        {"0 M", ".XFMdDsS |> P.......", Lines({"1 Полицай ", "Затворник без надзор!"})},
        {"0 1 M 8 M", "P.FMdDsS <| .X......",
         Lines({"1 Полицай Затворник ", "2 Полицай ", "Затворник без надзор!"})},
        {"3 6 M", "PXF.dD.S |> ...M..s.", Lines({"1 Майка Син нисък ", "Баща с дъщери!"})},
        {"0 2 M", ".X.MdDsS |> P.F.....",
         Lines({"1 Полицай Баща ", "Затворник без надзор!", "Майка със синове!"})},
    };
    for (const Turn& turn : turns) {
        // A fresh record for each turn keeps the cases independent.
        CrossingState state = Started();
        Play(state, turn.events);
        EXPECT_EQ(Board(state), turn.board) << turn.events;
        // The expected logs hold no opening rules text, so the first crossing replaces the opening
        // log rather than appending to it.
        EXPECT_EQ(state.LogText, turn.log) << turn.events;
        EXPECT_FALSE(state.MoveEnabled) << turn.events;
    }
}

TEST(Move, safeCrossingKeepsMoveEnabled)
{
    CrossingState state = Started();
    Play(state, "2 3 M");
    EXPECT_EQ(state.LogText, "1 Баща Майка \r\n");
    EXPECT_TRUE(state.MoveEnabled);
}

// Blocked play still lets the boat's bank be ticked, under the same limit.
TEST(Move, ticksStillWorkWhileBlocked)
{
    CrossingState state = Started();
    // "0 M" breaks a rule and blocks Move; slot 8 is then clicked three times, ticking, unticking
    // and ticking again, so it ends ticked with a count of 1.
    Play(state, "0 M 8 8 8");
    EXPECT_TRUE(state.Slots[8].tick);
    EXPECT_EQ(state.TickCount, 1);
    // 9 takes the second seat; 10 and 11 are refused by the two-tick limit, leaving the count at
    // 2.
    Play(state, "9 10 11");
    EXPECT_EQ(state.TickCount, 2);
    EXPECT_EQ(TickedBoxes(state), 2);
}

TEST(Move, lastCrossingIsCongratulatedAndEndsPlay)
{
    CrossingState state = Started();
    Play(state, WinningGame);
    EXPECT_EQ(Board(state), "........ |> PXFMdDsS");
    EXPECT_EQ(state.LogText, Lines({
        "1 Баща Син нисък ", "2 Баща ", "3 Баща Майка ", "4 Майка ",
        "5 Полицай Затворник ", "6 Баща ", "7 Баща Майка ", "8 Майка ",
        "9 Майка Дъщеря малка ", "10 Баща ", "11 Баща Дъщеря голяма ", "12 Баща ",
        "13 Баща Син висок ", "Поздравления! Всички са на отсрещния бряг.",
    }));
    // StepCount counts crossings only; the congratulation line is not a step.
    EXPECT_EQ(state.StepCount, 13);
    EXPECT_FALSE(state.MoveEnabled);
}

TEST(Clear, startsOverWithAnEmptyLog)
{
    // The games cover a win, a broken rule, a position with a box still ticked, and no play at
    // all.
    for (const char* game : {WinningGame, "0 M", "2 3 M 10", ""}) {
        CrossingState state = Started();
        Play(state, game);
        Play(state, "C");
        CrossingState expected = Started();
        // After Clear the opening rules text is gone, so the expected record drops it.
        expected.LogText.clear();
        EXPECT_EQ(state, expected) << game;
    }
}

TEST(Commands, unknownButtonDoesNothing)
{
    CrossingState state = Started();
    // Two ticked boxes make any change by an unknown button visible in the comparison.
    Play(state, "2 6");
    const CrossingState before = state;
    for (int index : {-1, 2, 99})
        HandleCommand(state, index);
    EXPECT_EQ(state, before);
}

} // namespace
} // namespace brodolan::test
