// SPDX-License-Identifier: MIT
// Whether a window can be opened here; if not, tells the player how to get a screen.
#pragma once

namespace brodolan {

/* false, after a message on standard error, when no display is there */
bool CanOpenWindow(const char* program);

} // namespace brodolan
