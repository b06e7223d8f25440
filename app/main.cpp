// Бродолан: opens the game window and runs until it is closed.
#include "game_window.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstdlib>

namespace {

/* On Linux a window needs an X11 or Wayland display, unless Qt is told another platform. */
bool HasDisplay()
{
#ifdef Q_OS_LINUX
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return true;
    }
    return false;
#else
    return true;
#endif
}

} // namespace

int main(int argc, char* argv[])
{
    if (!HasDisplay()) {
        std::fprintf(stderr,
                     "Бродолан needs a graphical desktop, and none was found (DISPLAY is not set).\n"
                     "Start it from a desktop session, or on a virtual screen:\n"
                     "    apt-get install xvfb && xvfb-run %s\n",
                     argv[0]);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brodolan"));
    QApplication::setApplicationDisplayName(QStringLiteral("Бродолан"));
    QApplication::setApplicationVersion(QStringLiteral(BRODOLAN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(BRODOLAN_APP_ID));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/brodolan.png")));
    brodolan::GameWindow window;
    window.show();
    return app.exec();
}
