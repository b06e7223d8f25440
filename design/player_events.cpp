// SPDX-License-Identifier: MIT
#include "player_events.h"

#include "commands.h"
#include "control_table.h"

namespace brodolan {

std::string PlayerChangedTick(CrossingState& state, int slot, bool ticked)
{
    // Nothing happens and nothing is announced for a slot out of range or for a tick the record
    // already has, so a repeated toggle is never spoken twice.
    if (!IsValidSlot(slot) || state.Slots[slot].tick == ticked)
        return {};
    // The record is left as it was, and the front-end's next redraw puts the box back as the
    // record has it.
    if (!state.BankInputEnabled[BankOfSlot(slot)])
        return std::string(OtherBankNews);
    // SetTick may keep the old tick. If the record still differs from `ticked` afterwards, the
    // change was refused, and any such refusal is announced as BoatFullNews.
    SetTick(state, slot, ticked);
    return state.Slots[slot].tick == ticked ? std::string() : std::string(BoatFullNews);
}

std::string PlayerPressed(CrossingState& state, int index)
{
    if (index == MoveCommand && !state.MoveEnabled)
        return {};
    // The log is copied only for Move, since only a crossing's new log lines are spoken.
    const std::string before = index == MoveCommand ? state.LogText : std::string();
    const int steps = state.StepCount;
    HandleCommand(state, index);
    if (index == ClearCommand)
        return std::string(NewGameNews);
    if (index != MoveCommand)
        return {};
    // If the step count has not changed, the boat did not cross. Otherwise the news is what the
    // crossing appended, e.g. the crossing line followed by a broken rule.
    return state.StepCount == steps ? std::string(NoRowerNews) : LogNews(before, state.LogText);
}

std::string LogNews(std::string_view before, std::string_view after)
{
    // When `after` does not continue `before` (for instance after the log was reset), the whole of
    // `after` counts as new.
    std::string_view added = after.starts_with(before) ? after.substr(before.size()) : after;
    std::string news;
    while (!added.empty()) {
        const std::size_t end = added.find(LineEnd);
        std::string_view line = added.substr(0, end);
        // The last piece has no LineEnd, so emptying `added` ends the loop after it.
        added = end == std::string_view::npos ? std::string_view() : added.substr(end + LineEnd.size());
        while (line.ends_with(' '))
            line.remove_suffix(1);
        // Blank lines and lines of spaces only add nothing, not even a separator.
        if (line.empty())
            continue;
        if (!news.empty())
            news += news.ends_with('.') || news.ends_with('!') || news.ends_with('?') ? " " : ". ";
        news += line;
    }
    return news;
}

std::string_view BoxName(const CrossingState& state, int slot)
{
    const std::string_view label = state.Slots[slot].label;
    return label.empty() ? EmptyPlaceName : label;
}

} // namespace brodolan
