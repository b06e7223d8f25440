#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Makes a fresh Wine prefix for the Windows tests, with Times New Roman
# mapped to Liberation Serif (no Windows fonts are installed here), and starts
# the virtual X screen and the Wine server that every Windows test shares:
# Wine's desktop belongs to the screen it first met. The screen's name is left
# in PREFIX/display. "wine_prefix.sh PREFIX stop" ends both. WINE_SCREEN
# sets the screen's size (800x600x24 unless set).
# Usage: wine_prefix.sh PREFIX [stop]
set -euo pipefail
export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
stop() {
    wineserver -k 2>/dev/null || true
    [ -f "$WINEPREFIX/xvfb.pid" ] && kill "$(cat "$WINEPREFIX/xvfb.pid")" 2>/dev/null || true
}
if [ "${2:-}" = stop ]; then
    stop
    exit 0
fi
[ -d "$WINEPREFIX" ] && stop
rm -rf "$WINEPREFIX"
mkdir -p "$WINEPREFIX"

# Both outlive this script, away from the test runner's output.
setsid Xvfb -displayfd 3 -screen 0 "${WINE_SCREEN:-800x600x24}" -nolisten tcp 3>"$WINEPREFIX/display.fd" </dev/null >/dev/null 2>&1 &
echo $! >"$WINEPREFIX/xvfb.pid"
for _ in $(seq 100); do [ -s "$WINEPREFIX/display.fd" ] && break; sleep 0.1; done
[ -s "$WINEPREFIX/display.fd" ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
echo ":$(cat "$WINEPREFIX/display.fd")" >"$WINEPREFIX/display"
export DISPLAY=$(cat "$WINEPREFIX/display")
setsid wineserver -p </dev/null >/dev/null 2>&1
wineboot -i </dev/null >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v 'Times New Roman' /d 'Liberation Serif' /f \
    </dev/null >/dev/null 2>&1
echo "Wine prefix ready in $WINEPREFIX, on display $DISPLAY"
