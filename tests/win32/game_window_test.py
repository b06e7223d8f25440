# SPDX-License-Identifier: MIT
"""The Windows game under Wine on a virtual screen: its caption, size and
colours, a crossing made with the real mouse, then, through the window
driver, the tick limit, a broken rule, a won game, Clear, the keyboard and a
disabled bank. Usage: game_window_test.py BRODOLAN_EXE WINDOW_DRIVER_EXE OUTPUT_DIR"""
import subprocess
import sys
import time

from wine_session import Game, fail, use_wine_display

game_exe, driver_exe, out = sys.argv[1:4]
NAMES = ["Полицай", "Затворник", "Баща", "Майка", "Дъщеря малка", "Дъщеря голяма", "Син нисък", "Син висок"]
CONGRATULATION = "Поздравления! Всички са на отсрещния бряг.\r\n"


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

    view = game.play("C 0 1 4")
    expect("ticks after a third tick", [i for i, t in enumerate(view["ticks"]) if t], [0, 1])
    view = game.play("M 8 M")
    expect("log after the policeman left the prisoner", view["log"],
           "1 Полицай Затворник \r\n2 Полицай \r\nЗатворник без надзор!\r\n")
    expect("Move after a broken rule", view["move"], False)
    view = game.play("0 M 9")
    expect("log after Move while blocked", view["log"].count("\r\n"), 3)
    expect("a box ticked while blocked", view["ticks"][0], True)
    expect("a box on the bank without the boat", view["ticks"][9], False)

    view = game.play("C 2 6 M 10 M 2 3 M 11 M 0 1 M 10 M 2 3 M 11 M 3 4 M 10 M 2 5 M 10 M 2 7 M")
    expect("right bank after the won game", view["captions"][8:], NAMES)
    if not view["log"].endswith("13 Баща Син висок \r\n" + CONGRATULATION):
        fail("the won game ends the log with %r" % view["log"][-80:])
    expect("Move after the won game", view["move"], False)
    view = game.play("C")
    expect("log after Clear", view["log"], "")
    expect("left bank after Clear", view["captions"][:8], NAMES)
    expect("Move after Clear", view["move"], True)

    # The keyboard alone: Tab in the designed order, Space ticks and presses, Enter presses.
    game.ask("key shift+tab")
    expect("focus before Clear", game.view()["focus"], "Text1_0")
    for key, focus in [("tab", "Command1_1"), ("tab", "Check1_0"), ("tab", "Check1_1"), ("tab", "Check1_2")]:
        game.ask("key " + key)
        expect("focus after " + key, game.view()["focus"], focus)
    game.ask("key space")
    for _ in range(4):
        game.ask("key tab")
    game.ask("key space")
    expect("focus on the short son", game.view()["focus"], "Check1_6")
    game.ask("key tab")
    game.ask("key tab")
    expect("focus after the left bank", game.view()["focus"], "Command1_0")
    game.ask("key enter")
    view = game.view()
    expect("log after a crossing by keyboard", view["log"], "1 Баща Син нисък \r\n")
    expect("focus stays on Move", view["focus"], "Command1_0")

    status = game.close()
    expect("exit status", status, 0)
    print("Windows game: drawn as designed, played by mouse, by automation and by keyboard, closed")
finally:
    if game:
        game.kill()
