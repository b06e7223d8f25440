// SPDX-License-Identifier: MIT
#include "display_check.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace brodolan {

bool CanOpenWindow(const char* program)
{
#ifdef Q_OS_LINUX
    // Any one of these set to a non-empty value counts as a display. QT_QPA_PLATFORM counts
    // because it chooses Qt's platform plugin itself.
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        if (value && *value)
            return true;
    }
    // The program's own name goes into the xvfb-run example, so the suggested command can be run
    // as printed.
    std::fprintf(stderr,
                 "Бродолан needs a graphical desktop, and none was found (DISPLAY is not set).\n"
                 "Start it from a desktop session, or on a virtual screen:\n"
                 "    apt-get install xvfb && xvfb-run %s\n",
                 program);
    return false;
#else
    (void)program;
    // Other systems are assumed to have a screen.
    return true;
#endif
}

} // namespace brodolan
