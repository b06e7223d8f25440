// SPDX-License-Identifier: MIT
// The one window of the game, made of Windows' own controls. It owns the
// game's record, shows it in its controls and passes every change the player
// makes to the crossing logic.
#pragma once

#include "appearance.h"
#include "crossing_state.h"
#include "screen_reader.h"
#include "showing.h"

#include <windows.h>

#include <array>
#include <string>
#include <string_view>

namespace brodolan::win32 {

class GameWindow {
public:
    /* builds the controls from the design, then starts the game; hidden until
       show(). Where Windows cannot make the window it says so in a message box,
       and handle() is null. */
    explicit GameWindow(HINSTANCE instance);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    void show(int how);
    HWND handle() const { return m_window; }
    const CrossingState& state() const { return m_state; }
    const ScreenReader& screenReader() const { return m_screenReader; }

    /* runs the message loop until the window is closed; the program's exit status */
    int run();

    /* Takes the keys that belong to the window rather than to one control:
       Tab and Shift+Tab move the focus in tab order, Enter presses a focused
       button and does nothing else (Space is each control's own). True when
       the queued message was used and must not be dispatched. */
    bool takeKey(MSG& message);

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK boxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

    /* false when Windows could not make one */
    bool createControls(HINSTANCE instance);
    /* places, sizes and fonts for `dpi` dots an inch, the window at `suggested` */
    void layOut(int dpi, const RECT& suggested);
    /* the title bar's and the task bar's icons, at the system's icon sizes */
    void setIcons();
    /* COM and the screen reader's notes, once */
    void startScreenReader();
    /* the event's news, told to a screen reader after the screen shows its outcome */
    void tell(const std::string& news);
    /* the check mark of a box may have changed, by any means */
    void boxChanged(int slot);
    void commandClicked(int index);
    /* writes the record into the controls; writes raise no events */
    void showState();
    /* writes the log and leaves its caret at the start of its last line */
    void showLog();
    void enable(HWND control, bool enabled);
    /* where `control` stands in the design table, or -1 */
    int tableIndexOf(HWND control) const;

    HWND m_window = nullptr;
    CrossingState m_state;
    std::array<HWND, 24> m_controls{};  /* in the order of the design table */
    std::array<WNDPROC, SlotCount> m_boxProcs{}; /* the system's procedure under each box's own */
    HWND m_news = nullptr;              /* the live region a screen reader speaks from */
    Appearance m_appearance;
    ScreenReader m_screenReader;
    HFONT m_font = nullptr;
    int m_dpi = 96;
    HWND m_focus = nullptr;             /* restored when the window is activated again */
    bool m_showing = false;             /* inside showState: check marks written by the window */
    ShownRecord m_shown;
};

} // namespace brodolan::win32
