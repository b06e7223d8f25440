// SPDX-License-Identifier: MIT
// The Windows control identifier of each control of the design table, for the
// window and for the tools that drive it from outside.
#pragma once

#include <string_view>

namespace brodolan::win32 {

/* Check1 i is 100 + i, Command1 i 200 + i, Frame1 i 300 + i, Text1 i 400 + i,
   List1 500, Label1 600 */
constexpr int ControlId(std::string_view name, int index)
{
    const int base = name == "Check1" ? 100 : name == "Command1" ? 200 : name == "Frame1" ? 300
                   : name == "Text1" ? 400 : name == "List1" ? 500 : 600;
    return base + index;
}

} // namespace brodolan::win32
