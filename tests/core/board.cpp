// SPDX-License-Identifier: MIT
#include "board.h"

#include "commands.h"
#include "player_events.h"

#include <sstream>
#include <stdexcept>

namespace brodolan::test {
namespace {

// One letter per person index, in person order: MakeState accepts only this letter or '.' at
// position p of a bank row, and Board writes it back the same way.
constexpr std::string_view Letters = "PXFMdDsS";

} // namespace

CrossingState Started()
{
    CrossingState state;
    HandleStart(state);
    return state;
}

CrossingState MakeState(std::string_view board)
{
    // A board must be both banks' rows plus the four-character boat, so 2 * 8 + 4 = 20 characters
    // for eight people, e.g. "PXFMdDsS <| ........".
    if (board.size() != 2 * PersonCount + 4)
        throw std::invalid_argument("bad board: " + std::string(board));
    // Starting from Started keeps every field not set below, such as MoveEnabled and StepCount, at
    // its opening value.
    CrossingState state = Started();
    const std::string_view left = board.substr(0, PersonCount);
    const std::string_view boat = board.substr(PersonCount, 4);
    const std::string_view right = board.substr(PersonCount + 4);
    for (int p = 0; p < PersonCount; ++p) {
        // Each person is checked on both banks independently, so a board may draw someone on both
        // banks or on neither; only BrokenInvariant reports that.
        for (auto [bank, row] : {std::pair{LeftBank, left}, std::pair{RightBank, right}}) {
            if (row[p] != '.' && row[p] != Letters[p])
                throw std::invalid_argument("bad board: " + std::string(board));
            state.Slots[SlotOf(p, bank)].label = row[p] == '.' ? std::string_view{} : PersonNames[p];
        }
    }
    // Any boat text other than " |> " puts the boat on the left bank.
    state.BoatSide = boat == " |> " ? RightBank : LeftBank;
    // Only the boat's bank takes input, the same rule BrokenInvariant checks.
    state.BankInputEnabled = {state.BoatSide == LeftBank, state.BoatSide == RightBank};
    // With the log emptied, a test sees only what later calls append, such as the safety messages.
    state.LogText.clear();
    return state;
}

std::string Board(const CrossingState& state)
{
    std::string board;
    for (int slot = 0; slot < SlotCount; ++slot) {
        // The boat is drawn before slot PersonCount, so the first half of the string shows slots
        // below PersonCount.
        if (slot == PersonCount)
            board += state.BoatSide == LeftBank ? " <| " : " |> ";
        const std::string_view label = state.Slots[slot].label;
        const int p = PersonOfSlot(slot);
        // '?' marks a name standing in another person's slot, so such a record never matches a
        // well-drawn board.
        board += label.empty() ? '.' : label == PersonNames[p] ? Letters[p] : '?';
    }
    return board;
}

std::string Play(CrossingState& state, std::string_view events)
{
    std::istringstream in{std::string(events)};
    std::string heard;
    // Events are split on whitespace; anything other than "M" or "C" is read as a slot number by
    // std::stoi.
    for (std::string event; in >> event;) {
        if (event == "M")
            heard = PlayerPressed(state, MoveCommand);
        else if (event == "C")
            heard = PlayerPressed(state, ClearCommand);
        else {
            const int slot = std::stoi(event);
            // A slot click asks for the opposite of the box's current tick; the game may refuse
            // it, for example on the bank without the boat or for a third tick.
            heard = PlayerChangedTick(state, slot, !state.Slots[slot].tick);
        }
    }
    // Each event overwrites the previous announcement, so only the last one is returned, and an
    // empty event string returns an empty string.
    return heard;
}

int TickedBoxes(const CrossingState& state)
{
    int ticked = 0;
    for (const Slot& slot : state.Slots)
        ticked += slot.tick;
    return ticked;
}

bool ModelIsSafe(std::uint8_t across)
{
    const auto onRight = [across](int person) { return (across >> person & 1) == 1; };
    // The policeman and the prisoner must share a bank; any split is unsafe.
    if (onRight(0) != onRight(1))
        return false;
    for (bool right : {false, true}) {
        const auto here = [&](int person) { return onRight(person) == right; };
        // On either bank, the father with both daughters but without the mother, or the mother
        // with both sons but without the father, is unsafe; "PXF.dD.S" on the left fails the first
        // test.
        if ((here(2) && here(4) && here(5) && !here(3)) || (here(3) && here(6) && here(7) && !here(2)))
            return false;
    }
    return true;
}

std::string BrokenInvariant(const CrossingState& state)
{
    // The stored count must equal the boxes actually ticked and stay within the boat's two seats.
    if (state.TickCount != TickedBoxes(state) || state.TickCount < 0 || state.TickCount > 2)
        return "TickCount " + std::to_string(state.TickCount) + " with " + std::to_string(TickedBoxes(state)) + " ticked";
    std::uint8_t across = 0;
    for (int p = 0; p < PersonCount; ++p) {
        const std::string_view left = state.Slots[SlotOf(p, LeftBank)].label;
        const std::string_view right = state.Slots[SlotOf(p, RightBank)].label;
        // A person's name must fill exactly one of their two slots, with the other slot empty.
        if (!((left == PersonNames[p] && right.empty()) || (left.empty() && right == PersonNames[p])))
            return "person " + std::to_string(p) + " is not on exactly one bank";
        // Builds the mask ModelIsSafe expects: bit p is set when person p is on the right bank.
        across |= static_cast<std::uint8_t>(!right.empty() << p);
    }
    // BoatSide indexes the two-element BankInputEnabled array, so the banks are 0 and 1 and 1 -
    // side is the other bank.
    const int away = 1 - state.BoatSide;
    if (!state.BankInputEnabled[state.BoatSide] || state.BankInputEnabled[away])
        return "input is not on the boat's bank";
    for (int p = 0; p < PersonCount; ++p) {
        if (state.Slots[SlotOf(p, away)].tick)
            return "a box is ticked on the bank without the boat";
    }
    // 0xFF sets all eight bits, meaning everyone is across; Move must be off after a win and off
    // after a broken rule.
    if (state.MoveEnabled != (ModelIsSafe(across) && across != 0xFF))
        return state.MoveEnabled ? "Move is enabled after a broken rule or a win" : "Move is disabled in play";
    return {};
}

std::string Lines(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        // CR LF matches the line endings the game writes into its log.
        text += "\r\n";
    }
    return text;
}

} // namespace brodolan::test
