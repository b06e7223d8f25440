#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real program on a virtual X screen with the desktop's
# accessibility bus and plays one crossing through it.
# Usage: accessibility_bus.sh PROGRAM
set -euo pipefail
export LC_ALL=C.UTF-8
program=$1 here=$(dirname "$0")
work=$(mktemp -d)
chmod 700 "$work"
cleanup() {
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work"

# One D-Bus session for the bus, the program and the reader; all end with it.
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" &
    game=$!
    status=0
    timeout 60 /usr/bin/python3 "$2" || status=$?
    kill "$game" %1 2>/dev/null
    exit $status
' bus "$program" "$here/accessibility_bus.py" 2>"$work/session.log" || {
    cat "$work/session.log" >&2
    exit 1
}
