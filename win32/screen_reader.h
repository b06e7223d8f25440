// SPDX-License-Identifier: MIT
// What the window tells a screen reader beyond what its controls say: names
// where a caption says nothing (by Dynamic Annotation), and the news of each
// event through a polite live region, a static text of no size whose changes
// are announced with EVENT_OBJECT_LIVEREGIONCHANGED.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string_view>

namespace brodolan::win32 {

/* EVENT_OBJECT_LIVEREGIONCHANGED, raised from Windows 8 on; Windows 7 passes it by */
inline constexpr DWORD LiveRegionChanged = 0x8019;

class ScreenReader {
public:
    /* does nothing where Windows offers no annotations */
    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    /* the name a screen reader gives `control`, where its caption says nothing */
    void name(HWND control, std::string_view name);
    /* makes `region` a polite live region: its text is spoken when it changes */
    void makeLive(HWND region);
    /* removes what was set on `control`; before the window goes */
    void forget(HWND control);
    /* writes `news` into the live region and has it spoken; empty news says nothing */
    static void announce(HWND region, std::string_view news);

private:
    IAccPropServices* m_services = nullptr;
};

} // namespace brodolan::win32
