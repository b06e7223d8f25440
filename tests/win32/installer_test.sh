#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Builds the Windows installer, installs it silently under Wine, starts the
# installed game and closes it, then uninstalls it silently.
# Usage: installer_test.sh BUILD_DIR   (WINEPREFIX set, made by wine_prefix.sh)
set -euo pipefail
build=$1
export LC_ALL=C.UTF-8 DISPLAY=$(cat "$WINEPREFIX/display")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$work" && cpack -G NSIS --config "$build/CPackConfig.cmake" -B "$work" >/dev/null) || fail "cpack could not build the installer"
installer=$(ls "$work"/brodolan-*-windows-x64.exe)
drive_c=$WINEPREFIX/drive_c
wine "$installer" /S '/D=C:\Brodolan' </dev/null >/dev/null 2>&1 || fail "the silent install failed"
for file in brodolan.exe brodolan-solve.exe Uninstall.exe README.md LICENSE; do
    [ -f "$drive_c/Brodolan/$file" ] || fail "the installer left out $file"
done
entry=$(find "$drive_c" -path '*Start Menu*' -name 'Бродолан.lnk' | head -n 1)
[ -n "$entry" ] || fail "no Start-menu entry Бродолан"

wine 'C:\Brodolan\brodolan.exe' </dev/null >/dev/null 2>&1 &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Веслорид$' | head -n 1) || {
    kill "$game"
    fail "the installed game shows no window"
}
xdotool key --window "$window" alt+F4 2>/dev/null
status=0
wait "$game" || status=$?
[ "$status" -eq 0 ] || fail "the installed game ended with status $status"

wine 'C:\Brodolan\Uninstall.exe' /S </dev/null >/dev/null 2>&1 || fail "the silent uninstall failed"
for _ in $(seq 60); do  # the uninstaller runs on from a copy of itself
    [ -e "$drive_c/Brodolan/brodolan.exe" ] || break
    sleep 0.5
done
[ ! -e "$drive_c/Brodolan/brodolan.exe" ] || fail "the uninstaller left the game behind"
[ ! -e "$entry" ] || fail "the uninstaller left the Start-menu entry"
echo "Windows installer: installs silently, the game starts and closes, uninstalls silently"
