// SPDX-License-Identifier: MIT
// The crossing logic itself behind the scenario drivers' protocol: the
// reference every front-end is compared with. One command a line, one answer
// a line: reset, tick SLOT (a click on the box), press INDEX, key NAME (no
// keyboard here: "unsupported"), view (the record as JSON, with the news
// the last event told).
#include "board.h"
#include "player_events.h"
#include "view_json.h"

#include <iostream>
#include <sstream>

using namespace brodolan;
using namespace brodolan::test;

int main()
{
    CrossingState state = Started();
    std::string heard;
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream in(line);
        std::string verb;
        int argument = -1;
        in >> verb >> argument;
        std::string answer = "ok";
        if (verb == "reset") {
            state = Started();
            heard.clear();
        } else if (verb == "tick" && IsValidSlot(argument))
            heard = PlayerChangedTick(state, argument, !state.Slots[argument].tick);
        else if (verb == "press")
            heard = PlayerPressed(state, argument);
        else if (verb == "key")
            answer = "unsupported";
        else if (verb == "view") {
            ScreenView view;
            for (int slot = 0; slot < SlotCount; ++slot) {
                view.captions[slot] = std::string(state.Slots[slot].label);
                view.ticks[slot] = state.Slots[slot].tick;
            }
            view.banks = state.BankInputEnabled;
            view.move = state.MoveEnabled;
            view.log = state.LogText;
            view.heard = heard;
            answer = ToJson(view);
        } else
            answer = "error: " + line;
        std::cout << answer << std::endl;
    }
    return 0;
}
