// SPDX-License-Identifier: MIT
#include "player_events.h"

#include "commands.h"
#include "control_table.h"

namespace brodolan {

void PlayerChangedTick(CrossingState& state, int slot, bool ticked)
{
    if (IsValidSlot(slot) && state.BankInputEnabled[BankOfSlot(slot)])
        SetTick(state, slot, ticked);
}

void PlayerPressed(CrossingState& state, int index)
{
    if (index != MoveCommand || state.MoveEnabled)
        HandleCommand(state, index);
}

std::string_view BoxName(const CrossingState& state, int slot)
{
    const std::string_view label = state.Slots[slot].label;
    return label.empty() ? EmptyPlaceName : label;
}

} // namespace brodolan
