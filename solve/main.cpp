// SPDX-License-Identifier: MIT
// brodolan-solve: the fewest crossings that take everybody over, found by the
// game's own rules; prints them, or plays one in the game window.
#include "command_line.h"
#include "platform.h"

using namespace brodolan;

int main(int argc, char* argv[])
{
    std::vector<std::string> arguments = Arguments(argc, argv);
    std::vector<char*> words{argv[0]};
    for (std::string& argument : arguments)
        words.push_back(argument.data());
    const Options options = Parse(static_cast<int>(words.size()), words.data());
    if (!options.error.empty()) {
        Print(stderr, "brodolan-solve: " + options.error + "\n\n" + std::string(Usage));
        return 2;
    }
    if (options.help)
        return Print(stdout, Usage) ? 0 : 1;
    if (options.version)
        return Print(stdout, BRODOLAN_VERSION "\n") ? 0 : 1;

    const SolverResult result = SolveCrossing(options.all);
    if (!options.show)
        return Print(stdout, Report(result, options.all)) ? 0 : 1;
    if (options.all && !Print(stdout, Report(result, true)))
        return 1;
    if (result.solutions.empty())
        return 1;
    return ShowSolution(argc, argv, result.solutions.front(), options.paceMs);
}
