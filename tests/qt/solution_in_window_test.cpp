// SPDX-License-Identifier: MIT
// The solver's shortest solution, played in the real game window.
#include "commands.h"
#include "game_window.h"
#include "solution_player.h"
#include "solver.h"

#include <QAbstractButton>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTest>

using namespace brodolan;

class SolutionInWindowTest : public QObject {
    Q_OBJECT

    static void verifyWon(GameWindow& window)
    {
        QCOMPARE(window.state().StepCount, 13);
        QVERIFY(!window.state().MoveEnabled);
        QVERIFY(!window.findChild<QAbstractButton*>(QStringLiteral("Command1_0"))->isEnabled());
        const QString log = window.findChild<QPlainTextEdit*>(QStringLiteral("Text1_0"))->toPlainText();
        QVERIFY2(log.contains(QStringLiteral("\n13 ")), qPrintable(log));
        QVERIFY(log.endsWith(QStringLiteral(" \nПоздравления! Всички са на отсрещния бряг.\n")));
    }

private slots:
    // What brodolan-solve --show does, at a fast pace.
    void playerReachesTheWonGame()
    {
        GameWindow window;
        window.show();
        SolutionPlayer player(&window, SolveCrossing().solutions.front(), std::chrono::milliseconds(1));
        QSignalSpy finished(&player, &SolutionPlayer::finished);
        player.start();
        QVERIFY(finished.wait(5000));
        verifyWon(window);
        QTest::qWait(20);  // a player that went on clicking would finish again
        QCOMPARE(finished.count(), 1);
        QVERIFY(window.isVisible());
    }
};

QTEST_MAIN(SolutionInWindowTest)
#include "solution_in_window_test.moc"
