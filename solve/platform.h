// SPDX-License-Identifier: MIT
// What brodolan-solve needs of the platform: printing, and the game window
// in which --show plays a solution. One source file for each platform.
#pragma once

#include "solver.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace brodolan {

/* the command line's arguments after the program's name, in UTF-8 whatever
   the system's code page */
std::vector<std::string> Arguments(int argc, char* argv[]);

/* writes UTF-8 text; false when it could not be written */
bool Print(std::FILE* stream, std::string_view text);

/* opens the game window, plays `solution` in it, one click every `paceMs`,
   and runs until the window is closed; the exit status */
int ShowSolution(int argc, char* argv[], const std::vector<Load>& solution, int paceMs);

} // namespace brodolan
