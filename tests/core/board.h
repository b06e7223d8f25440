// SPDX-License-Identifier: MIT
// A small language for the crossing tests.
//
// A board is written "PXFMdDsS <| ........": the left bank's eight slots,
// the boat ("<|" on the left, "|>" on the right), the right bank's eight.
// Letters: P policeman, X prisoner, F father, M mother, d younger daughter,
// D elder daughter, s short son, S tall son; "." is an empty slot.
//
// Events are played as the window allows them: a slot number is a click on
// that box (ignored while its bank takes no input), "M" a click on Move
// (ignored while Move is disabled), "C" a click on Clear.
#pragma once

#include "crossing_state.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace brodolan::test {

/* a record as the window leaves it after loading */
CrossingState Started();

/* a record in the position drawn by `board`, nothing ticked, empty log */
CrossingState MakeState(std::string_view board);

std::string Board(const CrossingState& state);

/* plays `events`; what the last of them announced to a screen reader */
std::string Play(CrossingState& state, std::string_view events);

int TickedBoxes(const CrossingState& state);

/* The rules told afresh on bit masks, to check the game against:
   bit p of `across` is set when person p stands on the right bank. */
bool ModelIsSafe(std::uint8_t across);

/* what is wrong with the record, or empty: the tick count against the boxes,
   each person on exactly one bank, input and ticks only on the boat's bank,
   Move enabled exactly while the position is safe and not yet won */
std::string BrokenInvariant(const CrossingState& state);

/* the lines, each followed by CR LF */
std::string Lines(std::initializer_list<std::string_view> lines);

} // namespace brodolan::test
