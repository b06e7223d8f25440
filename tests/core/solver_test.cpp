// SPDX-License-Identifier: MIT
#include "board.h"

#include "commands.h"
#include "solver.h"

#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>

namespace brodolan::test {
namespace {

TEST(Solver, everyShortestSolutionWinsInThirteenCrossings)
{
    // With true, the result must list every counted shortest solution, as the ASSERT below
    // requires.
    const SolverResult result = SolveCrossing(true);
    EXPECT_EQ(result.minimumCrossings, 13);
    EXPECT_EQ(result.safePositionCount, 166);
    EXPECT_EQ(result.shortestSolutionCount, 624u);
    ASSERT_EQ(result.solutions.size(), result.shortestSolutionCount);
    // The sets of loads are collected so that equal sizes prove no solution is listed twice.
    std::set<std::vector<std::vector<int>>> distinct;
    for (const std::vector<Load>& solution : result.solutions) {
        CrossingState state = Started();
        PlaySolution(state, solution);
        EXPECT_EQ(Board(state), "........ |> PXFMdDsS");
        EXPECT_EQ(state.StepCount, 13);
        EXPECT_FALSE(state.MoveEnabled);
        // "\r\n13 " finds a crossing line numbered 13 at the start of a line.
        EXPECT_NE(state.LogText.find("\r\n13 "), std::string::npos);
        // The last crossing line ends in a space before its CR LF, and the congratulation follows
        // as the final line.
        EXPECT_TRUE(state.LogText.ends_with(" \r\nПоздравления! Всички са на отсрещния бряг.\r\n"));
        std::vector<std::vector<int>> loads;
        for (const Load& load : solution)
            loads.push_back(load.people);
        distinct.insert(loads);
    }
    EXPECT_EQ(distinct.size(), result.solutions.size());
    std::cout << "shortest: " << result.minimumCrossings << " crossings, " << result.shortestSolutionCount
              << " solutions, " << result.safePositionCount << " safe positions\n";
}

TEST(Solver, withoutAllSolutionsGivesOne)
{
    // With false, exactly one solution of thirteen loads is returned.
    const SolverResult result = SolveCrossing(false);
    ASSERT_EQ(result.solutions.size(), 1u);
    EXPECT_EQ(result.solutions.front().size(), 13u);
}

// The solver asks the game; here the game's answers are held against the rules told afresh.
TEST(Solver, gameJudgesEveryCrossingAsTheRulesSay)
{
    // Every mask is tried on both sides, including unsafe and unreachable positions, so the game
    // is judged beyond what play can reach.
    for (int across = 0; across < 256; ++across) {
        for (int side : {LeftBank, RightBank}) {
            const Position from{static_cast<std::uint8_t>(across), side};
            for (int first = 0; first < PersonCount; ++first) {
                // Starting second at first covers each pair once; first == second stands for one
                // person alone.
                for (int second = first; second < PersonCount; ++second) {
                    // A person is aboard only if their bit equals the boat's side, which relies on
                    // the banks being 0 and 1.
                    const bool ashore = ((across >> first & 1) == side) && ((across >> second & 1) == side);
                    if (!ashore)
                        continue;
                    const Load load{first == second ? std::vector{first} : std::vector{first, second}};
                    const Judgement judgement = JudgeCrossing(from, load);
                    // Flips both bits; for a lone rower the two flips cancel, so the third flips
                    // that bit once: across 0 with person 2 gives 0 ^ 4 ^ 4 ^ 4 = 4.
                    const std::uint8_t next = static_cast<std::uint8_t>(across ^ (1 << first) ^ (1 << second)
                                                                        ^ (first == second ? 1 << first : 0));
                    Outcome expected = Outcome::Safe;
                    // Since first <= second, a first index above 3 means both people are children
                    // (letters d, D, s, S), so no adult rows.
                    if (first > 3)
                        expected = Outcome::Refused; // no adult rows
                    else if (next == 0xFF)
                        expected = Outcome::Won;
                    else if (!ModelIsSafe(next))
                        expected = Outcome::BreaksRule;
                    ASSERT_EQ(judgement.outcome, expected) << "from " << across << " side " << side << " load "
                                                           << first << "," << second;
                    if (expected != Outcome::Refused) {
                        // Every load that is not refused moves the boat, even one that breaks a
                        // rule or wins.
                        ASSERT_EQ(judgement.next, (Position{next, 1 - side}));
                    }
                }
            }
        }
    }
}

// Proves the minimum without the solver: every game of up to twelve crossings, played
// on the record, and none of them wins.
TEST(Solver, noGameOfTwelveCrossingsOrFewerWins)
{
    // Each layer maps a board to a record reached in exactly the current number of crossings;
    // crossings leave no box ticked, so the board identifies the record.
    std::map<std::string, CrossingState> layer{{Board(Started()), Started()}};
    // A board reached once is never expanded again in a later layer.
    std::set<std::string> seen{layer.begin()->first};
    int firstWin = 0;
    // The loop stops after the first layer containing a win, or after thirteen crossings.
    for (int crossings = 1; crossings <= 13 && firstWin == 0; ++crossings) {
        std::map<std::string, CrossingState> next;
        for (const auto& [board, state] : layer) {
            for (int first = 0; first < PersonCount; ++first) {
                for (int second = first; second < PersonCount; ++second) {
                    CrossingState played = state;
                    const int side = state.BoatSide;
                    // Both people must stand on the boat's bank, that is, have a name in their
                    // slot there.
                    if (played.Slots[SlotOf(first, side)].label.empty() || played.Slots[SlotOf(second, side)].label.empty())
                        continue;
                    std::string events = std::to_string(SlotOf(first, side)) + " ";
                    if (second != first)
                        events += std::to_string(SlotOf(second, side)) + " ";
                    // Clicking the two slots and Move plays the load as a player would, through
                    // the record.
                    Play(played, events + "M");
                    if (played.StepCount != crossings)
                        continue; // refused, or a broken rule blocked the game
                    if (Board(played) == "........ |> PXFMdDsS")
                        firstWin = crossings;
                    // A crossing that breaks a rule, and the winning crossing, each leave Move
                    // disabled, so neither is expanded.
                    if (played.MoveEnabled && seen.insert(Board(played)).second)
                        next.emplace(Board(played), played);
                }
            }
        }
        layer = std::move(next);
    }
    // A first win at 13 means no layer from 1 to 12 held the winning board.
    EXPECT_EQ(firstWin, 13);
}

} // namespace
} // namespace brodolan::test
