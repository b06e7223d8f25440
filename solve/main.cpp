// brodolan-solve: the fewest crossings that take everybody over, found by the
// game's own rules; prints them, or plays one in the game window.
#include "commands.h"
#include "display_check.h"
#include "game_window.h"
#include "solution_player.h"
#include "solver.h"

#include <QApplication>

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

using namespace brodolan;

namespace {

constexpr std::string_view Usage =
    "Употреба: brodolan-solve [ОПЦИИ]\n"
    "Намира най-малкия брой прекосявания, с които всички минават реката в играта Бродолан,\n"
    "и показва едно най-кратко решение.\n"
    "\n"
    "  --all        изписва всички най-кратки решения\n"
    "  --show       отваря прозореца на играта и изиграва в него едно най-кратко решение\n"
    "  --pace=МС    при --show: милисекунди между две щраквания (по подразбиране 1000)\n"
    "  --help       показва тази помощ\n"
    "  --version    показва версията\n";

struct Options {
    bool all = false;
    bool show = false;
    bool help = false;
    bool version = false;
    int paceMs = 1000;
    std::string error;
};

Options Parse(int argc, char* argv[])
{
    Options options;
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
            const std::string_view value = arg.substr(7);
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

/* the crossing lines the game writes for `solution`, with LF line ends */
std::string Crossings(const std::vector<Load>& solution)
{
    CrossingState state;
    HandleStart(state);
    PlaySolution(state, solution);
    std::string lines;
    for (std::size_t at = 0; at < state.LogText.size();) {
        const std::size_t end = state.LogText.find(LineEnd, at);
        const std::string_view line = std::string_view(state.LogText).substr(at, end - at);
        if (!line.empty() && line.front() >= '0' && line.front() <= '9')
            (lines += line) += '\n';
        at = end == std::string::npos ? state.LogText.size() : end + LineEnd.size();
    }
    return lines;
}

std::string Report(const SolverResult& result, bool all)
{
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

bool Print(std::FILE* stream, std::string_view text)
{
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

} // namespace

int main(int argc, char* argv[])
{
    const Options options = Parse(argc, argv);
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
    if (result.solutions.empty() || !CanOpenWindow(argv[0]))
        return 1;

    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(BRODOLAN_VERSION));
    GameWindow window;
    window.show();
    SolutionPlayer player(&window, result.solutions.front(), std::chrono::milliseconds(options.paceMs));
    player.start();
    return app.exec();
}
