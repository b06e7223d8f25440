// SPDX-License-Identifier: MIT
#include "board.h"

#include "player_events.h"

#include <gtest/gtest.h>

namespace brodolan::test {
namespace {

struct Heard {
    const char* events;
    const char* news; /* what the last event announces */
};

// A player who cannot see the screen hears the outcome of every event.
TEST(News, everyOutcomeIsAnnounced)
{
    const Heard cases[] = {
        {"0 1 M", "1 Полицай Затворник"},
        {"0 M", "1 Полицай. Затворник без надзор!"},
        {"3 6 M", "1 Майка Син нисък. Баща с дъщери!"},
        {"0 2 M", "1 Полицай Баща. Затворник без надзор! Майка със синове!"},
        {"2 6 M 10 M", "2 Баща"},
        {"2 6 M 10 M 2 3 M 11 M 0 1 M 10 M 2 3 M 11 M 3 4 M 10 M 2 5 M 10 M 2 7 M",
         "13 Баща Син висок. Поздравления! Всички са на отсрещния бряг."},
        {"0 1 4", "Лодката побира само двама."},
        {"8", "Лодката е на другия бряг."},
        {"2 6 M 2", "Лодката е на другия бряг."},
        {"4 5 M", "Лодката не тръгва: в нея трябва да има възрастен."},
        {"M", "Лодката не тръгва: в нея трябва да има възрастен."},
        {"2 6 M C", "Нова игра. Всички са на левия бряг с лодката."},
        {"C 0 1 M", "1 Полицай Затворник"},
    };
    for (const Heard& heard : cases) {
        CrossingState state = Started();
        EXPECT_EQ(Play(state, heard.events), heard.news) << heard.events;
    }
}

// A tick, an untick and a pressed disabled Move say nothing of their own:
// the screen reader speaks the check mark, and a disabled button takes no press.
TEST(News, eventsWithNothingToAddAreSilent)
{
    for (const char* events : {"2", "2 2", "0 M M", "0 M 8", "0 1 M 9"}) {
        CrossingState state = Started();
        EXPECT_EQ(Play(state, events), "") << events;
    }
}

} // namespace
} // namespace brodolan::test
