// SPDX-License-Identifier: MIT
// What every front-end shares in showing the record: the controls in tab
// order, the labels and log it showed last (so it writes only what changed),
// and a solution turned into the clicks a player would make.
#pragma once

#include "control_table.h"
#include "crossing_state.h"
#include "solver.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace brodolan {

/* the design table's indices in tab order */
constexpr std::array<int, ControlCount> MakeTabOrder()
{
    std::array<int, ControlCount> order{};
    for (int i = 0; i < ControlCount; ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [](int a, int b) { return ControlTable[a].tabOrder < ControlTable[b].tabOrder; });
    return order;
}
inline constexpr std::array<int, ControlCount> TabOrder = MakeTabOrder();

/* Where the log's view stands after a write: the statement of the puzzle from
   its first line, anything else with its newest line in view. */
inline bool LogShownFromStart(const CrossingState& state)
{
    return state.LogText == RulesText;
}

/* What a front-end last wrote into its person boxes' captions and its log. */
class ShownRecord {
public:
    /* Calls label(slot) for each slot whose label is not the one shown, and
       log() when the log is not the one shown; then both count as shown. */
    template <typename Label, typename Log>
    void update(const CrossingState& state, Label label, Log log)
    {
        for (int slot = 0; slot < SlotCount; ++slot) {
            if (state.Slots[slot].label != m_labels[slot] || !m_any) {
                m_labels[slot] = state.Slots[slot].label;
                label(slot);
            }
        }
        if (state.LogText != m_log || !m_any) {
            m_log = state.LogText;
            log();
        }
        m_any = true;
    }

private:
    bool m_any = false;  /* nothing is shown before the first update */
    std::array<std::string_view, SlotCount> m_labels{};
    std::string m_log;
};

/* A click on a control: a person box (Check1 `index`) or a button (Command1 `index`). */
struct Click {
    bool onBox;
    int index;
    friend bool operator==(const Click&, const Click&) = default;
};

/* The clicks that play `solution` from a record with the boat on `side`: each
   load's ticks, then Move. */
std::vector<Click> SolutionClicks(const std::vector<Load>& solution, int side);

} // namespace brodolan
