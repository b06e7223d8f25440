// SPDX-License-Identifier: MIT
// Бродолан for Windows: opens the game window and runs until it is closed.
#include "game_window.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show)
{
    brodolan::win32::GameWindow window(instance);
    if (!window.handle())
        return 1;  // the window has said why
    window.show(show);
    return window.run();
}
