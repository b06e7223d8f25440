// SPDX-License-Identifier: MIT
// The design of the game window, shared by every front-end: every control
// with its text, place, size, colour and tab order. Places and sizes are in
// twips (1/1440 inch) from the top left of the window's client area, or of
// the frame for the person boxes.
#pragma once

#include <array>
#include <string_view>

namespace brodolan {

inline constexpr std::string_view WindowTitle = "Веслорид";
inline constexpr int ClientWidth = 7305;   /* twips */
inline constexpr int ClientHeight = 6000;  /* twips */
inline constexpr int FontPointSize = 12;
inline constexpr std::string_view FontFamily = "Times New Roman";

struct Rgb {
    int red = -1, green = -1, blue = -1; /* all -1: the control's default */
    constexpr bool isSet() const { return red >= 0; }
};
inline constexpr Rgb WindowBackground{192, 192, 255};

enum class Kind { Label, Frame, PersonBox, Button, List, TextBox };

struct Control {
    std::string_view name;  /* the control array; the object name is name_index */
    int index;
    Kind kind;
    std::string_view text;  /* empty where the game state gives the text */
    int left, top, width, height;
    Rgb background;
    int tabOrder;
    bool hidden;
};

inline constexpr int ControlCount = 24;

constexpr std::array<Control, ControlCount> MakeControlTable()
{
    std::array<Control, ControlCount> table{{
        {"Label1", 0, Kind::Label, "Бродолан", 600, 0, 5895, 375, {255, 192, 128}, 2, false},
        {"Frame1", 0, Kind::Frame, "Ляв бряг", 360, 600, 2295, 2775, {128, 255, 128}, 3, false},
        {"Frame1", 1, Kind::Frame, "Десен бряг", 4680, 600, 2295, 2775, {128, 255, 255}, 4, false},
        {"Command1", 0, Kind::Button, "Мести", 2880, 720, 1575, 375, {0, 255, 0}, 23, false},
        {"Command1", 1, Kind::Button, "Чисти", 2880, 3000, 1575, 375, {255, 0, 0}, 6, false},
        {"List1", 0, Kind::List, "", 3360, 1320, 1095, 1200, {}, 5, true},
        {"Text1", 0, Kind::TextBox, "", 240, 3840, 6855, 2055, {}, 0, false},
        {"Text1", 1, Kind::TextBox,
         "Неприятното в това да си първият, направил нещо по \r\n"
         "правилния начин, е, че никой не оценява колко трудно е \r\n"
         "било. \r\n",
         480, 4800, 6735, 1815, {}, 1, true},
    }};
    /* the person boxes, eight to a frame, one under the other */
    for (int i = 0; i < 16; ++i) {
        const bool left = i < 8;
        table[8 + i] = {"Check1", i, Kind::PersonBox, "", 120, 300 * (left ? i + 1 : i - 7), 2055, 300,
                        left ? Rgb{0, 192, 0} : Rgb{0, 192, 192}, 7 + i, false};
    }
    return table;
}

inline constexpr std::array<Control, ControlCount> ControlTable = MakeControlTable();

/* where control `name` `index` stands in ControlTable, or -1 */
constexpr int TableIndex(std::string_view name, int index)
{
    for (int i = 0; i < ControlCount; ++i) {
        if (ControlTable[i].name == name && ControlTable[i].index == index)
            return i;
    }
    return -1;
}
inline constexpr int LogTableIndex = TableIndex("Text1", 0);
inline constexpr int FirstBoxTableIndex = TableIndex("Check1", 0);  /* Check1 i follows at + i */
constexpr int FrameTableIndex(int bank) { return TableIndex("Frame1", bank); }
/* where the keyboard focus goes when Move turns off while it has it (a broken
   rule or a win): the log, where the news can be read again */
inline constexpr int FocusAfterMoveTurnsOff = LogTableIndex;
constexpr int ButtonTableIndex(int index) { return TableIndex("Command1", index); }

/* what a screen reader calls a person box whose person is on the other bank */
inline constexpr std::string_view EmptyPlaceName = "Празно място";
/* what a screen reader calls the log box */
inline constexpr std::string_view LogName = "Дневник на прекосяванията";

/* twips to pixels at `dpi` dots an inch; 96 gives device-independent pixels */
constexpr int Pixels(int twips, int dpi = 96) { return (twips * dpi + 720) / 1440; }

} // namespace brodolan
