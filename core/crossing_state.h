// SPDX-License-Identifier: MIT
// The one record of a game of the crossing, the tick handler with its
// two-tick limit, the reset to the opening position and the start.
#pragma once

#include "texts.h"

#include <array>
#include <cstdint>
#include <string>

namespace brodolan {

inline constexpr int SlotCount = 2 * PersonCount;
inline constexpr int LeftBank = 0;
inline constexpr int RightBank = 1;

/* slot p is person p on the left bank, slot p + 8 the same person on the right */
constexpr int PersonOfSlot(int slot) { return slot % PersonCount; }
constexpr int BankOfSlot(int slot) { return slot / PersonCount; }
constexpr int SlotOf(int person, int bank) { return person + bank * PersonCount; }
constexpr int PairedSlot(int slot) { return (slot + PersonCount) % SlotCount; }
constexpr bool IsAdultSlot(int slot) { return PersonOfSlot(slot) < 4; }
constexpr bool IsValidSlot(int slot) { return slot >= 0 && slot < SlotCount; }

struct Slot {
    std::string_view label; /* empty, or an entry of PersonNames */
    bool tick = false;
    friend bool operator==(const Slot&, const Slot&) = default;
};

struct CrossingState {
    std::array<Slot, SlotCount> Slots{};
    int BoatSide = LeftBank;                  /* LeftBank or RightBank; the bank that takes ticks */
    int StepCount = 0;                        /* crossings since the last reset */
    std::int16_t TickCount = 0;               /* kept by HandleTick only; 0 <= TickCount <= 2 */
    std::string LogText{RulesText};           /* the log box */
    bool MoveEnabled = true;                  /* cleared by a broken rule or a win, set by Clear */
    std::array<bool, 2> BankInputEnabled{};   /* per bank: may the player change its ticks */
    friend bool operator==(const CrossingState&, const CrossingState&) = default;
};

/* The one way to change a tick: writes it and, only if it changed, runs
   HandleTick for the slot at once. Ignores an index outside 0..15. */
void SetTick(CrossingState& state, int slot, bool ticked);

/* Runs after the tick of `slot` changed; keeps TickCount and refuses a third tick. */
void HandleTick(CrossingState& state, int slot);

/* Everyone back on the left with the boat; leaves LogText and MoveEnabled alone. */
void ResetCrossing(CrossingState& state);

/* The window has loaded: the opening position, rules still in the log. */
void HandleStart(CrossingState& state);

} // namespace brodolan
