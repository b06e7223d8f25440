// SPDX-License-Identifier: MIT
// Бродолан: opens the game window and runs until it is closed.
#include "display_check.h"
#include "game_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (!brodolan::CanOpenWindow(argv[0]))
        return 1;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("brodolan"));
    QApplication::setApplicationVersion(QStringLiteral(BRODOLAN_VERSION));
    QApplication::setDesktopFileName(QStringLiteral(BRODOLAN_APP_ID));
    brodolan::GameWindow window;
    window.show();
    return app.exec();
}
