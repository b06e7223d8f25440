// SPDX-License-Identifier: MIT
// brodolan-solve's command line: its options, its help and its report.
#pragma once

#include "solver.h"

#include <string>
#include <string_view>

namespace brodolan {

extern const std::string_view Usage;

struct Options {
    bool all = false;
    bool show = false;
    bool help = false;
    bool version = false;
    int paceMs = 1000;
    std::string error;
};

/* the options, or the first mistake in `error` */
Options Parse(int argc, char* argv[]);

/* the minimum, one shortest solution, the counts; with `all` every solution */
std::string Report(const SolverResult& result, bool all);

} // namespace brodolan
