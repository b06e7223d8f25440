// SPDX-License-Identifier: MIT
// The Move and Clear buttons.
#pragma once

#include "crossing_state.h"

namespace brodolan {

inline constexpr int MoveCommand = 0;
inline constexpr int ClearCommand = 1;

/* MoveCommand: boat test, crossing, safety rules, goal; a broken rule or a
   win disables Move. ClearCommand: enables Move, resets, empties the log.
   Any other index does nothing. Move runs even while MoveEnabled is false:
   the window keeps a disabled button from being clicked. */
void HandleCommand(CrossingState& state, int index);

} // namespace brodolan
