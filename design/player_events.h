// SPDX-License-Identifier: MIT
// The player's events as every front-end passes them to the crossing logic,
// what a screen reader is told after each, and what a person box is called
// for a screen reader.
#pragma once

#include "crossing_state.h"

#include <string>
#include <string_view>

namespace brodolan {

/* What a screen reader says after an event, besides what it says of the
   control itself; spoken only, never shown or logged. */
inline constexpr std::string_view BoatFullNews = "Лодката побира само двама.";
inline constexpr std::string_view OtherBankNews = "Лодката е на другия бряг.";
inline constexpr std::string_view NoRowerNews = "Лодката не тръгва: в нея трябва да има възрастен.";
inline constexpr std::string_view NewGameNews = "Нова игра. Всички са на левия бряг с лодката.";

/* The check mark of person box `slot` changed to `ticked`, by the mouse, the
   keyboard or an assistive tool. Passed to the logic only while the box's
   bank takes input; afterwards the front-end shows the record, which puts a
   refused change back on screen. Returns what to announce: BoatFullNews for
   a refused third tick, OtherBankNews for a change on the bank without the
   boat, otherwise nothing (the screen reader speaks the check mark). */
std::string PlayerChangedTick(CrossingState& state, int slot, bool ticked);

/* Command button `index` was pressed; Move is ignored while it is disabled.
   Returns what to announce: after a crossing the lines it added to the log
   (the crossing, any broken rule, the congratulation) as sentences;
   NoRowerNews when the boat stays; NewGameNews after Clear. */
std::string PlayerPressed(CrossingState& state, int index);

/* the lines `after` added to the log `before`, as one text to speak:
   trailing blanks dropped, a full stop between lines that lack one */
std::string LogNews(std::string_view before, std::string_view after);

/* the accessible name of person box `slot`: its caption, or EmptyPlaceName */
std::string_view BoxName(const CrossingState& state, int slot);

} // namespace brodolan
