// SPDX-License-Identifier: MIT
// Every text the crossing logic writes: the people's names, the statement of
// the puzzle, the safety messages and the congratulation. UTF-8, CR LF line ends.
#pragma once

#include <array>
#include <string_view>

namespace brodolan {

inline constexpr int PersonCount = 8;

/* indexed by person number: 0..3 adults, 4..7 children */
inline constexpr std::array<std::string_view, PersonCount> PersonNames = {
    "Полицай", "Затворник", "Баща", "Майка",
    "Дъщеря малка", "Дъщеря голяма", "Син нисък", "Син висок",
};

/* what the log box shows before the first crossing; fourteen lines, each ended by CR LF */
inline constexpr std::string_view RulesText =
    "На един и същи бряг на река се събрала следната група:\r\n"
    "полицай и затворник;\r\n"
    "семейство: баща, майка, две дъщери и двама сина.\r\n"
    "Имали на разположение само една двуместна лодка. Трябвало всички да преминат на другия бряг, като спазват следните правила:\r\n"
    "Лодката може да транспортира максимум двама човека едновременно.\r\n"
    "Лодката винаги се придвижва от възрастен - затворник, полицай, баща или майка. Никое от децата не може да бъде само в лодката.\r\n"
    "Затворникът не трябва да остава с член от семейството в отсъствие на полицая\r\n"
    "Бащата не може да остава с двете дъщери в отсъствие на майката.\r\n"
    "Майката не може да остава с двамата сина в отсъствие на бащата.\r\n"
    "Да се реализира проект, представящ междупредметни връзки Философия (Логика) и Информатика.\r\n"
    "Тема на проекта: Бродолан.\r\n"
    "Членовете на групата: Полицай, Затворник, Баща, Майка, Дъщеря малка, Дъщеря голяма, Син нисък, Син висок да се представят като опционални бутони. Придвижването да се извършва след събитие On-Click върху команден бутон.\r\n"
    "Всяка допусната грешка да блокира възможността за други действия.\r\n"
    "За най-успешно придвижване се приема направеното с минимален брой стъпки.\r\n";

inline constexpr std::string_view LineEnd = "\r\n";

/* the safety messages, in the order the rules are tested */
inline constexpr std::string_view PrisonerMessage = "Затворник без надзор!";
inline constexpr std::string_view FatherMessage = "Баща с дъщери!";
inline constexpr std::string_view MotherMessage = "Майка със синове!";

inline constexpr std::string_view Congratulation = "Поздравления! Всички са на отсрещния бряг.";

} // namespace brodolan
