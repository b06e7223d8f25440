// SPDX-License-Identifier: MIT
// Plays a solution in the game window as a player would: each tick, then
// Move, clicked on the window's own controls, one click every `pace`.
#pragma once

#include "solver.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <chrono>

namespace brodolan {

class GameWindow;

class SolutionPlayer : public QObject {
    Q_OBJECT
public:
    SolutionPlayer(GameWindow* window, const std::vector<Load>& solution, std::chrono::milliseconds pace,
                   QObject* parent = nullptr);

    void start();

signals:
    /* the last Move has been clicked */
    void finished();

private:
    void clickNext();

    GameWindow* m_window;
    QStringList m_clicks; /* object names of the controls, in order */
    qsizetype m_next = 0;
    QTimer m_timer;
};

} // namespace brodolan
