// SPDX-License-Identifier: MIT
// A text as a JSON string, for the page's script and the tests' drivers.
#pragma once

#include <string>
#include <string_view>

namespace brodolan {

inline std::string JsonText(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            (quoted += '\\') += c;
        else if (c == '\r')
            quoted += "\\r";
        else if (c == '\n')
            quoted += "\\n";
        else if (c == '\t')
            quoted += "\\t";
        else
            quoted += c;
    }
    return quoted + '"';
}

} // namespace brodolan
