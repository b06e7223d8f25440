#include "board.h"

#include "commands.h"

#include <gtest/gtest.h>

#include <deque>
#include <iostream>
#include <unordered_map>

namespace brodolan::test {
namespace {

/* the whole record but the log and the step counter */
std::string KeyOf(const CrossingState& state)
{
    std::string key;
    for (const Slot& slot : state.Slots) {
        key += slot.label.empty() ? '.' : char('A' + PersonOfSlot(int(&slot - state.Slots.data())));
        key += slot.tick ? '+' : '-';
    }
    key += std::to_string(state.BoatSide) + std::to_string(state.TickCount) + (state.MoveEnabled ? 'M' : 'm')
         + (state.BankInputEnabled[0] ? 'L' : 'l') + (state.BankInputEnabled[1] ? 'R' : 'r');
    return key;
}

struct Visit {
    CrossingState state;
    int parent;
    std::string event;
};

std::string PathTo(const std::vector<Visit>& visits, int at)
{
    std::string path;
    for (; visits[at].parent >= 0; at = visits[at].parent)
        path = visits[at].event + ' ' + path;
    return path;
}

// Every state that any clicks can reach, each checked: no order of clicks breaks the game.
TEST(Exploration, everyReachableStateKeepsTheGameWhole)
{
    std::vector<Visit> visits{{Started(), -1, ""}};
    std::unordered_map<std::string, int> seen{{KeyOf(visits[0].state), 0}};
    std::size_t transitions = 0;
    for (std::size_t at = 0; at < visits.size(); ++at) {
        const std::string broken = BrokenInvariant(visits[at].state);
        ASSERT_TRUE(broken.empty()) << broken << "\nshortest path: Play(state, \"" << PathTo(visits, int(at)) << "\")";

        std::vector<std::string> events{"M", "C"};
        for (int slot = 0; slot < SlotCount; ++slot)
            events.push_back(std::to_string(slot));
        for (const std::string& event : events) {
            CrossingState next = visits[at].state;
            Play(next, event); // clicks the window would not take are ignored
            if (next == visits[at].state)
                continue;
            ++transitions;
            if (seen.emplace(KeyOf(next), int(visits.size())).second)
                visits.push_back({std::move(next), int(at), event});
        }
    }
    std::cout << "explored " << visits.size() << " states and " << transitions << " transitions\n";
    EXPECT_GT(visits.size(), 1000u);
}

} // namespace
} // namespace brodolan::test
