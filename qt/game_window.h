// SPDX-License-Identifier: MIT
// The one window of the game. It owns the game's record, shows it in its
// controls and passes every change the player makes to the crossing logic.
#pragma once

#include "crossing_state.h"
#include "showing.h"

#include <QWidget>

#include <array>
#include <string>

class QAbstractButton;
class QPlainTextEdit;
class QPushButton;

namespace brodolan {

class Announcer;

class GameWindow : public QWidget {
    Q_OBJECT
public:
    /* builds the controls from the design, then starts the game */
    explicit GameWindow(QWidget* parent = nullptr);

    const CrossingState& state() const { return m_state; }

private:
    /* the check mark changed, by mouse, keyboard or an assistive tool */
    void boxToggled(int slot, bool ticked);
    void commandClicked(int index);
    /* writes the record into the controls; writes raise no events */
    void showState();

    CrossingState m_state;
    std::array<QAbstractButton*, SlotCount> m_boxes{}; /* Check1 0..15 */
    std::array<QWidget*, 2> m_frames{};  /* Frame1 0 and 1 */
    std::array<QPushButton*, 2> m_commands{};
    QPlainTextEdit* m_log = nullptr;
    QWidget* m_focusAfterMove = nullptr;  /* where the focus goes when Move turns off under it */
    Announcer* m_announcer = nullptr;
    ShownRecord m_shown;
};

} // namespace brodolan
