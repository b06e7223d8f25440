// SPDX-License-Identifier: MIT
// brodolan-solve on a desktop with Qt.
#include "platform.h"

#include "display_check.h"
#include "game_window.h"
#include "solution_player.h"

#include <QApplication>

namespace brodolan {

std::vector<std::string> Arguments(int argc, char* argv[])
{
    // Under Qt the arguments are taken as given, every one after the program's name.
    return {argv + 1, argv + argc};
}

bool Print(std::FILE* stream, std::string_view text)
{
    // Succeeds only if every byte was written and the flush worked.
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

int ShowSolution(int argc, char* argv[], const std::vector<Load>& solution, int paceMs)
{
    // This is checked before QApplication is made, since the application needs the display.
    if (!CanOpenWindow(argv[0]))
        return 1;
    QApplication app(argc, argv);
    QApplication::setApplicationVersion(QStringLiteral(BRODOLAN_VERSION));
    GameWindow window;
    window.show();
    // The player starts clicking once the event loop runs. Its finished() is not connected, so the
    // window stays open after the last Move, until it is closed.
    SolutionPlayer player(&window, solution, std::chrono::milliseconds(paceMs));
    player.start();
    return app.exec();
}

} // namespace brodolan
