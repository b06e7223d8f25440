// SPDX-License-Identifier: MIT
// How the window looks: the design's colours, or the system's own in a
// high-contrast theme, as Windows programs do; the backgrounds, the colour
// of each control's text, the owner-drawn buttons and the person boxes'
// painting where the system's would be hard to read.
#pragma once

#include <windows.h>

#include <array>

namespace brodolan::win32 {

class Appearance {
public:
    Appearance();
    ~Appearance();
    Appearance(const Appearance&) = delete;
    Appearance& operator=(const Appearance&) = delete;

    /* reads the theme again (after WM_SYSCOLORCHANGE or WM_SETTINGCHANGE) */
    void refresh();
    bool highContrast() const { return m_highContrast; }

    /* Sets `dc`'s text and background colours for the control at `tableIndex`
       of the design table, and returns the brush to fill it with. */
    HBRUSH colour(HDC dc, int tableIndex) const;
    /* the window's background and the frames' insides */
    void paintBackground(HWND window, HDC dc, int dpi) const;
    /* Move and Clear: filled in their colour, a raised or sunken edge, the focus */
    void drawButton(const DRAWITEMSTRUCT& item, int tableIndex, HFONT font) const;
    /* A person box that takes no input, drawn in full: its name as readable as
       when it takes input, where the system would etch it in grey. */
    void paintDisabledBox(HWND box, HDC dc, int tableIndex, HFONT font, int dpi) const;
    /* the focus on a box with an empty caption, round the room its name would take */
    static void drawEmptyBoxFocus(HWND box, HDC dc, int dpi);

private:
    void release();

    bool m_highContrast = false;
    HBRUSH m_window = nullptr;
    std::array<HBRUSH, 24> m_brushes{}; /* the design's background of each control, or null */
};

} // namespace brodolan::win32
