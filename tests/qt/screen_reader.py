# SPDX-License-Identifier: MIT
"""Plays each shared scenario that has "= heard" checks on the real game by
the keyboard alone, as a blind player would, while Orca runs; each check
waits for Orca to say the news ("= heard nothing": that it says no
notification). The crossing logic itself (the core driver) keeps the record
from which the keys are worked out: Tab moves along the controls that take
input, Space ticks a box or presses a button, Enter presses Move.

Usage: screen_reader.py PROGRAM CORE_DRIVER SCENARIOS ORCA_LOG"""
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scenarios"))
from play_scenarios import Driver, parse  # noqa: E402

TITLE = "^Веслорид$"
NOTIFICATION = "notification "


class Reader:
    """what Orca has said, from its debug log"""

    def __init__(self, path):
        self.path = path

    def size(self):
        return os.path.getsize(self.path) if os.path.exists(self.path) else 0

    def said_since(self, offset):
        with open(self.path, "rb") as log:
            log.seek(offset)
            text = log.read().decode("utf-8", "replace")
        return [line.split("SPEECH OUTPUT: ", 1)[1] for line in text.splitlines() if "SPEECH OUTPUT: " in line]

    def wait_quiet(self, quiet=0.8, limit=20):
        """until the log has stopped growing for `quiet` seconds"""
        deadline, last, since = time.monotonic() + limit, -1, time.monotonic()
        while time.monotonic() < deadline:
            size = self.size()
            if size != last:
                last, since = size, time.monotonic()
            elif time.monotonic() - since >= quiet:
                return
            time.sleep(0.1)

    def wait_for(self, offset, text, limit=45):
        """the first utterance since `offset` that holds `text`, waited for; None if none comes"""
        deadline = time.monotonic() + limit
        while time.monotonic() < deadline:
            for said in self.said_since(offset):
                if text in said:
                    return said
            time.sleep(0.1)
        return None


def chain(view):
    """the controls Tab visits, in order: the log, Clear, the boat's bank, Move"""
    controls = ["Text1_0", "Command1_1"]
    for bank in (0, 1):
        if view["banks"][bank]:
            controls += ["Check1_%d" % slot for slot in range(8 * bank, 8 * bank + 8)]
    return controls + (["Command1_0"] if view["move"] else [])


class Keyboard:
    """the player's keys, worked out from the record kept by the core driver"""

    def __init__(self, record):
        self.record, self.focus, self.keys = record, "Text1_0", []

    def tab_to(self, target):
        controls = chain(self.record.view())
        if target not in controls:
            return False
        self.keys += ["Tab"] * ((controls.index(target) - controls.index(self.focus)) % len(controls))
        self.focus = target
        return True

    def after_press(self, index):
        self.record.ask("press %d" % index)
        if self.focus not in chain(self.record.view()):
            self.focus = "Text1_0"  # Move turned off under the focus: the log takes it

    def event(self, event):
        """the keys for one scenario event; False where the keyboard cannot play it"""
        if event == "Tab":
            controls = chain(self.record.view())
            self.focus = controls[(controls.index(self.focus) + 1) % len(controls)]
            self.keys.append("Tab")
        elif event in ("Space", "Enter"):
            self.keys.append("space" if event == "Space" else "Return")
            if self.focus.startswith("Command1_"):
                self.after_press(int(self.focus[-1]))
            elif event == "Space" and self.focus.startswith("Check1_"):
                self.record.ask("tick " + self.focus[len("Check1_"):])
        elif event in ("M", "C"):
            index = "MC".index(event)
            if not self.tab_to("Command1_%d" % index):
                return False
            self.keys.append("Return" if index == 0 else "space")
            self.after_press(index)
        else:
            if not self.tab_to("Check1_" + event):
                return False
            self.keys.append("space")
            self.record.ask("tick " + event)
        return True


def play(program, record, reader, steps, heard):
    """None when every heard check holds, else what went wrong; what Orca said for each check goes to `heard`"""
    record.reset()
    game = subprocess.Popen([program], env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        start = reader.size()
        subprocess.run(["xdotool", "search", "--sync", "--name", TITLE, "windowfocus", "--sync"],
                       check=True, timeout=30, stdout=subprocess.DEVNULL)
        if not reader.wait_for(start, "Дневник на прекосяванията"):
            return "Orca did not speak the log's name when the window opened"
        reader.wait_quiet()
        keyboard = Keyboard(record)
        offset = reader.size()
        for step in steps:
            if step[1] == "events":
                keyboard.keys = []
                for event in step[2]:
                    if not keyboard.event(event):
                        return "skipped"
                offset = reader.size()
                subprocess.run(["xdotool", "key", "--delay", "60"] + keyboard.keys, check=True)
                reader.wait_quiet()
            elif step[2] == "heard":
                number, wanted = step[0], step[3]
                if wanted == "nothing":
                    notes = [said for said in reader.said_since(offset) if said.startswith("'" + NOTIFICATION)]
                    if notes:
                        return "line %d: Orca said %s, where nothing was to be told" % (number, notes[0])
                    continue
                said = reader.wait_for(offset, wanted.strip('"'))
                if not said:
                    return "line %d: Orca did not say %s; it said: %s" % (
                        number, wanted, " | ".join(reader.said_since(offset)) or "nothing")
                heard.append(said.split("{")[0].strip())
        return None
    finally:
        game.terminate()
        game.wait(timeout=10)


def main():
    program, core_driver, scenarios, orca_log = sys.argv[1:5]
    reader = Reader(orca_log)
    deadline = time.monotonic() + 60
    while not (os.path.exists(orca_log) and b"ORCA: Launching version" in open(orca_log, "rb").read()):
        if time.monotonic() > deadline:
            print("FAIL: Orca did not start")
            return 1
        time.sleep(0.2)
    time.sleep(3)  # Orca settles before the first program appears
    record = Driver(core_driver)
    passed = failed = 0
    for name, steps in parse(scenarios):
        if not any(step[1] == "check" and step[2] == "heard" for step in steps):
            continue
        heard = []
        result = play(program, record, reader, steps, heard)
        if result is None:
            passed += 1
            print("ok       %s" % name)
            for said in heard:
                print("         Orca said %s" % said)
        elif result == "skipped":
            print("skipped  %s: the keyboard cannot reach a box on the bank without the boat" % name)
        else:
            failed += 1
            print("FAILED   %s: %s" % (name, result))
    record.close()
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed or not passed else 0


if __name__ == "__main__":
    sys.exit(main())
