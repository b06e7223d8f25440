// SPDX-License-Identifier: MIT
// brodolan-solve on Windows: Cyrillic in the console, --show in the Windows game window.
#include "platform.h"

#include "control_ids.h"
#include "game_window.h"
#include "showing.h"
#include "wide_text.h"

#include <algorithm>
#include <io.h>
#include <shellapi.h>

namespace brodolan {
namespace {

/* the controls to click, in order, and the window they are in */
struct Clicks {
    HWND window = nullptr;
    std::vector<int> ids;
    std::size_t next = 0;
};
Clicks g_clicks;

void CALLBACK ClickNext(HWND, UINT, UINT_PTR timer, DWORD)
{
    if (g_clicks.next == g_clicks.ids.size()) {
        KillTimer(nullptr, timer);
        return;
    }
    SendMessageW(GetDlgItem(g_clicks.window, g_clicks.ids[g_clicks.next++]), BM_CLICK, 0, 0);
}

} // namespace

std::vector<std::string> Arguments(int, char*[])
{
    int count = 0;
    LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; words && i < count; ++i)
        arguments.push_back(win32::Narrow(words[i]));
    LocalFree(words);
    return arguments;
}

bool Print(std::FILE* stream, std::string_view text)
{
    HANDLE handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode;
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        /* in pieces: Windows 7 and 8 refuse a console write of more than about 64 KB */
        constexpr std::size_t Piece = 8192;
        const std::wstring wide = win32::Wide(text);
        for (std::size_t at = 0; at < wide.size();) {
            std::size_t size = std::min(Piece, wide.size() - at);
            if (at + size < wide.size() && IS_HIGH_SURROGATE(wide[at + size - 1]))
                --size;  // a character in two halves goes whole into the next piece
            DWORD written = 0;
            if (!WriteConsoleW(handle, wide.data() + at, static_cast<DWORD>(size), &written, nullptr) || written != size)
                return false;
            at += size;
        }
        return true;
    }
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() && std::fflush(stream) == 0;
}

int ShowSolution(int, char*[], const std::vector<Load>& solution, int paceMs)
{
    win32::GameWindow window(GetModuleHandleW(nullptr));
    if (!window.handle())
        return 1;  // the window has said why
    window.show(SW_SHOWNORMAL);
    g_clicks.window = window.handle();
    for (const Click& click : SolutionClicks(solution, window.state().BoatSide))
        g_clicks.ids.push_back(win32::ControlId(click.onBox ? "Check1" : "Command1", click.index));
    SetTimer(nullptr, 0, static_cast<UINT>(paceMs > 0 ? paceMs : 1), ClickNext);
    return window.run();
}

} // namespace brodolan
