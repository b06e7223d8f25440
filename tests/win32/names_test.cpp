// SPDX-License-Identifier: MIT
// The names the Windows window gives screen readers, asked of the window
// itself (Wine cannot read annotations back): each box is named by its person
// or "Празно място", the log by its name, before and after a crossing.
#include "control_ids.h"
#include "control_table.h"
#include "game_window.h"
#include "texts.h"
#include "wide_text.h"

#include <cstdio>
#include <string>

using namespace brodolan;
using namespace brodolan::win32;

namespace {

int g_failed = 0;

void Expect(const GameWindow& window, std::string_view control, int index, std::string_view wanted)
{
    const std::wstring_view got = window.screenReader().nameOf(GetDlgItem(window.handle(), ControlId(control, index)));
    if (got != Wide(wanted)) {
        std::printf("FAIL: %s_%d is called \"%s\", not \"%s\"\n", std::string(control).c_str(), index,
                    Narrow(got).c_str(), std::string(wanted).c_str());
        ++g_failed;
    }
}

void Press(const GameWindow& window, std::string_view control, int index)
{
    SendMessageW(GetDlgItem(window.handle(), ControlId(control, index)), BM_CLICK, 0, 0);
}

} // namespace

int main()
{
    GameWindow window(GetModuleHandleW(nullptr));
    if (!window.handle())
        return 1;
    Expect(window, "Text1", 0, LogName);
    for (int p = 0; p < PersonCount; ++p) {
        Expect(window, "Check1", p, PersonNames[p]);
        Expect(window, "Check1", p + PersonCount, EmptyPlaceName);
    }
    Press(window, "Check1", 2);
    Press(window, "Check1", 6);
    Press(window, "Command1", 0);
    Expect(window, "Check1", 2, EmptyPlaceName);
    Expect(window, "Check1", 10, "Баща");
    Expect(window, "Check1", 14, "Син нисък");
    Expect(window, "Check1", 6, EmptyPlaceName);
    Expect(window, "Check1", 0, "Полицай");
    std::printf("%d passed, %d failed\n", g_failed ? 0 : 1, g_failed ? 1 : 0);
    return g_failed ? 1 : 0;
}
