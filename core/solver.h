// SPDX-License-Identifier: MIT
// The shortest ways across, found by breadth-first search over positions.
// Every crossing is judged by the game itself: a record is set up in the
// position, the load is ticked and Move is pressed.
#pragma once

#include "crossing_state.h"

#include <cstdint>
#include <vector>

namespace brodolan {

/* who stands on the right bank (bit p for person p) and where the boat lies */
struct Position {
    std::uint8_t across = 0;
    int boatSide = LeftBank;
    friend bool operator==(const Position&, const Position&) = default;
};

inline constexpr Position StartPosition{0x00, LeftBank};
inline constexpr Position GoalPosition{0xFF, RightBank};

/* the people in the boat: one or two person numbers, ascending */
struct Load {
    std::vector<int> people;
    friend bool operator==(const Load&, const Load&) = default;
};

enum class Outcome { Refused, BreaksRule, Safe, Won };

struct Judgement {
    Outcome outcome = Outcome::Refused;
    Position next;  /* the position after the crossing, unless refused */
};

/* the record of a game standing in `position`, nothing ticked, log empty */
CrossingState StateAt(Position position);

Position PositionOf(const CrossingState& state);

/* ticks `load` on the boat's bank in `from` and presses Move */
Judgement JudgeCrossing(Position from, const Load& load);

struct SolverResult {
    int minimumCrossings = -1;             /* -1: no way across */
    std::uint64_t shortestSolutionCount = 0;
    int safePositionCount = 0;             /* reachable from the start without a broken rule */
    std::vector<std::vector<Load>> solutions; /* one shortest solution, or all of them */
};

SolverResult SolveCrossing(bool allSolutions = false);

/* plays `solution` on `state` as a player would: ticks each load on the
   boat's bank, presses Move */
void PlaySolution(CrossingState& state, const std::vector<Load>& solution);

} // namespace brodolan
