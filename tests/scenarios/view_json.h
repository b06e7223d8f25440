// SPDX-License-Identifier: MIT
// What the scenario drivers answer to "view": the front-end's screen as one
// line of JSON (each box's caption and tick, whether each bank and Move take
// input, the log's text, the control with the focus and what a screen reader
// was told during the last event).
#pragma once

#include "json_text.h"

#include <array>
#include <sstream>
#include <string>
#include <string_view>

namespace brodolan::test {

struct ScreenView {
    std::array<std::string, 16> captions;
    std::array<bool, 16> ticks{};
    std::array<bool, 2> banks{};
    bool move = false;
    std::string log;
    std::string focus;  /* NAME_INDEX of the focused control, or empty */
    std::string heard;  /* the news told during the last event, or empty */
};

inline std::string Json(std::string_view text)
{
    return JsonText(text);
}

inline std::string ToJson(const ScreenView& view)
{
    std::ostringstream out;
    out << std::boolalpha << "{\"captions\":[";
    for (std::size_t i = 0; i < view.captions.size(); ++i)
        out << (i ? "," : "") << Json(view.captions[i]);
    out << "],\"ticks\":[";
    for (std::size_t i = 0; i < view.ticks.size(); ++i)
        out << (i ? "," : "") << view.ticks[i];
    out << "],\"banks\":[" << view.banks[0] << "," << view.banks[1] << "],\"move\":" << view.move
        << ",\"log\":" << Json(view.log) << ",\"focus\":" << Json(view.focus) << ",\"heard\":" << Json(view.heard) << "}";
    return out.str();
}

} // namespace brodolan::test
