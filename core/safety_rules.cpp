// SPDX-License-Identifier: MIT
#include "safety_rules.h"

namespace brodolan {
namespace {

// The values follow the person numbers of PersonNames, so 0..3 are the adults.
enum Person { Policeman, Prisoner, Father, Mother, YoungerDaughter, ElderDaughter, ShortSon, TallSon };

// Any name in the slot counts here, whereas IsPresent needs the person's own name.
bool IsOccupied(const CrossingState& state, int person, int bank)
{
    return !state.Slots[SlotOf(person, bank)].label.empty();
}

bool IsPresent(const CrossingState& state, int person, int bank)
{
    return state.Slots[SlotOf(person, bank)].label == PersonNames[person];
}

/* a parent with both children of the other sex and without the other parent */
bool IsLeftWithChildren(const CrossingState& state, int parent, int other, int child1, int child2)
{
    // Each bank is judged on its own; a match on either bank breaks the rule.
    for (int bank : {LeftBank, RightBank}) {
        if (IsPresent(state, parent, bank) && IsPresent(state, child1, bank)
            && IsPresent(state, child2, bank) && !IsPresent(state, other, bank))
            return true;
    }
    return false;
}

void Report(CrossingState& state, std::string_view message)
{
    state.LogText += message;
    state.LogText += LineEnd;
}

} // namespace

bool CheckSafetyRules(CrossingState& state)
{
    bool safe = true;
    const bool bothOffRight = !IsOccupied(state, Policeman, RightBank) && !IsOccupied(state, Prisoner, RightBank);
    const bool bothOffLeft = !IsOccupied(state, Policeman, LeftBank) && !IsOccupied(state, Prisoner, LeftBank);
    // Broken whenever the policeman and the prisoner stand on different banks, whoever else is
    // there: policeman left and prisoner right makes both flags false.
    if (!bothOffRight && !bothOffLeft) {
        safe = false;
        Report(state, PrisonerMessage);
    }
    // People who just crossed count on the bank they landed on.
    if (IsLeftWithChildren(state, Father, Mother, YoungerDaughter, ElderDaughter)) {
        safe = false;
        Report(state, FatherMessage);
    }
    if (IsLeftWithChildren(state, Mother, Father, ShortSon, TallSon)) {
        safe = false;
        Report(state, MotherMessage);
    }
    return safe;
}

bool IsEveryoneAcross(const CrossingState& state)
{
    // Stops at the first person whose right-bank slot lacks their own name.
    for (int p = 0; p < PersonCount; ++p) {
        if (!IsPresent(state, p, RightBank))
            return false;
    }
    return true;
}

} // namespace brodolan
