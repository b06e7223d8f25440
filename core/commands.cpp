// SPDX-License-Identifier: MIT
#include "commands.h"

#include "crossing.h"
#include "safety_rules.h"

namespace brodolan {

void HandleCommand(CrossingState& state, int index)
{
    if (index == MoveCommand) {
        // A refused load changes nothing: no step, no log line. JudgeCrossing reads a refusal from
        // the unchanged StepCount.
        if (!IsBoatLoadValid(state))
            return;
        MoveBoat(state);
        // The rules are judged on the position after the crossing; a broken rule keeps the
        // crossing but turns Move off.
        if (!CheckSafetyRules(state))
            state.MoveEnabled = false;
        if (IsEveryoneAcross(state)) {
            state.MoveEnabled = false;
            state.LogText += Congratulation;
            state.LogText += LineEnd;
        }
    } else if (index == ClearCommand) {
        // ResetCrossing leaves MoveEnabled and the log alone, so Clear sets both itself.
        state.MoveEnabled = true;
        ResetCrossing(state);
        state.LogText.clear();
    }
}

} // namespace brodolan
