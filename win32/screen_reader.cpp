// SPDX-License-Identifier: MIT
#include "screen_reader.h"

#include "wide_text.h"

namespace brodolan::win32 {
namespace {

/* UI Automation's LiveSetting property and its Polite value (uiautomationclient.h) */
constexpr GUID LiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG Polite = 1;

} // namespace

// Runs only once: m_started is set before COM is loaded, so a failed setup is not retried. Notes
// made before this call are replayed at its end.
void ScreenReader::start()
{
    if (m_started)
        return;
    m_started = true;
    /* COM is loaded only now, not with the program: the window comes up without waiting for it */
    m_com = LoadLibraryW(L"ole32.dll");
    const auto initialize = reinterpret_cast<decltype(&CoInitializeEx)>(
        reinterpret_cast<void*>(GetProcAddress(m_com, "CoInitializeEx")));
    const auto create = reinterpret_cast<decltype(&CoCreateInstance)>(
        reinterpret_cast<void*>(GetProcAddress(m_com, "CoCreateInstance")));
    m_uninitialize = reinterpret_cast<decltype(&CoUninitialize)>(
        reinterpret_cast<void*>(GetProcAddress(m_com, "CoUninitialize")));
    // If an entry point is missing or COM setup fails, m_services stays null, and every later
    // setName, setLive and forgetAll does nothing.
    if (!initialize || !create || !m_uninitialize || FAILED(initialize(nullptr, COINIT_APARTMENTTHREADED)))
        return;
    if (FAILED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                      reinterpret_cast<void**>(&m_services)))) {
        m_services = nullptr;
        // This balances the successful CoInitializeEx, because the destructor uninitializes only
        // when m_services is set.
        m_uninitialize();
    }
    // Replays the names and the live region gathered before start(). Each call is a no-op if the
    // services could not be created.
    for (const auto& [control, name] : m_names)
        setName(control, name);
    if (m_live)
        setLive(m_live);
}

ScreenReader::~ScreenReader()
{
    // A non-null m_services means both COM setup and object creation succeeded, so release and
    // uninitialize happen together or not at all.
    if (m_services) {
        m_services->Release();
        m_uninitialize();
    }
}

void ScreenReader::name(HWND control, std::string_view name)
{
    // operator[] inserts or overwrites, so naming a control twice keeps only the latest name.
    std::wstring& kept = m_names[control];
    kept = Wide(name);
    if (m_started)
        setName(control, kept);
}

void ScreenReader::makeLive(HWND region)
{
    // Only the latest region is remembered for start() and forgetAll().
    m_live = region;
    if (m_started)
        setLive(region);
}

std::wstring_view ScreenReader::nameOf(HWND control) const
{
    const auto found = m_names.find(control);
    // The view points into the stored string and lasts until that control is renamed or this
    // object is destroyed.
    return found == m_names.end() ? std::wstring_view() : std::wstring_view(found->second);
}

void ScreenReader::setName(HWND control, const std::wstring& name)
{
    if (m_services)
        m_services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                   name.c_str());
}

void ScreenReader::setLive(HWND region)
{
    if (!m_services)
        return;
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = Polite;
    m_services->SetHwndProp(region, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, LiveSettingProperty, polite);
}

void ScreenReader::forgetAll()
{
    if (!m_services)
        return;
    // Both properties are cleared from each noted window; the count 2 matches this array.
    const MSAAPROPID props[] = {PROPID_ACC_NAME, LiveSettingProperty};
    for (const auto& [control, name] : m_names)
        m_services->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, props, 2);
    if (m_live)
        m_services->ClearHwndProps(m_live, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, props, 2);
}

// This is static and needs no COM, so it works before start().
void ScreenReader::announce(HWND region, std::string_view news)
{
    if (news.empty())
        return;
    SetWindowTextW(region, Wide(news).c_str());
    // Setting the text alone is not announced; this event prompts the screen reader to read the
    // region.
    NotifyWinEvent(LiveRegionChanged, region, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace brodolan::win32
