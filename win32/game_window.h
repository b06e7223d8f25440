// SPDX-License-Identifier: MIT
// The one window of the game, made of Windows' own controls. It owns the
// game's record, shows it in its controls and passes every change the player
// makes to the crossing logic.
#pragma once

#include "crossing_state.h"

#include <windows.h>

#include <oleacc.h>

#include <array>
#include <string>
#include <string_view>

namespace brodolan::win32 {

class GameWindow {
public:
    /* builds the controls from the design, then starts the game; hidden until show() */
    explicit GameWindow(HINSTANCE instance);
    ~GameWindow();
    GameWindow(const GameWindow&) = delete;
    GameWindow& operator=(const GameWindow&) = delete;

    void show(int how);
    HWND handle() const { return m_window; }
    const CrossingState& state() const { return m_state; }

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

    void createControls(HINSTANCE instance);
    /* places, sizes and fonts for `dpi` dots an inch */
    void layOut(int dpi);
    /* the check mark of a box may have changed, by any means */
    void boxChanged(int slot);
    void commandClicked(int index);
    /* writes the record into the controls; writes raise no events */
    void showState();
    void enable(HWND control, bool enabled);
    void paintBackground(HDC dc);
    void drawButton(const DRAWITEMSTRUCT& item);
    HBRUSH brushFor(HWND control) const;
    /* the name a screen reader gives `control`, where its caption says nothing */
    void annotate(HWND control, std::string_view name);

    HWND m_window = nullptr;
    CrossingState m_state;
    std::array<HWND, 24> m_controls{};  /* in the order of the design table */
    std::array<HBRUSH, 24> m_brushes{}; /* the design's background of each control, or null */
    HBRUSH m_background = nullptr;
    HBRUSH m_logBackground = nullptr;
    HFONT m_font = nullptr;
    int m_dpi = 96;
    HWND m_focus = nullptr;             /* restored when the window is activated again */
    bool m_showing = false;             /* inside showState: check marks written by the window */
    IAccPropServices* m_annotations = nullptr; /* names for screen readers, where Windows offers them */
    std::array<std::string_view, SlotCount> m_shownLabels{};
    std::string m_shownLog;
};

} // namespace brodolan::win32
