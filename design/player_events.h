// SPDX-License-Identifier: MIT
// The player's events as every front-end passes them to the crossing logic,
// and what a person box is called for a screen reader.
#pragma once

#include "crossing_state.h"

#include <string_view>

namespace brodolan {

/* The check mark of person box `slot` changed to `ticked`, by the mouse, the
   keyboard or an assistive tool. Passed to the logic only while the box's
   bank takes input; afterwards the front-end shows the record, which puts a
   refused change back on screen. */
void PlayerChangedTick(CrossingState& state, int slot, bool ticked);

/* Command button `index` was pressed; Move is ignored while it is disabled. */
void PlayerPressed(CrossingState& state, int index);

/* the accessible name of person box `slot`: its caption, or EmptyPlaceName */
std::string_view BoxName(const CrossingState& state, int slot);

} // namespace brodolan
