// SPDX-License-Identifier: MIT
#include "crossing.h"

namespace brodolan {

bool IsBoatLoadValid(const CrossingState& state)
{
    int adults = 0;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const Slot& s = state.Slots[slot];
        // Counts adults among ticked slots that still hold a name, on both banks; a ticked empty
        // slot counts for nobody.
        if (s.tick && IsAdultSlot(slot) && !s.label.empty())
            ++adults;
    }
    // Father and younger daughter ticked gives 1, a valid load; two children alone give 0,
    // refused.
    return adults >= 1 && adults <= 2;
}

void MoveBoat(CrossingState& state)
{
    // A StepCount below 1 means the first crossing since a reset, so the rules text goes and the
    // log starts at "1 ".
    if (state.StepCount < 1)
        state.LogText.clear();
    ++state.StepCount;
    state.LogText += std::to_string(state.StepCount);
    state.LogText += ' ';
    const int oldSide = state.BoatSide;
    // Flips the bank: 0 becomes 1 and 1 becomes 0.
    const int newSide = (oldSide + 1) % 2;
    state.BankInputEnabled[oldSide] = false;
    for (int p = 0; p < PersonCount; ++p) {
        const int slot = SlotOf(p, oldSide);
        Slot& from = state.Slots[slot];
        if (!from.tick)
            continue;
        if (!from.label.empty()) {
            state.LogText += from.label;
            state.LogText += ' ';
            // The name moves to the same person's slot on the other bank, e.g. slot 2 to slot 10.
            state.Slots[PairedSlot(slot)].label = from.label;
            from.label = {};
        }
        // Unticking through SetTick lets HandleTick lower TickCount.
        SetTick(state, slot, false);
    }
    state.BankInputEnabled[newSide] = true;
    state.LogText += LineEnd;
    state.BoatSide = newSide;
}

} // namespace brodolan
