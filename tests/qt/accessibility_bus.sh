#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real program on a virtual X screen with the desktop's
# accessibility bus and plays one crossing through it.
# Usage: accessibility_bus.sh PROGRAM
set -euo pipefail
export LC_ALL=C.UTF-8
program=$1 here=$(dirname "$0")
source "$(dirname "$0")/virtual_screen.sh"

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
