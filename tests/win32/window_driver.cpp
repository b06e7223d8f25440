// SPDX-License-Identifier: MIT
// Drives the game window from outside, as an automation tool would: finds it
// by its caption, clicks its controls with BM_CLICK, types with SendInput and
// reads what its controls show; hears, as a screen reader does, the live
// region changes the game raises (WinEvents, out of context). A Windows
// console program, run under Wine beside the game. It reads one command a
// line and answers one line:
//   tick SLOT     the box's default action (BM_CLICK), enabled or not
//   press INDEX   the same on Command1 INDEX
//   key NAME      tab, shift+tab, space or enter, typed to the focused control
//   leave         makes a window of its own the active one, so the game's is not
//   return        makes the game's window the active one again
//   view          the window as JSON: title, client size, each box's caption,
//                 tick and whether it takes input, the banks, Move, the log,
//                 the log's caret (its line, and whether at the line's start)
//                 and first visible line, the control with the focus, and
//                 the text of each live region change raised during the
//                 last command
#include "control_ids.h"
#include "screen_reader.h"
#include "view_json.h"
#include "wide_text.h"

#include <windows.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

using namespace brodolan::win32;

namespace {

HWND g_window = nullptr;
std::string g_heard; /* the live region's text at each change raised during the last command */

HWND Control(std::string_view name, int index)
{
    return GetDlgItem(g_window, ControlId(name, index));
}

/* WM_GETTEXT, as GetWindowText does not read another program's controls */
std::string Text(HWND control)
{
    std::wstring text(static_cast<std::size_t>(SendMessageW(control, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(control, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return Narrow(text);
}

/* enabled itself and every window it stands in */
bool TakesInput(HWND control)
{
    for (HWND at = control; at; at = GetParent(at)) {
        if (!IsWindowEnabled(at))
            return false;
    }
    return true;
}

void CALLBACK Heard(HWINEVENTHOOK, DWORD, HWND region, LONG, LONG, DWORD, DWORD)
{
    if (!g_heard.empty())
        g_heard += ' ';
    g_heard += Text(region);
}

/* takes the game's events that have come in */
void Pump()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageW(&message);
}

/* waits until the game has handled everything sent and queued so far */
void Settle()
{
    DWORD_PTR ignored;
    for (int i = 0; i < 3; ++i) {
        Sleep(30);
        SendMessageTimeoutW(g_window, WM_NULL, 0, 0, SMTO_BLOCK, 5000, &ignored);
    }
    Pump();
}

void Key(WORD key, bool shift)
{
    INPUT inputs[4]{};
    int count = 0;
    const auto add = [&](WORD vk, bool up) {
        inputs[count].type = INPUT_KEYBOARD;
        inputs[count].ki.wVk = vk;
        inputs[count].ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        ++count;
    };
    if (shift)
        add(VK_SHIFT, false);
    add(key, false);
    add(key, true);
    if (shift)
        add(VK_SHIFT, true);
    SetForegroundWindow(g_window);
    SendInput(static_cast<UINT>(count), inputs, sizeof(INPUT));
    Settle();
}

std::string FocusName()
{
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(GetWindowThreadProcessId(g_window, nullptr), &info) || !info.hwndFocus)
        return "";
    const int id = GetDlgCtrlID(info.hwndFocus);
    for (std::string_view name : {"Check1", "Command1", "Frame1", "Text1", "List1", "Label1"}) {
        for (int index = 0; index < 16; ++index) {
            if (ControlId(name, index) == id)
                return std::string(name) + "_" + std::to_string(index);
        }
    }
    return "";
}

/* the view every scenario driver gives, and what only this one reads:
   the caption, the client size and whether each box takes input */
std::string View()
{
    brodolan::test::ScreenView view;
    for (int slot = 0; slot < 16; ++slot) {
        view.captions[slot] = Text(Control("Check1", slot));
        view.ticks[slot] = SendMessageW(Control("Check1", slot), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    view.banks = {TakesInput(Control("Frame1", 0)), TakesInput(Control("Frame1", 1))};
    view.move = TakesInput(Control("Command1", 0));
    view.log = Text(Control("Text1", 0));
    view.focus = FocusName();
    Pump();
    view.heard = g_heard;
    RECT client;
    GetClientRect(g_window, &client);
    std::ostringstream out;
    std::string json = brodolan::test::ToJson(view);
    json.pop_back();
    HWND log = Control("Text1", 0);
    DWORD caret = 0;
    SendMessageW(log, EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
    const LRESULT caretLine = SendMessageW(log, EM_LINEFROMCHAR, caret, 0);
    const bool atLineStart = SendMessageW(log, EM_LINEINDEX, caretLine, 0) == static_cast<LRESULT>(caret);
    out << json << ",\"title\":" << brodolan::test::Json(Text(g_window)) << ",\"client\":[" << client.right << ","
        << client.bottom << "],\"caret\":[" << caretLine << "," << (atLineStart ? "true" : "false")
        << "],\"firstVisibleLine\":" << SendMessageW(log, EM_GETFIRSTVISIBLELINE, 0, 0) << ",\"boxInput\":[";
    for (int slot = 0; slot < 16; ++slot)
        out << (slot ? "," : "") << (TakesInput(Control("Check1", slot)) ? "true" : "false");
    out << "]}";
    return out.str();
}

std::string Run(const std::string& line)
{
    std::istringstream in(line);
    std::string verb, argument;
    in >> verb >> argument;
    if (verb == "view")
        return View();
    Pump();
    g_heard.clear();
    if (verb == "tick" || verb == "press") {
        HWND control = Control(verb == "tick" ? "Check1" : "Command1", std::stoi(argument));
        if (!control)
            return "error: no such control";
        SendMessageW(control, BM_CLICK, 0, 0);  // handled in full before it returns
        Pump();
        return "ok";
    }
    if (verb == "leave" || verb == "return") {
        static HWND elsewhere = CreateWindowExW(0, L"STATIC", L"elsewhere", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 100,
                                                100, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        SetForegroundWindow(verb == "leave" ? elsewhere : g_window);
        Settle();
        return "ok";
    }
    if (verb == "key") {
        const bool shift = argument == "shift+tab";
        const WORD key = argument == "space" ? VK_SPACE : argument == "enter" ? VK_RETURN : VK_TAB;
        Key(key, shift);
        return "ok";
    }
    return "error: unknown command " + verb;
}

} // namespace

int main()
{
    const std::wstring title = Wide("Веслорид");
    for (int i = 0; i < 300 && !g_window; ++i) {
        g_window = FindWindowW(nullptr, title.c_str());
        if (!g_window)
            Sleep(100);
    }
    if (!g_window) {
        std::puts("error: no window titled Веслорид");
        return 1;
    }
    DWORD game = 0;
    GetWindowThreadProcessId(g_window, &game);
    SetWinEventHook(LiveRegionChanged, LiveRegionChanged, nullptr, Heard, game, 0, WINEVENT_OUTOFCONTEXT);
    std::puts("ready");
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        std::puts(Run(line).c_str());
        std::fflush(stdout);
    }
    return 0;
}
