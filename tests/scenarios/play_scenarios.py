# SPDX-License-Identifier: MIT
"""Plays the shared scenarios on one front-end, then a random player that
compares the front-end's screen with the crossing logic's record after every
event and, on a difference, prints the shortest list of events it can find
that shows it, as a scenario ready to paste in.

Usage: play_scenarios.py SCENARIOS FRONT_END --driver CMD --reference CMD [--random SEEDS:EVENTS]

CMD is a driver's command line: a program that takes one command a line
(reset, tick SLOT, press INDEX, key tab|space|enter, view) and answers one
line; the view includes what a screen reader was told during the last event. "wine-game GAME_EXE DRIVER_EXE" plays the Windows game under Wine."""
import argparse
import json
import os
import random
import shlex
import subprocess
import sys

NAMES = ["Полицай", "Затворник", "Баща", "Майка", "Дъщеря малка", "Дъщеря голяма", "Син нисък", "Син висок"]
LETTERS = "PXFMdDsS"
KEYS = {"Tab": "tab", "Space": "space", "Enter": "enter"}
COMPARED = ("captions", "ticks", "banks", "move", "log")


class Driver:
    """a driver program behind the line protocol"""

    def __init__(self, command):
        self.process = subprocess.Popen(shlex.split(command), stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, encoding="utf-8")

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().strip()
        if not answer or answer.startswith("error"):
            raise RuntimeError("driver: %s: %r" % (command, answer))
        return answer

    def reset(self):
        self.ask("reset")

    def view(self):
        view = json.loads(self.ask("view"))
        view["log"] = view["log"].replace("\r\n", "\n")
        return view

    def event(self, event):
        """plays one event; False where this front-end cannot"""
        if event in KEYS:
            command = "key " + KEYS[event]
        elif event in ("M", "C"):
            command = "press %d" % "MC".index(event)
        else:
            command = "tick " + event
        return self.ask(command) != "unsupported"

    def close(self):
        self.process.stdin.close()
        self.process.wait(timeout=30)


class WineGame(Driver):
    """the Windows game and its window driver under Wine; reset starts the game anew"""

    def __init__(self, game, driver):
        sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "win32"))
        import wine_session
        wine_session.use_wine_display()
        self.start = lambda: wine_session.Game(game, driver)
        self.game = self.start()

    def ask(self, command):
        return self.game.ask(command)

    def reset(self):
        self.game.kill()
        self.game = self.start()

    def close(self):
        self.game.kill()


def open_driver(command):
    words = shlex.split(command)
    return WineGame(words[1], words[2]) if words[0] == "wine-game" else Driver(command)


def parse(path):
    """[(name, [(line number, "events", [events]) or (line number, "check", kind, value)])]"""
    scenarios = []
    with open(path, encoding="utf-8") as lines:
        for number, line in enumerate(lines, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            if line.startswith("scenario:"):
                scenarios.append((line[len("scenario:"):].strip(), []))
            elif line.startswith("="):
                kind, _, value = line[1:].strip().partition(" ")
                scenarios[-1][1].append((number, "check", kind, value))
            else:
                scenarios[-1][1].append((number, "events", line.split()))
    return scenarios


def board(view):
    letters = ""
    for slot, caption in enumerate(view["captions"]):
        if slot == 8:
            letters += {(True, False): " <| ", (False, True): " |> "}.get(tuple(view["banks"]), " ?? ")
        letters += "." if caption == "" else LETTERS[slot % 8] if caption == NAMES[slot % 8] else "?"
    return letters


def ticked(view):
    return " ".join(str(slot) for slot, tick in enumerate(view["ticks"]) if tick) or "none"


def shown(view, kind, rules):
    """what the view shows for a check of `kind`, written as the check writes it"""
    if kind == "board":
        return board(view)
    if kind == "ticked":
        return ticked(view)
    if kind == "move":
        return "on" if view["move"] else "off"
    if kind == "log":
        return "rules" if view["log"] == rules else json.dumps(view["log"], ensure_ascii=False)
    if kind == "focus":
        return view["focus"]
    if kind == "heard":
        return json.dumps(view["heard"], ensure_ascii=False) if view["heard"] else "nothing"
    raise ValueError("unknown check " + kind)


def play_scenario(driver, steps, rules):
    """None when every check holds; else the first failure; ("skipped", line) when a step cannot be played"""
    driver.reset()
    for step in steps:
        if step[1] == "events":
            for event in step[2]:
                if not driver.event(event):
                    return ("skipped", step[0], event)
        else:
            number, _, kind, wanted = step
            got = shown(driver.view(), kind, rules)
            if got != wanted:
                return ("failed", number, "%s: %s, not %s" % (kind, got, wanted))
    return None


def key_meaning(focus, key):
    """what a key means to the record, given the control with the focus"""
    name, _, index = focus.partition("_")
    if key == "Space" and name == "Check1":
        return index
    if key in ("Space", "Enter") and name == "Command1":
        return "MC"[int(index)]
    return None


def replay(front, reference, events):
    """plays `events` on both from the start; the number of events after which they first differ, or None"""
    front.reset()
    reference.reset()
    for count, event in enumerate(events, 1):
        meaning = key_meaning(front.view()["focus"], event) if event in KEYS else event
        front.event(event)
        if meaning is not None:
            reference.event(meaning)
        if differs(front.view(), reference.view()):
            return count
    return None


def differs(a, b):
    return [key for key in COMPARED if a[key] != b[key]]


def shrink(front, reference, events, budget):
    """a shorter list of events that still shows a difference"""
    n = 2
    while len(events) >= 2 and budget > 0:
        chunk = -(-len(events) // n)
        for start in range(0, len(events), chunk):
            candidate = events[:start] + events[start + chunk:]
            budget -= 1
            found = replay(front, reference, candidate)
            if found:
                events, n = candidate[:found], max(n - 1, 2)
                break
            if budget <= 0:
                break
        else:
            if n >= len(events):
                break
            n = min(len(events), 2 * n)
    return events


def random_player(front, reference, front_end, seed, count, keys, budget, rules):
    """True when the screen matched the record after every event"""
    rng = random.Random(seed)
    events = []
    front.reset()
    reference.reset()
    for _ in range(count):
        roll = rng.random()
        if keys and roll < 0.25:
            event = rng.choice(list(KEYS))
        elif roll < 0.8:
            event = str(rng.randrange(16))
        else:
            event = "M" if roll < 0.95 else "C"
        meaning = key_meaning(front.view()["focus"], event) if event in KEYS else event
        front.event(event)
        if meaning is not None:
            reference.event(meaning)
        events.append(event)
        front_view, record = front.view(), reference.view()
        different = differs(front_view, record)
        if different:
            print("MISMATCH on %s, seed %d, after %d events: %s" % (front_end, seed, len(events), ", ".join(different)))
            shortest = shrink(front, reference, events, budget)
            replay(front, reference, shortest)
            record, front_view = reference.view(), front.view()
            print("The shortest list found, %d events, as a scenario (the checks say what the record holds):" % len(shortest))
            print("scenario: found by the random player on %s, seed %d" % (front_end, seed))
            print(" ".join(shortest))
            for kind in ("board", "ticked", "move", "log"):
                wanted, got = shown(record, kind, rules), shown(front_view, kind, rules)
                print("= %s %s%s" % (kind, wanted, "" if wanted == got else "    # %s shows: %s" % (front_end, got)))
            return False, len(events)
    return True, len(events)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("scenarios")
    parser.add_argument("front_end")
    parser.add_argument("--driver", required=True)
    parser.add_argument("--reference", required=True)
    parser.add_argument("--random", default="", help="SEED,SEED...:EVENTS")
    parser.add_argument("--shrink-budget", type=int, default=150)
    options = parser.parse_args()

    front, reference = open_driver(options.driver), open_driver(options.reference)
    passed = failed = 0
    try:
        reference.reset()
        rules = reference.view()["log"]
        keys = front.event("Tab")  # does this front-end have a keyboard?
        for name, steps in parse(options.scenarios):
            result = play_scenario(front, steps, rules)
            if result is None:
                passed += 1
                print("ok       %s" % name)
            elif result[0] == "skipped":
                print("skipped  %s: from line %d on (%s cannot play %s)" % (name, result[1], options.front_end, result[2]))
            else:
                failed += 1
                print("FAILED   %s: line %d: %s" % (name, result[1], result[2]))
        if options.random:
            seeds, _, count = options.random.partition(":")
            compared = 0
            for seed in (int(s) for s in seeds.split(",")):
                ok, played = random_player(front, reference, options.front_end, seed, int(count), keys,
                                           options.shrink_budget, rules)
                compared += played
                passed, failed = passed + ok, failed + (not ok)
            print("random player on %s: %d events compared with the record" % (options.front_end, compared))
    finally:
        front.close()
        reference.close()
    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
