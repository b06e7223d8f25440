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
    box = found.stdout.split()[0]
    status = None
    for _ in range(30):  # Return until the box takes it: it may show before its button has the focus
        subprocess.run(["xdotool", "key", "--window", box, "Return"], stderr=subprocess.DEVNULL)
        try:
            status = process.wait(timeout=1)
            break
        except subprocess.TimeoutExpired:
            pass
    if status is None:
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
