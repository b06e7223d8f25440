# SPDX-License-Identifier: MIT
"""The Windows game under Wine on a virtual screen: its caption, size, first
focus and colours, a crossing made with the real mouse, the names left on the
bank without the boat as readable as the others, the focus shown on an empty
box, a box on the bank without the boat clicked by an assistive tool, the
log's caret and view after a long game, and closing it.
(The game's behaviour is played by the shared scenarios.)
Usage: game_window_test.py BRODOLAN_EXE WINDOW_DRIVER_EXE OUTPUT_DIR"""
import os
import re
import subprocess
import sys
import time

from wine_session import Game, fail, use_wine_display

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contrast import contrast  # noqa: E402

game_exe, driver_exe, out = sys.argv[1:4]
SHORTEST = "2 6 M 10 M 2 3 M 11 M 0 1 M 10 M 2 3 M 11 M 3 4 M 10 M 2 5 M 10 M 2 7 M"
NAMES = ["Полицай", "Затворник", "Баща", "Майка", "Дъщеря малка", "Дъщеря голяма", "Син нисък", "Син висок"]


def expect(what, got, wanted):
    if got != wanted:
        fail("%s: %r, not %r" % (what, got, wanted))


def shot(game, name):
    time.sleep(0.5)
    path = "%s/%s.png" % (out, name)
    subprocess.run(["import", "-window", game.window, path], check=True)
    return path


def colour(path, x, y):
    return subprocess.run(["convert", path, "-format", "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]",
                           "-crop", "1x1+%d+%d" % (x, y), "info:"], capture_output=True, text=True).stdout


def click(game, x, y):
    subprocess.run(["xdotool", "mousemove", "--window", game.window, str(x), str(y), "click", "1"], check=True)
    time.sleep(0.3)


use_wine_display()
game = None
try:
    game = Game(game_exe, driver_exe)
    start = game.view()
    expect("caption", start["title"], "Веслорид")
    expect("client area", start["client"], [487, 400])
    # the icons are set just after the first paint, so a slow start could lose them unseen:
    # the desktop must get the title bar's and the task bar's sizes
    time.sleep(1)
    icons = subprocess.run(["xprop", "-id", game.window, "_NET_WM_ICON"], capture_output=True, text=True).stdout
    expect("the icons the desktop gets", sorted(re.findall(r"Icon \((\d+) x", icons), key=int), ["16", "32"])
    expect("left bank", start["captions"][:8], NAMES)
    expect("right bank", start["captions"][8:], [""] * 8)
    expect("banks taking input", start["banks"], [True, False])
    expect("boxes taking input", start["boxInput"], [True] * 8 + [False] * 8)
    expect("Move", start["move"], True)
    expect("first focus", start["focus"], "Text1_0")
    if not start["log"].startswith("На един и същи бряг") or start["log"].count("\r\n") != 14:
        fail("the log does not show the fourteen lines of the rules: %r" % start["log"][:80])

    picture = shot(game, "windows_start")
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", game.window],
                              capture_output=True, text=True).stdout
    expect("X window", "WIDTH=487" in geometry and "HEIGHT=400" in geometry, True)
    for what, x, y, wanted in [("window background", 5, 30, "192,192,255"), ("title", 45, 5, "255,192,128"),
                               ("left bank", 28, 150, "128,255,128"), ("right bank", 316, 150, "128,255,255"),
                               ("left person box", 160, 70, "0,192,0"), ("right person box", 448, 70, "0,192,192"),
                               ("Move", 196, 60, "0,255,0"), ("Clear", 196, 212, "255,0,0")]:
        expect(what + " at %d,%d" % (x, y), colour(picture, x, y), wanted)

    # The mother and the elder daughter cross, by the real mouse.
    click(game, 80, 130)
    click(game, 80, 170)
    click(game, 80, 110)  # the father too: the boat seats two
    click(game, 244, 60)
    crossed = game.view()
    expect("log after a crossing by mouse", crossed["log"], "1 Майка Дъщеря голяма \r\n")
    expect("left bank after it", crossed["captions"][:8], NAMES[:3] + [""] + NAMES[4:5] + [""] + NAMES[6:])
    expect("right bank after it", crossed["captions"][8:], ["", "", "", "Майка", "", "Дъщеря голяма", "", ""])
    expect("boxes taking input after it", crossed["boxInput"], [False] * 8 + [True] * 8)
    after = shot(game, "windows_crossed")
    changed = subprocess.run(["compare", "-metric", "AE", picture, after, "null:"], capture_output=True, text=True)
    if changed.stderr.strip() in ("", "0"):
        fail("the screen did not change after the crossing")
    expect("the log's caret, after a crossing", crossed["caret"], [0, True])
    ratio = contrast(after, "110x18+50+62")[0]  # the policeman, on the bank that takes no input
    if ratio < 4.5:
        fail("a name on the bank without the boat has a contrast of %.2f:1" % ratio)

    # From Move past the log and Clear to the policeman's empty place on the right:
    # the focus shows beside the box, where no caption is.
    for _ in range(3):
        game.ask("key tab")
    expect("focus after three tabs", game.view()["focus"], "Check1_8")
    focused = shot(game, "windows_focus")
    changed = subprocess.run(["compare", "-metric", "AE", "-extract", "100x20+345+60", after, focused, "null:"],
                             capture_output=True, text=True)
    if changed.stderr.strip() in ("", "0"):
        fail("no focus is drawn on the empty box")

    # BM_CLICK, an assistive tool's default action, reaches a box that takes no input
    game.ask("tick 0")
    refused = game.view()
    expect("a box on the bank without the boat", refused["ticks"][0], False)
    expect("what a screen reader hears of it", refused["heard"], "Лодката е на другия бряг.")

    # Move turns off while the window is not active: on return the focus is on a control that takes input
    game.play("C")  # the click leaves the focus on Clear
    for _ in range(9):  # over the left bank to Move
        game.ask("key tab")
    expect("focus before leaving", game.view()["focus"], "Command1_0")
    game.ask("tick 0")
    game.ask("leave")
    game.ask("press 0")
    game.ask("return")
    back = game.view()
    expect("Move after the policeman crossed alone", back["move"], False)
    expect("focus on return", back["focus"], "Text1_0")

    # after the shortest game the caret stands on the congratulation, in view
    won = game.play("C " + SHORTEST)
    expect("heard after the last crossing", won["heard"],
           "13 Баща Син висок. Поздравления! Всички са на отсрещния бряг.")
    expect("the log's caret after the shortest game", won["caret"], [13, True])
    if won["firstVisibleLine"] < 7:
        fail("the log shows lines from %d on: the congratulation is out of view" % won["firstVisibleLine"])

    status = game.close()
    expect("exit status", status, 0)
    print("Windows game: drawn as designed, played by the mouse, closed")
finally:
    if game:
        game.kill()
