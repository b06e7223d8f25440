// SPDX-License-Identifier: MIT
#include "crossing_state.h"

namespace brodolan {

void SetTick(CrossingState& state, int slot, bool ticked)
{
    // An unchanged tick returns early, so HandleTick only ever sees a real change and TickCount is
    // not counted twice.
    if (!IsValidSlot(slot) || state.Slots[slot].tick == ticked)
        return;
    state.Slots[slot].tick = ticked;
    HandleTick(state, slot);
}

void HandleTick(CrossingState& state, int slot)
{
    if (!IsValidSlot(slot))
        return;
    if (state.Slots[slot].tick) {
        // With two ticks already, the third is undone. The nested SetTick runs HandleTick on an
        // unticked slot, lowering TickCount from 2 to 1; the increment here puts it back to 2, and
        // the return skips the decrement below.
        if (state.TickCount > 1) {
            SetTick(state, slot, false); // the nested run lowers TickCount
            ++state.TickCount;
            return;
        }
        ++state.TickCount;
    }
    if (!state.Slots[slot].tick)
        --state.TickCount;
    // Keeps an untick at TickCount 0 from going negative.
    if (state.TickCount < 0)
        state.TickCount = 0;
}

void ResetCrossing(CrossingState& state)
{
    state.StepCount = 0;
    for (int p = 0; p < PersonCount; ++p) {
        const int left = SlotOf(p, LeftBank);
        const int right = SlotOf(p, RightBank);
        state.Slots[left].label = PersonNames[p];
        // Both slots are unticked through SetTick so TickCount follows; it is set to 0 at the end
        // anyway.
        SetTick(state, left, false);
        SetTick(state, right, false);
        state.Slots[right].label = {};
    }
    state.BoatSide = LeftBank;
    state.BankInputEnabled = {true, false};
    state.TickCount = 0;
}

void HandleStart(CrossingState& state)
{
    ResetCrossing(state);
    state.BankInputEnabled[RightBank] = false;
}

} // namespace brodolan
