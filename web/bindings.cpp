// SPDX-License-Identifier: MIT
// The crossing logic and the design table as the page's script sees them: a
// few plain C functions over one game, each answering in JSON or plain text.
#include "control_table.h"
#include "crossing_state.h"
#include "json_text.h"
#include "player_events.h"
#include "showing.h"

#include <emscripten/emscripten.h>

#include <string>

using namespace brodolan;

namespace {

CrossingState g_game;
std::string g_answer; /* what the last call returned, alive until the next */

std::string Json(std::string_view text)
{
    return JsonText(text);
}

std::string Json(bool value)
{
    return value ? "true" : "false";
}

std::string Colour(Rgb rgb)
{
    if (!rgb.isSet())
        return "null";
    return "[" + std::to_string(rgb.red) + "," + std::to_string(rgb.green) + "," + std::to_string(rgb.blue) + "]";
}

const char* Answer(std::string answer)
{
    g_answer = std::move(answer);
    return g_answer.c_str();
}

} // namespace

extern "C" {

/* the window's design: its title, size, font, colours and every control */
EMSCRIPTEN_KEEPALIVE const char* brodolan_design()
{
    static const char* const kinds[] = {"label", "frame", "personBox", "button", "list", "textBox"};
    std::string design = "{\"title\":" + Json(WindowTitle) + ",\"width\":" + std::to_string(ClientWidth)
                       + ",\"height\":" + std::to_string(ClientHeight) + ",\"fontFamily\":" + Json(FontFamily)
                       + ",\"fontPointSize\":" + std::to_string(FontPointSize) + ",\"background\":"
                       + Colour(WindowBackground) + ",\"logName\":" + Json(LogName) + ",\"focusAfterMoveTurnsOff\":\""
                       + std::string(ControlTable[FocusAfterMoveTurnsOff].name) + "_"
                       + std::to_string(ControlTable[FocusAfterMoveTurnsOff].index) + "\",\"personNames\":[";
    for (int p = 0; p < PersonCount; ++p)
        design += (p ? "," : "") + Json(PersonNames[p]);
    design += "],\"controls\":[";
    for (int i = 0; i < ControlCount; ++i) {
        const Control& c = ControlTable[i];
        design += std::string(i ? "," : "") + "{\"name\":" + Json(c.name) + ",\"index\":" + std::to_string(c.index)
                + ",\"kind\":\"" + kinds[static_cast<int>(c.kind)] + "\",\"text\":" + Json(c.text) + ",\"left\":"
                + std::to_string(c.left) + ",\"top\":" + std::to_string(c.top) + ",\"width\":" + std::to_string(c.width)
                + ",\"height\":" + std::to_string(c.height) + ",\"background\":" + Colour(c.background)
                + ",\"tabOrder\":" + std::to_string(c.tabOrder) + ",\"hidden\":" + Json(c.hidden) + "}";
    }
    return Answer(design + "]}");
}

/* a new game, as the window opens */
EMSCRIPTEN_KEEPALIVE void brodolan_start()
{
    g_game = CrossingState{};
    HandleStart(g_game);
}

/* each returns what to tell a screen reader, or "" */
EMSCRIPTEN_KEEPALIVE const char* brodolan_change_tick(int slot, int ticked)
{
    return Answer(PlayerChangedTick(g_game, slot, ticked != 0));
}

EMSCRIPTEN_KEEPALIVE const char* brodolan_press(int index)
{
    return Answer(PlayerPressed(g_game, index));
}

/* the record as the controls show it: each box's label, tick and accessible
   name, which banks take input, Move, the log and whether it is shown from
   its first line */
EMSCRIPTEN_KEEPALIVE const char* brodolan_view()
{
    std::string labels, ticks, names;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const char* comma = slot ? "," : "";
        labels += comma + Json(g_game.Slots[slot].label);
        ticks += comma + Json(g_game.Slots[slot].tick);
        names += comma + Json(BoxName(g_game, slot));
    }
    return Answer("{\"labels\":[" + labels + "],\"ticks\":[" + ticks + "],\"names\":[" + names + "],\"banks\":["
                  + Json(g_game.BankInputEnabled[LeftBank]) + "," + Json(g_game.BankInputEnabled[RightBank])
                  + "],\"move\":" + Json(g_game.MoveEnabled) + ",\"log\":" + Json(g_game.LogText)
                  + ",\"logFromStart\":" + Json(LogShownFromStart(g_game)) + "}");
}

} // extern "C"
