// SPDX-License-Identifier: MIT
// The yardsticks for start-up: a bare Qt application showing one empty window
// of the game window's size and title; with --text, a window that shows one
// line in the game's font, which costs what loading any font costs.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Веслорид"));
    window.setFixedSize(487, 400);
    if (argc > 1 && std::strcmp(argv[1], "--text") == 0) {
        auto* line = new QLabel(QStringLiteral("Бродолан"), &window);
        line->setFont(QFont(QStringLiteral("Times New Roman"), 12));
    }
    window.show();
    return app.exec();
}
