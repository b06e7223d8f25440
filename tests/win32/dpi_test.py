# SPDX-License-Identifier: MIT
"""The Windows game at 96, 120, 144 and 192 dots an inch (the Wine prefix's
LogPixels), in a prefix of its own on a large screen: the client area is the
design's size scaled, every caption ends inside its control, and the check
boxes' squares grow with the DPI.
Usage: dpi_test.py BRODOLAN_EXE WINDOW_DRIVER_EXE WINE_PREFIX_SH PREFIX OUTPUT_DIR"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from contrast import pixels  # noqa: E402
from wine_session import Game, fail, use_wine_display  # noqa: E402

game_exe, driver_exe, make_prefix, prefix, out = sys.argv[1:6]


def px(twips, dpi):
    return (twips * dpi + 720) // 1440


def span(left, top, width, height, dpi):
    """a control's rectangle on the screen, as WxH+X+Y, from its place in twips"""
    x, y = px(left, dpi), px(top, dpi)
    return px(left + width, dpi) - x, px(top + height, dpi) - y, x, y


def column(shot, rect, at, edge):
    """the colours of one column of a rectangle, `at` pixels from its left, inside its edge"""
    w, h, x, y = rect
    return set(pixels(shot, "1x%d+%d+%d" % (h - 2 * edge, x + at, y + edge)))


def glyph(shot, rect):
    """the width of the first box's white square, on its middle row"""
    w, h, x, y = rect
    row = pixels(shot, "%dx1+%d+%d" % (w, x, y + h // 2))
    white = [i for i, p in enumerate(row) if p == (255, 255, 255)]
    return white[-1] - white[0] + 1 if white else 0


os.environ["WINEPREFIX"] = prefix
os.environ["WINE_SCREEN"] = "1280x1024x24"
subprocess.run(["bash", make_prefix, prefix], check=True, stdout=subprocess.DEVNULL)
game = None
squares = {}
try:
    use_wine_display()
    for dpi in (96, 120, 144, 192):
        for key in (r"HKCU\Control Panel\Desktop", r"HKEY_CURRENT_CONFIG\Software\Fonts"):
            subprocess.run(["wine", "reg", "add", key, "/v", "LogPixels", "/t", "REG_DWORD", "/d", str(dpi), "/f"],
                           check=True, capture_output=True)
        subprocess.run(["wineserver", "-k"], check=True)  # a new server reads the DPI afresh
        subprocess.run(["wineserver", "-w"], check=True)
        game = Game(game_exe, driver_exe)
        view = game.view()
        wanted = [px(7305, dpi), px(6000, dpi)]
        if view["client"] != wanted:
            fail("at %d dpi the client area is %s, not %s" % (dpi, view["client"], wanted))
        time.sleep(0.5)
        shot = "%s/windows_%ddpi.png" % (out, dpi)
        subprocess.run(["import", "-window", game.window, shot], check=True)
        # each caption ends inside its control: the last column is the control's own colour alone
        controls = [("Полицай", span(480, 900, 2055, 300, dpi), 1), ("Дъщеря голяма", span(480, 2400, 2055, 300, dpi), 1),
                    ("Мести", span(2880, 720, 1575, 375, dpi), 3), ("Чисти", span(2880, 3000, 1575, 375, dpi), 3)]
        for name, rect, edge in controls:
            colours = column(shot, rect, rect[0] - edge, edge - 1)
            if len(colours) != 1:
                fail("at %d dpi the caption %s reaches its control's edge" % (dpi, name))
        squares[dpi] = glyph(shot, span(480, 600 + 300, 2055, 300, dpi))
        game.close()
        game = None
        print("%d dpi: client %d x %d, every caption inside its control, box square %d px"
              % (dpi, wanted[0], wanted[1], squares[dpi]))
    for dpi, size in squares.items():
        if size < squares[96] * dpi / 96 - 2:
            fail("at %d dpi the box's square is %d px, where 96 dpi's %d px would grow to %.0f"
                 % (dpi, size, squares[96], squares[96] * dpi / 96))
finally:
    if game:
        game.kill()
    subprocess.run(["bash", make_prefix, prefix, "stop"])
