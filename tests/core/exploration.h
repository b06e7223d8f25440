// SPDX-License-Identifier: MIT
// Walks, breadth first, every state of the game that clicks can reach from
// the opening position, checking each one (see BrokenInvariant).
#pragma once

#include <cstddef>
#include <string>

namespace brodolan::test {

struct Exploration {
    std::size_t states = 0;       /* distinct records, the log and the step counter left out */
    std::size_t transitions = 0;  /* clicks that changed the record */
    std::string broken;           /* the first invariant found broken, or empty */
    std::string path;             /* the shortest clicks to that state, for Play() */
};

Exploration ExploreEveryState();

} // namespace brodolan::test
