// SPDX-License-Identifier: MIT
// The boat test and one crossing of the river, with its line in the log.
#pragma once

#include "crossing_state.h"

namespace brodolan {

/* True when one or two ticked slots, on either bank, hold an adult.
   A ticked box whose person is on the other bank rows nobody. */
bool IsBoatLoadValid(const CrossingState& state);

/* Moves every ticked person on the boat's bank across, unticks every box
   there, turns input over to the other bank, moves the boat and appends
   "<step> <name> <name> \r\n" to the log (emptying it first on step 1). */
void MoveBoat(CrossingState& state);

} // namespace brodolan
