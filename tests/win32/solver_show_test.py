# SPDX-License-Identifier: MIT
"""brodolan-solve.exe --show under Wine: it opens the Windows game window,
clicks a shortest solution into it, leaves the won game on screen, and ends
with status 0 when the window is closed.
Usage: solver_show_test.py BRODOLAN_SOLVE_EXE WINDOW_DRIVER_EXE"""
import sys
import time

from wine_session import Game, fail, use_wine_display

use_wine_display()
game = Game(sys.argv[1], sys.argv[2], ["--show", "--pace=1"])
try:
    deadline = time.monotonic() + 30
    while not game.view()["log"].endswith("Поздравления! Всички са на отсрещния бряг.\r\n"):
        if time.monotonic() > deadline:
            fail("the solution did not win in the window: %r" % game.view()["log"][-120:])
        time.sleep(0.2)
    view = game.view()
    if view["captions"][8:] != ["Полицай", "Затворник", "Баща", "Майка", "Дъщеря малка", "Дъщеря голяма",
                                "Син нисък", "Син висок"] or view["move"]:
        fail("the won game is not on screen: %r" % view)
    if "\r\n13 " not in view["log"]:
        fail("the game was not won in 13 crossings: %r" % view["log"])
    status = game.close()
    if status != 0:
        fail("brodolan-solve --show ended with status %d" % status)
    print("brodolan-solve --show: a shortest solution won in the Windows window, closed with status 0")
finally:
    game.kill()
