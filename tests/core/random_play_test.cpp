#include "board.h"

#include "commands.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>

namespace brodolan::test {
namespace {

/* numbered lines in the log: they start with a digit */
int NumberedLines(const std::string& log)
{
    int lines = 0;
    std::istringstream in(log);
    for (std::string line; std::getline(in, line);)
        lines += !line.empty() && line[0] >= '0' && line[0] <= '9';
    return lines;
}

std::string BrokenInvariant(const CrossingState& state)
{
    if (state.TickCount != TickedBoxes(state) || state.TickCount < 0 || state.TickCount > 2)
        return "TickCount " + std::to_string(state.TickCount) + " with " + std::to_string(TickedBoxes(state)) + " ticked";
    for (int p = 0; p < PersonCount; ++p) {
        const std::string_view left = state.Slots[SlotOf(p, LeftBank)].label;
        const std::string_view right = state.Slots[SlotOf(p, RightBank)].label;
        if (!((left == PersonNames[p] && right.empty()) || (left.empty() && right == PersonNames[p])))
            return "person " + std::to_string(p) + " is not on exactly one bank";
    }
    if (state.BankInputEnabled[state.BoatSide] != true || state.BankInputEnabled[1 - state.BoatSide] != false)
        return "input is not on the boat's bank";
    if (state.StepCount != NumberedLines(state.LogText))
        return "StepCount " + std::to_string(state.StepCount) + " against the log";
    return {};
}

// Thousands of clicks in any order the window allows must keep the board and counters whole.
TEST(RandomPlay, anyOrderOfClicksKeepsTheGameWhole)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed);
        CrossingState state = Started();
        std::ostringstream events;
        for (int i = 0; i < 5000; ++i) {
            const int roll = std::uniform_int_distribution(0, 19)(random);
            std::string event;
            if (roll < SlotCount)
                event = std::to_string(roll); // a click on a disabled bank does nothing
            else if (roll < 19)
                event = "M";
            else if (std::uniform_int_distribution(0, 9)(random) == 0)
                event = "C";
            else
                continue;
            events << event << ' ';
            Play(state, event);
            const std::string broken = BrokenInvariant(state);
            ASSERT_TRUE(broken.empty()) << broken << "\nseed " << seed << ", replay with Play(state, \"" << events.str() << "\")";
        }
    }
}

} // namespace
} // namespace brodolan::test
