// SPDX-License-Identifier: MIT
#include "exploration.h"

#include "board.h"

#include <unordered_map>
#include <vector>

namespace brodolan::test {
namespace {

/* the whole record but the log and the step counter */
std::string KeyOf(const CrossingState& state)
{
    std::string key;
    for (int slot = 0; slot < SlotCount; ++slot) {
        // Each slot is coded by whether it holds a name and by its tick; the log and StepCount are
        // left out, so records differing only in them merge and the search stays finite.
        key += state.Slots[slot].label.empty() ? '.' : char('A' + PersonOfSlot(slot));
        key += state.Slots[slot].tick ? '+' : '-';
    }
    key += std::to_string(state.BoatSide) + std::to_string(state.TickCount) + (state.MoveEnabled ? 'M' : 'm')
         + (state.BankInputEnabled[0] ? 'L' : 'l') + (state.BankInputEnabled[1] ? 'R' : 'r');
    return key;
}

// One reached record, with the index of the visit it came from and the event that led there; the
// root names itself as parent.
struct Visit {
    CrossingState state;
    std::size_t parent;
    std::string event;
};

std::string PathTo(const std::vector<Visit>& visits, std::size_t at)
{
    std::string path;
    // Follows parents back to index 0, the opening position, prepending each event, so the path
    // reads from first click to last.
    for (; at != 0; at = visits[at].parent)
        path = visits[at].event + (path.empty() ? "" : " ") + path;
    return path;
}

} // namespace

Exploration ExploreEveryState()
{
    std::vector<std::string> events{"M", "C"};
    for (int slot = 0; slot < SlotCount; ++slot)
        events.push_back(std::to_string(slot));

    Exploration result;
    // The vector doubles as the breadth-first queue: `at` walks forward while push_back appends
    // new states.
    std::vector<Visit> visits{{Started(), 0, ""}};
    std::unordered_map<std::string, std::size_t> seen{{KeyOf(visits[0].state), 0}};
    for (std::size_t at = 0; at < visits.size(); ++at) {
        // The walk stops at the first broken record; breadth-first order makes its path a shortest
        // one, and states then counts only the visits found so far.
        result.broken = BrokenInvariant(visits[at].state);
        if (!result.broken.empty()) {
            result.path = PathTo(visits, at);
            break;
        }
        for (const std::string& event : events) {
            CrossingState next = visits[at].state;
            Play(next, event); // clicks the window would not take are ignored
            // An event the window ignores leaves the record equal; it is neither counted nor
            // queued.
            if (next == visits[at].state)
                continue;
            ++result.transitions;
            // Every changing event counts as a transition, even into a state already seen; emplace
            // adds only new keys, mapped to the index the pushed visit will take.
            if (seen.emplace(KeyOf(next), visits.size()).second)
                visits.push_back({std::move(next), at, event});
        }
    }
    result.states = visits.size();
    return result;
}

} // namespace brodolan::test
