# SPDX-License-Identifier: MIT
"""The Windows game under Wine on the tests' virtual screen, and the window
driver beside it: the pieces the Windows tests share."""
import json
import os
import subprocess
import sys


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def use_wine_display():
    """the virtual screen that the Wine prefix was made with"""
    with open(os.path.join(os.environ["WINEPREFIX"], "display")) as display:
        os.environ["DISPLAY"] = display.read().strip()
    os.environ["LC_ALL"] = "C.UTF-8"  # xdotool reads window titles in the locale's encoding


class Game:
    """brodolan.exe under Wine, found by its caption, and the window driver."""

    def __init__(self, game, driver, arguments=()):
        self.process = subprocess.Popen(["wine", game, *arguments], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        found = subprocess.run(["timeout", "60", "xdotool", "search", "--sync", "--onlyvisible", "--name", "^Веслорид$"],
                               capture_output=True, text=True)
        if found.returncode != 0:
            self.process.kill()
            fail("no visible window titled Веслорид")
        self.driver = self.process
        self.window = found.stdout.split()[0]
        self.driver = subprocess.Popen(["wine", driver], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                       stderr=subprocess.DEVNULL, encoding="utf-8")
        if self.driver.stdout.readline().strip() != "ready":
            self.kill()
            fail("the window driver did not find the window")

    def ask(self, command):
        self.driver.stdin.write(command + "\n")
        self.driver.stdin.flush()
        answer = self.driver.stdout.readline().strip()
        if answer.startswith("error"):
            fail("driver: %s: %s" % (command, answer))
        return answer

    def view(self):
        return json.loads(self.ask("view"))

    def play(self, events):
        """slot numbers tick, M presses Move, C presses Clear, all as BM_CLICK"""
        for event in events.split():
            if event == "M":
                self.ask("press 0")
            elif event == "C":
                self.ask("press 1")
            else:
                self.ask("tick " + event)
        return self.view()

    def kill(self):
        """ends whatever is still running, so that nothing outlives the test"""
        for process in (self.driver, self.process):
            if process.poll() is None:
                process.kill()
                process.wait()

    def close(self):
        """closes the window as its close box would; the program's exit status"""
        self.driver.stdin.close()
        self.driver.wait()
        subprocess.run(["xdotool", "key", "--window", self.window, "alt+F4"], check=True, stderr=subprocess.DEVNULL)
        try:
            return self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()
            fail("the program did not end when its window was closed")
