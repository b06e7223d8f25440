# SPDX-License-Identifier: MIT
"""The Windows game under a high-contrast palette (Windows' "High Contrast
Black" system colours) in a Wine prefix of its own: after a broken rule the
log's text, both buttons and the names on either bank stay readable, their
contrast measured from the screen.
Usage: high_contrast_test.py BRODOLAN_EXE WINDOW_DRIVER_EXE WINE_PREFIX_SH PREFIX OUTPUT_DIR"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contrast import contrast  # noqa: E402
from wine_session import Game, fail, use_wine_display  # noqa: E402

game_exe, driver_exe, make_prefix, prefix, out = sys.argv[1:6]
HIGH_CONTRAST_BLACK = {
    "Window": "0 0 0", "WindowText": "255 255 255", "ButtonFace": "0 0 0", "ButtonText": "255 255 255",
    "GrayText": "63 242 63", "Highlight": "26 235 255", "HighlightText": "0 0 0", "Background": "0 0 0",
    "ButtonHilight": "255 255 255", "ButtonShadow": "128 128 128", "ButtonLight": "192 192 192",
    "ButtonDkShadow": "255 255 255", "InfoWindow": "0 0 0", "InfoText": "255 255 255",
}
# what must be read, where, and the least contrast it needs
READABLE = [
    ("the log's text", "440x36+22+262", 4.5),
    ("Move, turned off", "95x17+197+52", 3.0),
    ("Clear", "95x17+197+204", 4.5),
    ("a name on the bank without the boat", "110x18+50+82", 4.5),
    ("a name on the boat's bank", "110x18+338+62", 4.5),
]

os.environ["WINEPREFIX"] = prefix
subprocess.run(["bash", make_prefix, prefix], check=True, stdout=subprocess.DEVNULL)
game = None
try:
    for name, value in HIGH_CONTRAST_BLACK.items():
        subprocess.run(["wine", "reg", "add", r"HKCU\Control Panel\Colors", "/v", name, "/d", value, "/f"],
                       check=True, capture_output=True)
    subprocess.run(["wineserver", "-k"], check=True)  # a new server reads the colours afresh
    subprocess.run(["wineserver", "-w"], check=True)
    use_wine_display()
    game = Game(game_exe, driver_exe)
    view = game.play("0 M")
    if view["move"]:
        fail("the policeman alone broke no rule")
    time.sleep(0.5)
    shot = "%s/windows_high_contrast.png" % out
    subprocess.run(["import", "-window", game.window, shot], check=True)
    unreadable = []
    for what, region, least in READABLE:
        ratio, background = contrast(shot, region)
        print("%-40s %5.2f:1 against %s" % (what, ratio, background))
        if ratio < least:
            unreadable.append("%s (%.2f:1, needs %.1f:1)" % (what, ratio, least))
    if unreadable:
        fail("unreadable under high contrast: " + ", ".join(unreadable))
    print("Windows game under high contrast: every text readable")
finally:
    if game:
        game.kill()
    subprocess.run(["bash", make_prefix, prefix, "stop"])
