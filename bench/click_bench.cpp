// SPDX-License-Identifier: MIT
// The time from a click on Move, with two boxes ticked, until the window has
// been repainted; median over many clicks, in the offscreen window.
#include "game_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    brodolan::GameWindow window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    const auto button = [&](const char* name) { return window.findChild<QAbstractButton*>(QLatin1String(name)); };

    constexpr int Clicks = 2000;
    std::vector<double> micros;
    for (int i = 0; i < Clicks; ++i) {
        QTest::mouseClick(button("Command1_1"), Qt::LeftButton);  // Clear
        QTest::mouseClick(button("Check1_2"), Qt::LeftButton);    // father
        QTest::mouseClick(button("Check1_3"), Qt::LeftButton);    // mother
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(button("Command1_0"), Qt::LeftButton);
        QApplication::processEvents();  // the repaint of what the click changed
        micros.push_back(double(timer.nsecsElapsed()) / 1000.0);
    }
    std::sort(micros.begin(), micros.end());
    std::printf("Move click until repainted: median %.0f us, 90th percentile %.0f us, over %d clicks\n",
                micros[micros.size() / 2], micros[micros.size() * 9 / 10], Clicks);
    return 0;
}
