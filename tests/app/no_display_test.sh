#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# With no graphical desktop, the game and the solver's --show say so plainly
# and end with status 1, rather than letting the toolkit abort.
# Usage: no_display_test.sh BRODOLAN BRODOLAN_SOLVE
set -euo pipefail
fail() { echo "FAIL: $*" >&2; exit 1; }
for command in "$1" "$2 --show"; do
    status=0
    # shellcheck disable=SC2086
    message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 20 $command 2>&1 >/dev/null) || status=$?
    [ "$status" -eq 1 ] || fail "'$command' with no display ends with status $status, not 1"
    grep -q 'needs a graphical desktop' <<<"$message" || fail "'$command' with no display says: $message"
done
echo "with no display, the game and brodolan-solve --show explain and end with status 1"
