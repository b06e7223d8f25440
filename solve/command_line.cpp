// SPDX-License-Identifier: MIT
#include "command_line.h"

#include "texts.h"

#include <charconv>

namespace brodolan {


const std::string_view Usage =
    "Употреба: brodolan-solve [ОПЦИИ]\n"
    "Намира най-малкия брой прекосявания, с които всички минават реката в играта Бродолан,\n"
    "и показва едно най-кратко решение.\n"
    "\n"
    "  --all        изписва всички най-кратки решения\n"
    "  --show       отваря прозореца на играта и изиграва в него едно най-кратко решение\n"
    "  --pace=МС    при --show: милисекунди между две щраквания (по подразбиране 1000)\n"
    "  --help       показва тази помощ\n"
    "  --version    показва версията\n";



Options Parse(int argc, char* argv[])
{
    Options options;
    // Parsing stops at the first mistake; arguments after it are not looked at.
    for (int i = 1; i < argc && options.error.empty(); ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--all")
            options.all = true;
        else if (arg == "--show")
            options.show = true;
        else if (arg == "--help")
            options.help = true;
        else if (arg == "--version")
            options.version = true;
        else if (arg.starts_with("--pace=")) {
            // 7 is the length of "--pace=".
            const std::string_view value = arg.substr(7);
            // The whole value must be a plain integer from 0 to 60000. "--pace=", "--pace=10ms"
            // and "--pace=-5" are all refused: the last one parses to -5 and fails the range
            // check. A number too big for int fails in from_chars.
            const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), options.paceMs);
            if (failure != std::errc{} || end != value.data() + value.size() || value.empty()
                || options.paceMs < 0 || options.paceMs > 60000)
                options.error = "неправилна пауза „" + std::string(value) + "“: очакват се от 0 до 60000 милисекунди";
        } else if (arg.starts_with("-"))
            options.error = "непозната опция „" + std::string(arg) + "“";
        else
            options.error = "излишен аргумент „" + std::string(arg) + "“";
    }
    return options;
}

namespace {

/* the crossing lines the game writes for `solution`, with LF line ends */
std::string Crossings(const std::vector<Load>& solution)
{
    // The solution is replayed through the game's own logic from a fresh start, so the printed
    // lines are the ones the game writes.
    CrossingState state;
    HandleStart(state);
    PlaySolution(state, solution);
    std::string lines;
    for (std::size_t at = 0; at < state.LogText.size();) {
        const std::size_t end = state.LogText.find(LineEnd, at);
        const std::string_view line = std::string_view(state.LogText).substr(at, end - at);
        // Only lines starting with a digit are kept, which drops the rules text and every other
        // message.
        if (!line.empty() && line.front() >= '0' && line.front() <= '9')
            (lines += line) += '\n';
        // The last line has no LineEnd: `end` is npos, substr takes the rest of the text, and `at`
        // jumps to the end.
        at = end == std::string::npos ? state.LogText.size() : end + LineEnd.size();
    }
    return lines;
}

} // namespace

std::string Report(const SolverResult& result, bool all)
{
    // A negative minimum means no solution exists. Otherwise solutions.front() is read, so at
    // least one solution must be there.
    if (result.minimumCrossings < 0)
        return "Няма начин всички да минат реката.\n";
    std::string report = "Най-малко прекосявания: " + std::to_string(result.minimumCrossings) + "\n\n"
                       + "Едно най-кратко решение:\n" + Crossings(result.solutions.front()) + "\n"
                       + "Най-кратки решения: " + std::to_string(result.shortestSolutionCount) + "\n"
                       + "Безопасни положения, достижими от началото: " + std::to_string(result.safePositionCount) + "\n";
    if (all) {
        report += "\nВсички най-кратки решения:\n";
        for (std::size_t i = 0; i < result.solutions.size(); ++i)
            report += "\nРешение " + std::to_string(i + 1) + ":\n" + Crossings(result.solutions[i]);
    }
    return report;
}

} // namespace brodolan
