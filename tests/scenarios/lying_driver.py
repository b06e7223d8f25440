# SPDX-License-Identifier: MIT
"""A driver that lies: it passes every command to a real driver and answers
as it does, but its view gets one field wrong, the way a broken front-end
would show it. For testing the scenario player itself.
Usage: lying_driver.py DRIVER FIELD   (FIELD: ticks, log, move, banks, captions)"""
import json
import subprocess
import sys

driver, field = sys.argv[1:3]
real = subprocess.Popen([driver], stdin=subprocess.PIPE, stdout=subprocess.PIPE, encoding="utf-8")
LIES = {
    "ticks": lambda view: view["ticks"].__setitem__(0, not view["ticks"][0]),
    "log": lambda view: view.__setitem__("log", view["log"] + "!"),
    "move": lambda view: view.__setitem__("move", not view["move"]),
    "banks": lambda view: view.__setitem__("banks", view["banks"][::-1]),
    "captions": lambda view: view["captions"].__setitem__(15, "Полицай"),
}
for line in sys.stdin:
    real.stdin.write(line)
    real.stdin.flush()
    answer = real.stdout.readline()
    if line.strip() == "view":
        view = json.loads(answer)
        LIES[field](view)
        answer = json.dumps(view, ensure_ascii=False) + "\n"
    sys.stdout.write(answer)
    sys.stdout.flush()
