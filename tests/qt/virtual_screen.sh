# SPDX-License-Identifier: MIT
# Sourced by the tests that need a real X screen: makes a private folder
# $work, starts Xvfb on a free display and exports it as DISPLAY, with
# XDG_RUNTIME_DIR in $work. On exit the program in $game (if any) and the
# screen are ended and $work removed. fail MESSAGE reports and exits.
work=$(mktemp -d)
chmod 700 "$work"
fail() { echo "FAIL: $*" >&2; exit 1; }
cleanup() {
    [ -n "${game:-}" ] && kill "$game" 2>/dev/null || true
    [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work"
