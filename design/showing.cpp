// SPDX-License-Identifier: MIT
#include "showing.h"

#include "commands.h"

namespace brodolan {

std::vector<Click> SolutionClicks(const std::vector<Load>& solution, int side)
{
    std::vector<Click> clicks;
    for (const Load& load : solution) {
        // SlotOf picks the person's box on the bank the boat is on. After Move, `side` flips
        // between 0 and 1, so the next load is ticked on the other bank.
        for (int person : load.people)
            clicks.push_back({true, SlotOf(person, side)});
        clicks.push_back({false, MoveCommand});
        side = 1 - side;
    }
    return clicks;
}

} // namespace brodolan
