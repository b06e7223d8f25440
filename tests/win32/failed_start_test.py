# SPDX-License-Identifier: MIT
"""A start that fails, as where Windows cannot make the game's window: the
game says so in a message box, and once that is closed it ends with a
non-zero status, leaving no process behind.
Usage: failed_start_test.py FAILING_GAME_EXE"""
import os
import subprocess
import sys

from wine_session import fail, use_wine_display

game = sys.argv[1]
use_wine_display()
process = subprocess.Popen(["wine", game], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
try:
    found = subprocess.run(["timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Бродолан$"],
                           capture_output=True, text=True)
    if found.returncode != 0:
        fail("no message box titled Бродолан")
    subprocess.run(["xdotool", "key", "--window", found.stdout.split()[0], "Return"], check=True)
    try:
        status = process.wait(timeout=30)
    except subprocess.TimeoutExpired:
        fail("the game did not end when its message was closed")
    if status == 0:
        fail("a failed start ended with status 0")
    left = [pid for pid in subprocess.run(["pgrep", "-f", os.path.basename(game)], capture_output=True,
                                          text=True).stdout.split() if int(pid) != os.getpid()]
    if left:
        fail("processes are left behind: %s" % " ".join(left))
    print("a failed start is said in a message box and ends with status %d" % status)
finally:
    if process.poll() is None:
        process.kill()
