// SPDX-License-Identifier: MIT
// What the window tells a screen reader beyond what its controls say: names
// where a caption says nothing (by Dynamic Annotation), and the news of each
// event through a polite live region, a static text of no size whose changes
// are announced with EVENT_OBJECT_LIVEREGIONCHANGED. The notes are kept from
// the start and handed to Windows once start() has set up COM.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <map>
#include <string>
#include <string_view>

namespace brodolan::win32 {

/* EVENT_OBJECT_LIVEREGIONCHANGED, raised from Windows 8 on; Windows 7 passes it by */
inline constexpr DWORD LiveRegionChanged = 0x8019;

class ScreenReader {
public:
    ScreenReader() = default;
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    /* sets up COM and hands over the notes so far; later notes go at once.
       Does nothing more where Windows offers no annotations. */
    void start();
    bool started() const { return m_started; }
    /* the name a screen reader gives `control`, where its caption says nothing */
    void name(HWND control, std::string_view name);
    /* makes `region` a polite live region: its text is spoken when it changes */
    void makeLive(HWND region);
    /* takes every note back; before the window goes */
    void forgetAll();
    /* the name noted for `control`, empty if none: what a screen reader is given */
    std::wstring_view nameOf(HWND control) const;
    /* writes `news` into the live region and has it spoken; empty news says nothing */
    static void announce(HWND region, std::string_view news);

private:
    void setName(HWND control, const std::wstring& name);
    void setLive(HWND region);

    bool m_started = false;
    HMODULE m_com = nullptr;  /* ole32, loaded by start() */
    void(WINAPI* m_uninitialize)() = nullptr;
    IAccPropServices* m_services = nullptr;
    std::map<HWND, std::wstring> m_names;
    HWND m_live = nullptr;
};

} // namespace brodolan::win32
