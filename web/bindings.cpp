// SPDX-License-Identifier: MIT
// The crossing logic and the design table, as the page's script sees them.
#include "control_table.h"
#include "crossing_state.h"
#include "player_events.h"

#include <emscripten/bind.h>

#include <string>

using namespace brodolan;
using emscripten::val;

namespace {

std::string Text(std::string_view text)
{
    return std::string(text);
}

/* one game: the record, and the events the page passes to it */
class Game {
public:
    Game() { HandleStart(m_state); }
    /* each returns what to tell a screen reader, or "" */
    std::string changeTick(int slot, bool ticked) { return PlayerChangedTick(m_state, slot, ticked); }
    std::string press(int index) { return PlayerPressed(m_state, index); }
    std::string label(int slot) const { return IsValidSlot(slot) ? Text(m_state.Slots[slot].label) : ""; }
    bool tick(int slot) const { return IsValidSlot(slot) && m_state.Slots[slot].tick; }
    std::string boxName(int slot) const { return IsValidSlot(slot) ? Text(BoxName(m_state, slot)) : ""; }
    bool bankEnabled(int bank) const { return (bank == LeftBank || bank == RightBank) && m_state.BankInputEnabled[bank]; }
    bool moveEnabled() const { return m_state.MoveEnabled; }
    std::string log() const { return m_state.LogText; }

private:
    CrossingState m_state;
};

val Colour(Rgb rgb)
{
    if (!rgb.isSet())
        return val::null();
    val colour = val::array();
    colour.call<void>("push", rgb.red, rgb.green, rgb.blue);
    return colour;
}

/* the window's design: its size, font, colours and every control */
val Design()
{
    static const char* const kinds[] = {"label", "frame", "personBox", "button", "list", "textBox"};
    val design = val::object();
    design.set("title", Text(WindowTitle));
    design.set("width", ClientWidth);
    design.set("height", ClientHeight);
    design.set("fontFamily", Text(FontFamily));
    design.set("fontPointSize", FontPointSize);
    design.set("background", Colour(WindowBackground));
    design.set("logName", Text(LogName));
    val names = val::array();
    for (std::string_view name : PersonNames)
        names.call<void>("push", Text(name));
    design.set("personNames", names);
    val controls = val::array();
    for (const Control& c : ControlTable) {
        val control = val::object();
        control.set("name", Text(c.name));
        control.set("index", c.index);
        control.set("kind", kinds[static_cast<int>(c.kind)]);
        control.set("text", Text(c.text));
        control.set("left", c.left);
        control.set("top", c.top);
        control.set("width", c.width);
        control.set("height", c.height);
        control.set("background", Colour(c.background));
        control.set("tabOrder", c.tabOrder);
        control.set("hidden", c.hidden);
        controls.call<void>("push", control);
    }
    design.set("controls", controls);
    return design;
}

} // namespace

EMSCRIPTEN_BINDINGS(brodolan)
{
    emscripten::class_<Game>("Game")
        .constructor<>()
        .function("changeTick", &Game::changeTick)
        .function("press", &Game::press)
        .function("label", &Game::label)
        .function("tick", &Game::tick)
        .function("boxName", &Game::boxName)
        .function("bankEnabled", &Game::bankEnabled)
        .function("moveEnabled", &Game::moveEnabled)
        .function("log", &Game::log);
    emscripten::function("design", &Design);
}
