# SPDX-License-Identifier: MIT
"""The scenario player must not pass what it should fail: a driver that lies
in one field at a time fails the random player, and a scenario that expects
the wrong thing fails the fixed scenarios; each exits non-zero with a line
that says so. An honest run passes.
Usage: player_test.py CORE_DRIVER"""
import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
core = sys.argv[1]
failed = passed = 0


def play(scenarios, driver, *options):
    with tempfile.NamedTemporaryFile("w", suffix=".scenarios", encoding="utf-8", delete=False) as file:
        file.write(scenarios)
    try:
        run = subprocess.run([sys.executable, os.path.join(here, "play_scenarios.py"), file.name, "test",
                              "--driver", driver, "--reference", core, *options],
                             capture_output=True, text=True, timeout=300)
    finally:
        os.unlink(file.name)
    return run.returncode, run.stdout


def check(what, ok, output):
    global failed, passed
    if ok:
        passed += 1
        print("ok       %s" % what)
    else:
        failed += 1
        print("FAILED   %s\n%s" % (what, output))


lying = "%s %s %s" % (sys.executable, os.path.join(here, "lying_driver.py"), core)
for field in ("ticks", "log", "move", "banks", "captions"):
    status, output = play("", "%s %s" % (lying, field), "--random", "1:60")
    mismatch = [line for line in output.splitlines() if line.startswith("MISMATCH")]
    check("a driver lying in its %s fails the random player" % field,
          status != 0 and mismatch and field in mismatch[0].rsplit(": ", 1)[1].split(", "), output)

wrong = """scenario: the boat leaves without an adult
4 5 M
= board PXFM..sS |> ....dD..
"""
status, output = play(wrong, core)
check("a scenario expecting the wrong thing fails", status != 0 and "FAILED   the boat leaves" in output, output)

status, output = play("scenario: the opening\n= move on\n= ticked none\n", core, "--random", "1:60")
check("an honest run passes", status == 0 and "2 passed, 0 failed" in output, output)

print("%d passed, %d failed" % (passed, failed))
sys.exit(1 if failed else 0)
