// SPDX-License-Identifier: MIT
#include "solution_player.h"

#include "game_window.h"
#include "showing.h"

#include <QAbstractButton>

namespace brodolan {

SolutionPlayer::SolutionPlayer(GameWindow* window, const std::vector<Load>& solution,
                               std::chrono::milliseconds pace, QObject* parent)
    : QObject(parent)
    , m_window(window)
{
    // The clicks are worked out once, from the boat's side at construction, so the window must
    // already hold the record the solution starts from.
    for (const Click& click : SolutionClicks(solution, m_window->state().BoatSide))
        m_clicks << (click.onBox ? QStringLiteral("Check1_%1") : QStringLiteral("Command1_%1")).arg(click.index);
    m_timer.setInterval(pace);
    connect(&m_timer, &QTimer::timeout, this, &SolutionPlayer::clickNext);
}

void SolutionPlayer::start()
{
    m_timer.start();
}

void SolutionPlayer::clickNext()
{
    // The tick after the last click stops the timer, so finished() comes one `pace` after the last
    // Move.
    if (m_next == m_clicks.size()) {
        m_timer.stop();
        emit finished();
        return;
    }
    // A name with no matching button is skipped but still used up. click() goes through the
    // button's own signals, as a player's click does, and does nothing on a disabled button.
    if (auto* control = m_window->findChild<QAbstractButton*>(m_clicks[m_next++]))
        control->click();
}

} // namespace brodolan
