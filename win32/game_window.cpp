// SPDX-License-Identifier: MIT
#include "game_window.h"

#include "commands.h"
#include "control_ids.h"
#include "control_table.h"
#include "player_events.h"
#include "showing.h"
#include "texts.h"
#include "wide_text.h"

#include <tuple>

namespace brodolan::win32 {
namespace {

// Registration accepts ERROR_CLASS_ALREADY_EXISTS, so a later GameWindow in the same process can
// reuse this class.
constexpr wchar_t WindowClass[] = L"BrodolanGameWindow";
// Shared by CreateWindowExW and WindowSizeFor, so the computed outer size fits this exact frame.
// Without WS_THICKFRAME or WS_MAXIMIZEBOX the user cannot resize the window.
constexpr DWORD WindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr int NewsId = 700;             /* the live region, a control of no size outside the design */
// The timer is set with no delay. GetMessage returns WM_TIMER only when no paint is pending, so
// the handler runs after the first paint.
constexpr UINT_PTR AfterFirstPaintTimer = 1; /* the icons and the screen reader's notes, just after the first paint */

#ifdef BRODOLAN_FAIL_START
constexpr bool FailStart = true;   /* the tests' build that shows how a failed start ends */
#else
constexpr bool FailStart = false;
#endif

/* the controls in the order they are made: tab order, the frames last, beneath the boxes they hold */
constexpr std::array<int, ControlCount> MakeCreationOrder()
{
    std::array<int, ControlCount> order{};
    int next = 0;
    // Two passes over TabOrder: the first takes every control that is not a frame, the second
    // appends the frames, each pass keeping tab order. next counts the entries filled.
    for (bool frames : {false, true}) {
        for (int i : TabOrder) {
            if ((ControlTable[i].kind == Kind::Frame) == frames)
                order[next++] = i;
        }
    }
    return order;
}
constexpr std::array<int, ControlCount> CreationOrder = MakeCreationOrder();

void ReportFailure(const wchar_t* what)
{
    // The error code is read first, because building the string and showing the box can overwrite
    // it.
    const DWORD code = GetLastError();
    std::wstring message = L"Бродолан не може да се стартира: ";
    message += what;
    message += L" (грешка " + std::to_wstring(code) + L").";
    // The box has no owner, since the window may not exist at this point.
    MessageBoxW(nullptr, message.c_str(), L"Бродолан", MB_OK | MB_ICONERROR);
}

HFONT MakeFont(int dpi)
{
    // A negative height asks for the character height. For instance, a 12-point size gives -16 at
    // 96 dpi and -32 at 192. The caller owns the font; layOut and the destructor delete it.
    return CreateFontW(-MulDiv(FontPointSize, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_ROMAN,
                       Wide(FontFamily).c_str());
}

/* GetDpiForWindow and AdjustWindowRectExForDpi exist from Windows 10 on */
int DpiOf(HWND window)
{
    using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
    // Looked up once, on the first call. Where the function is missing, the screen's LOGPIXELSY is
    // used instead.
    static const auto getDpi = reinterpret_cast<GetDpiForWindowFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (getDpi)
        return static_cast<int>(getDpi(window));
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

SIZE WindowSizeFor(int dpi)
{
    using AdjustForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    static const auto adjustForDpi = reinterpret_cast<AdjustForDpiFn>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "AdjustWindowRectExForDpi")));
    // The design's client size in pixels for dpi. It is then grown by the caption and border that
    // WindowStyle gives.
    RECT rect{0, 0, Pixels(ClientWidth, dpi), Pixels(ClientHeight, dpi)};
    if (adjustForDpi)
        adjustForDpi(&rect, WindowStyle, FALSE, 0, static_cast<UINT>(dpi));
    else
        AdjustWindowRectEx(&rect, WindowStyle, FALSE, 0);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

/* where a control stands in the client area: person boxes sit in their frame */
RECT PlaceOf(const Control& control, int dpi)
{
    int left = control.left, top = control.top;
    // A person box's design position is relative to its frame. Boxes are children of the main
    // window, not of the frame, so the frame's origin is added.
    if (control.kind == Kind::PersonBox) {
        const Control& frame = ControlTable[FrameTableIndex(BankOfSlot(control.index))];
        left += frame.left;
        top += frame.top;
    }
    return {Pixels(left, dpi), Pixels(top, dpi), Pixels(left + control.width, dpi), Pixels(top + control.height, dpi)};
}

struct WindowKind {
    const wchar_t* className;
    DWORD style;
    DWORD extendedStyle;
};

WindowKind KindOf(const Control& control)
{
    // Hidden controls are made without WS_VISIBLE.
    const DWORD shown = control.hidden ? 0 : WS_VISIBLE;
    switch (control.kind) {
    case Kind::Label:
        return {L"STATIC", shown | SS_CENTER | SS_CENTERIMAGE | SS_NOPREFIX, 0};
    case Kind::Frame:  /* beneath its boxes, drawn round them; the window paints its inside */
        return {L"BUTTON", shown | BS_GROUPBOX | WS_CLIPSIBLINGS, WS_EX_TRANSPARENT};
    case Kind::PersonBox:
        return {L"BUTTON", shown | WS_TABSTOP | BS_AUTOCHECKBOX, 0};
    case Kind::Button:
        // Owner-drawn, so each paint arrives as WM_DRAWITEM and Appearance::drawButton draws it.
        return {L"BUTTON", shown | WS_TABSTOP | BS_OWNERDRAW, 0};
    case Kind::List:
        return {L"LISTBOX", shown | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE};
    case Kind::TextBox:
        // A hidden text box also gets no tab stop.
        return {L"EDIT", shown | (control.hidden ? 0 : WS_TABSTOP) | WS_VSCROLL | ES_MULTILINE | ES_READONLY
                             | ES_AUTOVSCROLL,
                WS_EX_CLIENTEDGE};
    }
    // Reached only for a kind outside the cases above: a plain visible static.
    return {L"STATIC", shown, 0};
}

} // namespace

// Steps in order: register the class, start the record, create the window at its 96-dpi size, read
// the real DPI and resize, create the controls, show the record. Each failure reports and returns
// with m_window null.
GameWindow::GameWindow(HINSTANCE instance)
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = WindowClass;
    if (!RegisterClassExW(&windowClass) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS) {
        ReportFailure(L"класът на прозореца не се регистрира");
        return;
    }
    /* the record as the window opens, so that each control is made as it will first show */
    HandleStart(m_state);
    // The window's DPI is known only once it exists, so 96 is assumed until then.
    const SIZE size = WindowSizeFor(96);
    if (FailStart)
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    else
        CreateWindowExW(0, WindowClass, Wide(WindowTitle).c_str(), WindowStyle, CW_USEDEFAULT, CW_USEDEFAULT, size.cx,
                        size.cy, nullptr, nullptr, instance, this);
    if (!m_window) {
        ReportFailure(L"прозорецът не се създаде");
        return;
    }
    m_dpi = DpiOf(m_window);
    m_font = MakeFont(m_dpi);
    if (m_dpi != 96) {
        const SIZE scaled = WindowSizeFor(m_dpi);
        SetWindowPos(m_window, nullptr, 0, 0, scaled.cx, scaled.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (!createControls(instance)) {
        ReportFailure(L"контролите на прозореца не се създадоха");
        // DestroyWindow leads to WM_DESTROY, which nulls m_window and posts the quit message.
        DestroyWindow(m_window);
        return;
    }
    showState();
    // Only recorded here; show() gives the focus.
    m_focus = m_controls[TabOrder.front()];  // the first control in tab order: the log
}

GameWindow::~GameWindow()
{
    if (m_window)
        DestroyWindow(m_window);
    // Deleted after the window and its controls are gone, so no control still uses the font.
    DeleteObject(m_font);
}

void GameWindow::show(int how)
{
    ShowWindow(m_window, how);
    // UpdateWindow paints at once, before the focus is set and the timer is started.
    UpdateWindow(m_window);
    SetFocus(m_focus);
    /* the icons and the screen reader's notes (COM and the annotations) wait until the
       window is up, unless a screen reader asks for the notes first */
    SetTimer(m_window, AfterFirstPaintTimer, 0, nullptr);
}

void GameWindow::setIcons()
{
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(m_window, GWLP_HINSTANCE));
    // Two icons, each loaded at the exact size the system metrics give for it.
    for (auto [which, width, height] : {std::tuple{ICON_BIG, SM_CXICON, SM_CYICON},
                                        std::tuple{ICON_SMALL, SM_CXSMICON, SM_CYSMICON}}) {
        const HANDLE icon = LoadImageW(instance, L"IDI_ICON1", IMAGE_ICON, GetSystemMetrics(width),
                                       GetSystemMetrics(height), 0);
        SendMessageW(m_window, WM_SETICON, which, reinterpret_cast<LPARAM>(icon));
    }
}

void GameWindow::startScreenReader()
{
    // started() makes the start happen once. It may come first from the timer, from WM_GETOBJECT
    // to the window, or from WM_GETOBJECT to a box.
    if (!m_screenReader.started())
        m_screenReader.start();
}

bool GameWindow::createControls(HINSTANCE instance)
{
    /* each made at its place, with its font before its text, and without input where the record says so */
    for (int i : CreationOrder) {
        const Control& control = ControlTable[i];
        const WindowKind kind = KindOf(control);
        const RECT place = PlaceOf(control, m_dpi);
        // A frame's index is its bank; a person box's slot maps to its bank through BankOfSlot.
        const bool disabled = (control.kind == Kind::Frame && !m_state.BankInputEnabled[control.index])
                           || (control.kind == Kind::PersonBox && !m_state.BankInputEnabled[BankOfSlot(control.index)]);
        HWND handle = CreateWindowExW(kind.extendedStyle, kind.className, L"", WS_CHILD | kind.style
                                      | (disabled ? WS_DISABLED : 0), place.left, place.top, place.right - place.left,
                                      place.bottom - place.top, m_window,
                                      reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(control.name, control.index))),
                                      instance, nullptr);
        if (!handle)
            return false;
        // Stored by table index, not by creation order; all later code indexes m_controls that
        // way.
        m_controls[i] = handle;
        // Sent with FALSE: nothing has been painted yet, so no redraw is needed.
        SendMessageW(handle, WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
        if (!control.text.empty())
            SetWindowTextW(handle, Wide(control.text).c_str());
        if (control.kind == Kind::PersonBox) {
            /* the box's own procedure under the system's, with the window as the box's data */
            SetWindowLongPtrW(handle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
            // The system's procedure is kept per slot, so boxProc can pass messages on with
            // CallWindowProcW.
            m_boxProcs[control.index] = reinterpret_cast<WNDPROC>(
                SetWindowLongPtrW(handle, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(boxProc)));
        }
        if (control.kind == Kind::List) {
            // The temporary wide string lives to the end of the full expression, long enough for
            // LB_ADDSTRING, which copies it.
            for (std::string_view name : PersonNames)
                SendMessageW(handle, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(name).c_str()));
        }
    }
    /* shown, so that screen readers heed it, but of no size: nothing to see */
    m_news = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0, m_window,
                             reinterpret_cast<HMENU>(static_cast<INT_PTR>(NewsId)), instance, nullptr);
    // The log's accessible name and the live region are set up before the screen reader starts.
    m_screenReader.name(m_controls[LogTableIndex], LogName);
    m_screenReader.makeLive(m_news);
    return m_news != nullptr;
}

void GameWindow::layOut(int dpi, const RECT& suggested)
{
    m_dpi = dpi;
    HFONT old = m_font;
    // The old font stays alive until every control has been switched to the new one, then it is
    // deleted.
    m_font = MakeFont(dpi);
    for (int i = 0; i < ControlCount; ++i) {
        const RECT place = PlaceOf(ControlTable[i], dpi);
        SetWindowPos(m_controls[i], nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(m_controls[i], WM_SETFONT, reinterpret_cast<WPARAM>(m_font), FALSE);
    }
    /* the place and size Windows suggests, in one step, so that the window never sits across two DPIs */
    SetWindowPos(m_window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    DeleteObject(old);
    // Invalidated with erase, so paintBackground runs again at the new DPI.
    InvalidateRect(m_window, nullptr, TRUE);
}

void GameWindow::boxChanged(int slot)
{
    const bool ticked = SendMessageW(m_controls[FirstBoxTableIndex + slot], BM_GETCHECK, 0, 0) == BST_CHECKED;
    // A change can arrive both as BM_SETCHECK through boxProc and as BN_CLICKED. The second finds
    // the box and the record agree and returns, so each change is handled once.
    if (ticked == m_state.Slots[slot].tick)
        return;
    // The record changes and the screen is updated before the news is told, so a screen reader
    // speaks after the outcome shows.
    const std::string news = PlayerChangedTick(m_state, slot, ticked);
    showState();
    tell(news);
}

void GameWindow::commandClicked(int index)
{
    const std::string news = PlayerPressed(m_state, index);
    showState();
    tell(news);
}

void GameWindow::tell(const std::string& news)
{
    ScreenReader::announce(m_news, news);
}

void GameWindow::showState()
{
    // While set, the BM_SETCHECK messages sent below are not taken by boxProc as the player's
    // changes.
    m_showing = true;
    // m_shown gets two callbacks: one writes a slot's label and accessible name, the other
    // rewrites the log.
    m_shown.update(
        m_state,
        [this](int slot) {
            HWND box = m_controls[FirstBoxTableIndex + slot];
            SetWindowTextW(box, Wide(m_state.Slots[slot].label).c_str());
            m_screenReader.name(box, BoxName(m_state, slot));
        },
        [this] { showLog(); });
    for (int slot = 0; slot < SlotCount; ++slot) {
        HWND box = m_controls[FirstBoxTableIndex + slot];
        // BM_SETCHECK is sent only where the box's mark differs from the record.
        if ((SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED) != m_state.Slots[slot].tick)
            SendMessageW(box, BM_SETCHECK, m_state.Slots[slot].tick ? BST_CHECKED : BST_UNCHECKED, 0);
    }
    // A frame and the boxes of its bank always share the bank's input flag.
    for (int bank : {LeftBank, RightBank}) {
        const bool enabled = m_state.BankInputEnabled[bank];
        enable(m_controls[FrameTableIndex(bank)], enabled);
        for (int p = 0; p < PersonCount; ++p)
            enable(m_controls[FirstBoxTableIndex + SlotOf(p, bank)], enabled);
    }
    // Of the two commands, only Move's input follows the record here.
    enable(m_controls[ButtonTableIndex(MoveCommand)], m_state.MoveEnabled);
    m_showing = false;
}

void GameWindow::showLog()
{
    HWND log = m_controls[LogTableIndex];
    SetWindowTextW(log, Wide(m_state.LogText).c_str());
    if (LogShownFromStart(m_state)) {
        SendMessageW(log, EM_SETSEL, 0, 0);
        return;
    }
    /* the last line with text, which "read current line" then reads */
    LRESULT line = SendMessageW(log, EM_GETLINECOUNT, 0, 0) - 1;
    if (line > 0 && SendMessageW(log, EM_LINELENGTH, SendMessageW(log, EM_LINEINDEX, line, 0), 0) == 0)
        --line;
    const LRESULT start = SendMessageW(log, EM_LINEINDEX, line, 0);
    // An empty selection at the line's start, then scrolled into view.
    SendMessageW(log, EM_SETSEL, static_cast<WPARAM>(start), start);
    SendMessageW(log, EM_SCROLLCARET, 0, 0);
}

/* a control that loses its input hands the focus on, as in a dialog; Move
   hands it where the design says, the log */
void GameWindow::enable(HWND control, bool enabled)
{
    // Nothing happens when the control is already in the wanted state, so the focus is not moved
    // needlessly.
    if ((IsWindowEnabled(control) != FALSE) == enabled)
        return;
    const bool hadFocus = GetFocus() == control;
    // The focus moves before EnableWindow, so it lands on the design's choice rather than where
    // disabling would leave it.
    if (hadFocus && control == m_controls[ButtonTableIndex(MoveCommand)])
        SetFocus(m_controls[FocusAfterMoveTurnsOff]);
    EnableWindow(control, enabled);
    // Any other control still holding the focus passes it to the next tab stop.
    if (hadFocus && GetFocus() == control)
        SetFocus(GetNextDlgTabItem(m_window, control, FALSE));
}

int GameWindow::run()
{
    MSG message;
    // The loop ends on WM_QUIT (0) and on an error (-1). The exit code is WM_QUIT's wParam, which
    // WM_DESTROY sets to 0.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // Checked before TranslateMessage, so a taken key-down never produces a character for the
        // control.
        if (!takeKey(message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return static_cast<int>(message.wParam);
}

bool GameWindow::takeKey(MSG& message)
{
    // Only messages to the window's child controls are taken.
    if (!m_window || !IsChild(m_window, message.hwnd))
        return false;
    const bool down = message.message == WM_KEYDOWN;
    const bool key = down || message.message == WM_KEYUP || message.message == WM_CHAR;
    // Tab and Enter typed as characters map to their key codes so they are taken too; any other
    // character maps to 0 and passes through.
    const WPARAM code = message.message == WM_CHAR ? (message.wParam == L'\t' ? VK_TAB : message.wParam == L'\r' ? VK_RETURN : 0)
                                                   : message.wParam;
    if (!key || (code != VK_TAB && code != VK_RETURN))
        return false;
    if (down && code == VK_TAB) {
        // GetKeyState is negative while Shift is held.
        const bool back = GetKeyState(VK_SHIFT) < 0;
        if (HWND next = GetNextDlgTabItem(m_window, message.hwnd, back))
            SetFocus(next);
    }
    if (down && code == VK_RETURN) {
        const int id = GetDlgCtrlID(message.hwnd);
        // Enter clicks only the two Command1 buttons. On any other control it is taken and does
        // nothing.
        if (id == ControlId("Command1", 0) || id == ControlId("Command1", 1))
            SendMessageW(message.hwnd, BM_CLICK, 0, 0);
    }
    // Key-ups and characters of Tab and Enter are taken as well, so no control sees half of the
    // keystroke.
    return true;
}

int GameWindow::tableIndexOf(HWND control) const
{
    for (int i = 0; i < ControlCount; ++i) {
        if (m_controls[i] == control)
            return i;
    }
    // -1 for a child outside the table, such as m_news; Appearance::colour gives it the window
    // brush.
    return -1;
}

LRESULT CALLBACK GameWindow::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages before WM_NCCREATE find no pointer in GWLP_USERDATA and go to DefWindowProcW.
    if (message == WM_NCCREATE) {
        auto* self = static_cast<GameWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        self->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    // WM_DESTROY clears the pointer, so later messages go to DefWindowProcW.
    if (auto* self = reinterpret_cast<GameWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA)))
        return self->handle(message, wParam, lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

/* A box's own procedure sees every change of its check mark, however made.
   It draws a box that takes no input in full, and the focus on an empty one. */
LRESULT CALLBACK GameWindow::boxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<GameWindow*>(GetWindowLongPtrW(box, GWLP_USERDATA));
    const int slot = GetDlgCtrlID(box) - ControlId("Check1", 0);
    // A disabled box is painted entirely here; the system's procedure never sees that WM_PAINT.
    if (message == WM_PAINT && !IsWindowEnabled(box)) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(box, &paint);
        self->m_appearance.paintDisabledBox(box, dc, FirstBoxTableIndex + slot, self->m_font, self->m_dpi);
        EndPaint(box, &paint);
        return 0;
    }
    // Started before the system answers, so the notes exist when the screen reader queries them.
    if (message == WM_GETOBJECT)
        self->startScreenReader();
    // The system's procedure runs first; the handling below reacts to its outcome.
    const LRESULT result = CallWindowProcW(self->m_boxProcs[slot], box, message, wParam, lParam);
    switch (message) {
    case BM_SETCHECK:
        if (!self->m_showing)
            self->boxChanged(slot);
        // Falls through so a changed mark is also drawn again.
        [[fallthrough]];
    case WM_SETTEXT:
    case WM_ENABLE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case WM_UPDATEUISTATE:
        /* the system draws some of these at once, in its own way: draw again */
        InvalidateRect(box, nullptr, FALSE);
        break;
    case WM_PAINT:
        // The focus is drawn only when the box has focus, its caption is empty and keyboard cues
        // are shown. It goes over the system's paint, through GetDC.
        if (GetFocus() == box && GetWindowTextLengthW(box) == 0
            && !(SendMessageW(box, WM_QUERYUISTATE, 0, 0) & UISF_HIDEFOCUS)) {
            HDC dc = GetDC(box);
            Appearance::drawEmptyBoxFocus(box, dc, self->m_dpi);
            ReleaseDC(box, dc);
        }
        break;
    }
    return result;
}

LRESULT GameWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        // Other notifications go to DefWindowProcW.
        if (HIWORD(wParam) != BN_CLICKED)
            break;
        // Ids 100 up to 100 + SlotCount - 1 are the boxes.
        if (id >= ControlId("Check1", 0) && id < ControlId("Check1", SlotCount))
            boxChanged(id - ControlId("Check1", 0));
        else if (id == ControlId("Command1", 0) || id == ControlId("Command1", 1))
            commandClicked(id - ControlId("Command1", 0));
        return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        return reinterpret_cast<LRESULT>(
            m_appearance.colour(reinterpret_cast<HDC>(wParam), tableIndexOf(reinterpret_cast<HWND>(lParam))));
    case WM_DRAWITEM: {
        const auto& item = *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        m_appearance.drawButton(item, tableIndexOf(item.hwndItem), m_font);
        return TRUE;
    }
    case WM_ERASEBKGND:
        // Returning 1 tells the system the background is erased.
        m_appearance.paintBackground(m_window, reinterpret_cast<HDC>(wParam), m_dpi);
        return 1;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
        /* a high-contrast theme switched on or off, or other colours */
        m_appearance.refresh();
        InvalidateRect(m_window, nullptr, TRUE);
        for (HWND control : m_controls)
            InvalidateRect(control, nullptr, TRUE);
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            // On deactivation the focused child is remembered; on activation it gets the focus
            // back.
            if (HWND focus = GetFocus(); focus && IsChild(m_window, focus))
                m_focus = focus;
        } else if (m_focus) {
            /* a control that lost its input meanwhile hands the focus to the log, as Move does */
            if (!IsWindowEnabled(m_focus))
                m_focus = m_controls[FocusAfterMoveTurnsOff];
            SetFocus(m_focus);
        }
        return 0;
    case 0x02E0:  // WM_DPICHANGED: the window moved to a monitor of another DPI
        // HIWORD of wParam is the new DPI; lParam points to the rectangle Windows suggests.
        layOut(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
        return 0;
    case WM_TIMER:
        if (wParam == AfterFirstPaintTimer) {
            // Killed at once, since a timer repeats until killed.
            KillTimer(m_window, AfterFirstPaintTimer);
            setIcons();
            startScreenReader();
        }
        return 0;
    case WM_GETOBJECT:
        startScreenReader();
        // Falls to DefWindowProcW, which still answers the query.
        break;
    case WM_DESTROY:
        m_screenReader.forgetAll();
        // Cleared so messages after destruction no longer reach this object.
        SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
        m_window = nullptr;
        // Ends run's message loop with exit code 0.
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}

} // namespace brodolan::win32
