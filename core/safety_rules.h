// SPDX-License-Identifier: MIT
// The three safety rules and the goal test, judged on the present position.
#pragma once

#include "crossing_state.h"

namespace brodolan {

/* True when no rule is broken. Tests all three rules every time, in order
   (prisoner without the policeman, father with the daughters, mother with
   the sons), and appends each broken rule's message and CR LF to the log. */
bool CheckSafetyRules(CrossingState& state);

/* True when each of the eight names stands in its own slot on the right bank. */
bool IsEveryoneAcross(const CrossingState& state);

} // namespace brodolan
