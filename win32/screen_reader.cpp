// SPDX-License-Identifier: MIT
#include "screen_reader.h"

#include "wide_text.h"

namespace brodolan::win32 {
namespace {

/* UI Automation's LiveSetting property and its Polite value (uiautomationclient.h) */
constexpr GUID LiveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG Polite = 1;

} // namespace

ScreenReader::ScreenReader()
{
    if (SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))
        && FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                   reinterpret_cast<void**>(&m_services)))) {
        m_services = nullptr;
        CoUninitialize();
    }
}

ScreenReader::~ScreenReader()
{
    if (m_services) {
        m_services->Release();
        CoUninitialize();
    }
}

void ScreenReader::name(HWND control, std::string_view name)
{
    if (m_services)
        m_services->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_NAME,
                                   Wide(name).c_str());
}

void ScreenReader::makeLive(HWND region)
{
    if (!m_services)
        return;
    VARIANT polite{};
    polite.vt = VT_I4;
    polite.lVal = Polite;
    m_services->SetHwndProp(region, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, LiveSettingProperty, polite);
}

void ScreenReader::forget(HWND control)
{
    if (!m_services)
        return;
    const MSAAPROPID props[] = {PROPID_ACC_NAME, LiveSettingProperty};
    m_services->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, props, 2);
}

void ScreenReader::announce(HWND region, std::string_view news)
{
    if (news.empty())
        return;
    SetWindowTextW(region, Wide(news).c_str());
    NotifyWinEvent(LiveRegionChanged, region, OBJID_CLIENT, CHILDID_SELF);
}

} // namespace brodolan::win32
