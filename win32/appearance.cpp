// SPDX-License-Identifier: MIT
#include "appearance.h"

#include "control_table.h"
#include "crossing_state.h"

namespace brodolan::win32 {
namespace {

// Used by colour() and drawButton() whenever the design's colours are in force, and in place of
// the system's text colour.
constexpr COLORREF DesignText = RGB(0, 0, 0);          /* text on the design's light colours */
constexpr COLORREF DesignGreyText = RGB(96, 96, 96);   /* a disabled button's text, still read */

// Turns a design colour into a COLORREF. It serves both the window's background and each control's
// own background.
COLORREF ToColorRef(Rgb rgb)
{
    return RGB(rgb.red, rgb.green, rgb.blue);
}

/* the check box's square and the gap after it, as the system draws them */
int BoxGlyph(int dpi) { return MulDiv(13, dpi, 96); }
// Scales the system's 13-pixel square and 5-pixel gap from 96 dpi. At 192 dpi the caption starts
// at 26 + 10 = 36 pixels.
int CaptionStart(int dpi) { return BoxGlyph(dpi) + MulDiv(5, dpi, 96); }

// If the query fails, this counts as no high contrast, so the design's colours are used.
bool ReadHighContrast()
{
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    return SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0)
        && (contrast.dwFlags & HCF_HIGHCONTRASTON);
}

} // namespace

Appearance::Appearance()
{
    refresh();
}

Appearance::~Appearance()
{
    // Frees the GDI brushes this object made. Copying is deleted, so no other object frees them
    // too.
    release();
}

void Appearance::release()
{
    // Each handle is set back to null after deletion. A second release (refresh, then the
    // destructor) therefore deletes nothing twice.
    for (HBRUSH& brush : m_brushes) {
        if (brush)
            DeleteObject(brush);
        brush = nullptr;
    }
    if (m_window)
        DeleteObject(m_window);
    m_window = nullptr;
}

void Appearance::refresh()
{
    // The old brushes go first, so each theme change does not leave brushes behind.
    release();
    m_highContrast = ReadHighContrast();
    m_window = CreateSolidBrush(m_highContrast ? GetSysColor(COLOR_WINDOW) : ToColorRef(WindowBackground));
    // In high contrast no control brush is made, so every entry stays null. colour(),
    // paintBackground() and paintDisabledBox() then fall back to the system's colours.
    for (int i = 0; i < ControlCount; ++i) {
        if (ControlTable[i].background.isSet() && !m_highContrast)
            m_brushes[i] = CreateSolidBrush(ToColorRef(ControlTable[i].background));
    }
}

// Picks one of three brushes: the control's design brush, the system window brush for a text box,
// or the window brush. A tableIndex of -1, for a window outside the table, gets the window brush.
// For example, in high contrast a label's brush is null, so it gets m_window and COLOR_WINDOWTEXT.
HBRUSH Appearance::colour(HDC dc, int tableIndex) const
{
    const bool designed = tableIndex >= 0 && m_brushes[tableIndex];
    const bool log = tableIndex >= 0 && ControlTable[tableIndex].kind == Kind::TextBox;
    HBRUSH brush = designed ? m_brushes[tableIndex] : log ? GetSysColorBrush(COLOR_WINDOW) : m_window;
    LOGBRUSH fill;
    // The brush's own colour is read back, so the text's background matches the fill whichever
    // brush was chosen.
    GetObjectW(brush, sizeof fill, &fill);
    SetBkColor(dc, fill.lbColor);
    SetTextColor(dc, designed || (!log && !m_highContrast) ? DesignText : GetSysColor(COLOR_WINDOWTEXT));
    return brush;
}

void Appearance::paintBackground(HWND window, HDC dc, int dpi) const
{
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, m_window);
    // The frames are drawn as transparent group boxes, so their insides are filled here, over the
    // window's fill.
    for (int bank : {LeftBank, RightBank}) {
        const int i = FrameTableIndex(bank);
        const Control& frame = ControlTable[i];
        const RECT place{Pixels(frame.left, dpi), Pixels(frame.top, dpi), Pixels(frame.left + frame.width, dpi),
                         Pixels(frame.top + frame.height, dpi)};
        FillRect(dc, &place, m_brushes[i] ? m_brushes[i] : m_window);
    }
}

void Appearance::drawButton(const DRAWITEMSTRUCT& item, int tableIndex, HFONT font) const
{
    HDC dc = item.hDC;
    RECT rect = item.rcItem;
    const bool pressed = item.itemState & ODS_SELECTED;
    const bool disabled = item.itemState & ODS_DISABLED;
    // Out of high contrast this uses the button's design brush from m_brushes.
    FillRect(dc, &rect, m_highContrast ? GetSysColorBrush(COLOR_BTNFACE) : m_brushes[tableIndex]);
    if (m_highContrast)
        FrameRect(dc, &rect, GetSysColorBrush(COLOR_WINDOWTEXT));  // the button's edge against the window
    DrawEdge(dc, &rect, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    wchar_t caption[32];
    GetWindowTextW(item.hwndItem, caption, 32);
    RECT text = rect;
    // The caption moves one pixel right and down, so it follows the sunken edge.
    if (pressed)
        OffsetRect(&text, 1, 1);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, m_highContrast ? GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_BTNTEXT)
                                    : (disabled ? DesignGreyText : DesignText));
    // The caller's font is swapped in and the old one restored, because the DC is lent by
    // WM_DRAWITEM.
    HGDIOBJ oldFont = SelectObject(dc, font);
    DrawTextW(dc, caption, -1, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);
    if (item.itemState & ODS_FOCUS) {
        // The focus rectangle sits 4 pixels inside the button's edge.
        InflateRect(&rect, -4, -4);
        SetTextColor(dc, m_highContrast ? GetSysColor(COLOR_BTNTEXT) : DesignText);
        DrawFocusRect(dc, &rect);
    }
}

void Appearance::paintDisabledBox(HWND box, HDC dc, int tableIndex, HFONT font, int dpi) const
{
    RECT client;
    GetClientRect(box, &client);
    // colour() also sets the DC's text colour, so the caption below is drawn in the enabled
    // colour, not the system's grey.
    FillRect(dc, &client, colour(dc, tableIndex));
    const int glyph = BoxGlyph(dpi);
    // The square is centred vertically. At 96 dpi in a box 20 pixels high, (20 - 13) / 2 gives
    // rows 3 to 16.
    RECT square{0, (client.bottom - glyph) / 2, glyph, (client.bottom - glyph) / 2 + glyph};
    // The box's own check state is read, so the drawn glyph matches the mark that BM_SETCHECK
    // left.
    const bool ticked = SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
    DrawFrameControl(dc, &square, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_INACTIVE | (ticked ? DFCS_CHECKED : 0));
    wchar_t caption[32];
    GetWindowTextW(box, caption, 32);
    RECT text = client;
    text.left = CaptionStart(dpi);
    SetBkMode(dc, TRANSPARENT);
    HGDIOBJ oldFont = SelectObject(dc, font);
    DrawTextW(dc, caption, -1, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, oldFont);
}

void Appearance::drawEmptyBoxFocus(HWND box, HDC dc, int dpi)
{
    RECT client;
    GetClientRect(box, &client);
    // The rectangle runs from 2 pixels before the caption's start to 1 pixel inside the other
    // edges.
    RECT room{CaptionStart(dpi) - 2, 1, client.right - 1, client.bottom - 1};
    DrawFocusRect(dc, &room);
}

} // namespace brodolan::win32
