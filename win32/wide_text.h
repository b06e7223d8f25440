// SPDX-License-Identifier: MIT
// The game's UTF-8 texts as the wide-character Windows calls want them, and back.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace brodolan::win32 {

// Makes two passes: the first call, with no buffer, returns the number of UTF-16 units needed, and
// the second fills a string of exactly that size. For example, "ан" is 4 UTF-8 bytes and becomes 2
// wide characters. Empty input yields 0 and so an empty string.
inline std::wstring Wide(std::string_view utf8)
{
    std::wstring wide(static_cast<std::size_t>(
                          MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0)),
                      L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                        static_cast<int>(wide.size()));
    return wide;
}

// Mirrors Wide with the same two passes. For example, L"ан" is 2 units and becomes 4 bytes. The
// explicit lengths mean no terminating null is counted.
inline std::string Narrow(std::wstring_view wide)
{
    std::string utf8(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                                                  nullptr, 0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                        static_cast<int>(utf8.size()), nullptr, nullptr);
    return utf8;
}

} // namespace brodolan::win32
