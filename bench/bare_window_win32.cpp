// SPDX-License-Identifier: MIT
// The yardstick for the Windows game's start-up: a bare Win32 window of the
// game window's client size and caption, with no controls.
#include <windows.h>

namespace {

// Handles only WM_DESTROY, posting the quit message that ends the loop in wWinMain; every other
// message gets the default handling.
LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassW(&windowClass);
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    // 487 by 400 is the client area in pixels, as Pixels gives it at 96 dpi: (7305·96+720)/1440 is
    // 487 and (6000·96+720)/1440 is 400.
    RECT rect{0, 0, 487, 400};
    // Grows the rectangle by this style's caption and borders, so the outer size passed to
    // CreateWindowW leaves exactly that client area.
    AdjustWindowRect(&rect, style, FALSE);
    HWND window = CreateWindowW(L"BareWindow", L"\u0412\u0435\u0441\u043b\u043e\u0440\u0438\u0434", style, CW_USEDEFAULT,
                                CW_USEDEFAULT, rect.right - rect.left, rect.bottom - rect.top, nullptr, nullptr,
                                instance, nullptr);
    ShowWindow(window, show);
    MSG message;
    // GetMessageW returns 0 for WM_QUIT and -1 on failure, so the loop ends on either.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return static_cast<int>(message.wParam);
}
