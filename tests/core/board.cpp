#include "board.h"

#include "commands.h"

#include <sstream>
#include <stdexcept>

namespace brodolan::test {
namespace {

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
    if (board.size() != 2 * PersonCount + 4)
        throw std::invalid_argument("bad board: " + std::string(board));
    CrossingState state = Started();
    const std::string_view left = board.substr(0, PersonCount);
    const std::string_view boat = board.substr(PersonCount, 4);
    const std::string_view right = board.substr(PersonCount + 4);
    for (int p = 0; p < PersonCount; ++p) {
        for (auto [bank, row] : {std::pair{LeftBank, left}, std::pair{RightBank, right}}) {
            if (row[p] != '.' && row[p] != Letters[p])
                throw std::invalid_argument("bad board: " + std::string(board));
            state.Slots[SlotOf(p, bank)].label = row[p] == '.' ? std::string_view{} : PersonNames[p];
        }
    }
    state.BoatSide = boat == " |> " ? RightBank : LeftBank;
    state.BankInputEnabled = {state.BoatSide == LeftBank, state.BoatSide == RightBank};
    state.LogText.clear();
    return state;
}

std::string Board(const CrossingState& state)
{
    std::string board;
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (slot == PersonCount)
            board += state.BoatSide == LeftBank ? " <| " : " |> ";
        const std::string_view label = state.Slots[slot].label;
        const int p = PersonOfSlot(slot);
        board += label.empty() ? '.' : label == PersonNames[p] ? Letters[p] : '?';
    }
    return board;
}

void Play(CrossingState& state, std::string_view events)
{
    std::istringstream in{std::string(events)};
    for (std::string event; in >> event;) {
        if (event == "M") {
            if (state.MoveEnabled)
                HandleCommand(state, MoveCommand);
        } else if (event == "C") {
            HandleCommand(state, ClearCommand);
        } else {
            const int slot = std::stoi(event);
            if (state.BankInputEnabled[BankOfSlot(slot)])
                SetTick(state, slot, !state.Slots[slot].tick);
        }
    }
}

int TickedBoxes(const CrossingState& state)
{
    int ticked = 0;
    for (const Slot& slot : state.Slots)
        ticked += slot.tick;
    return ticked;
}

std::string Lines(std::initializer_list<std::string_view> lines)
{
    std::string text;
    for (std::string_view line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

} // namespace brodolan::test
