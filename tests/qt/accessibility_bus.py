# SPDX-License-Identifier: MIT
# Plays one crossing through the desktop's accessibility bus, as a screen
# reader would: each box ticked by its own Toggle action, Move by its Press
# action, and the result read back from the accessibility tree.
import sys
import time

import pyatspi


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, find, seconds=10):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = find()
        if found:
            return found
        time.sleep(0.1)
    fail("no " + what)


def program():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "brodolan":
            return app


def all_of(node, role):
    found = [node] if node.getRole() == role else []
    for child in node:
        found += all_of(child, role)
    return found


def act(node, action_name):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    if action_name not in names:
        fail("%s '%s' has no %s action, only %s" % (node.getRoleName(), node.name, action_name, names))
    actions.doAction(names.index(action_name))


app = wait_for("program named brodolan on the bus", program)
window = wait_for("window titled Веслорид", lambda: [w for w in app if w.name == "Веслорид"])[0]
banks = {panel.name: panel for panel in all_of(window, pyatspi.ROLE_PANEL)}
if set(banks) != {"Ляв бряг", "Десен бряг"}:
    fail("the banks are named %s" % sorted(banks))


def captions(bank):
    return [box.name for box in all_of(banks[bank], pyatspi.ROLE_CHECK_BOX)]


left = {box.name: box for box in all_of(banks["Ляв бряг"], pyatspi.ROLE_CHECK_BOX)}
for name in ("Баща", "Син нисък"):
    act(left[name], "Toggle")
act(left["Майка"], "Toggle")  # a third person: the boat seats two


def ticked():
    window.clearCache()
    return [box.name for box in all_of(banks["Ляв бряг"], pyatspi.ROLE_CHECK_BOX)
            if box.getState().contains(pyatspi.STATE_CHECKED)]


time.sleep(0.5)
if ticked() != ["Баща", "Син нисък"]:
    fail("ticked on the left: %s" % ticked())
move = [b for b in all_of(window, pyatspi.ROLE_PUSH_BUTTON) if b.name == "Мести"][0]
act(move, "Press")

right = wait_for("crossing", lambda: captions("Десен бряг")[2] == "Баща" and captions("Десен бряг"))
expected = ["Празно място"] * 8
expected[2], expected[6] = "Баща", "Син нисък"
if right != expected:
    fail("the right bank reads %s" % right)
if captions("Ляв бряг")[2] != "Празно място":
    fail("the father's place on the left reads %s" % captions("Ляв бряг")[2])
log = [t for t in all_of(window, pyatspi.ROLE_TEXT) if t.name == "Дневник на прекосяванията"]
if not log:
    fail("no text named Дневник на прекосяванията")
text = log[0].queryText().getText(0, -1)
if text.strip() != "1 Баща Син нисък":
    fail("the log reads %r" % text)
print("accessibility bus: ticked by Toggle, crossed by Press, read back")
