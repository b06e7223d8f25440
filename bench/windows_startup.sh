#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the Windows game under Wine against a bare Win32 window of the
# same size: the time from launch until the window is mapped on a virtual X
# screen, in a fresh Wine prefix. The two programs take turns. Also prints
# the game's size and the DLLs it imports.
# Usage: bench/windows_startup.sh LINUX_BUILD_DIR WINDOWS_BUILD_DIR [RUNS]
set -euo pipefail
export LC_ALL=C.UTF-8
linux=$(realpath "$1") windows=$(realpath "$2") runs=${3:-15}
export WINEPREFIX=$(mktemp -d) WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
trap 'bash "$(dirname "$0")/../tests/win32/wine_prefix.sh" "$WINEPREFIX" stop; rm -rf "$WINEPREFIX"' EXIT
bash "$(dirname "$0")/../tests/win32/wine_prefix.sh" "$WINEPREFIX" >/dev/null
export DISPLAY=$(cat "$WINEPREFIX/display")

game=$windows/win32/brodolan.exe bare=$windows/bench/bare_window_win32.exe
probe() { "$linux/bench/startup_probe" "Веслорид" "$(command -v wine)" "$1" | cut -d' ' -f1; }
probe "$game" >/dev/null  # warm Wine and the file cache
probe "$bare" >/dev/null
for _ in $(seq "$runs"); do
    probe "$game" >>"$WINEPREFIX/game"
    probe "$bare" >>"$WINEPREFIX/bare"
done
median() { sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
printf 'brodolan.exe: %d bytes, imports %s\n' "$(stat -c %s "$game")" \
    "$(x86_64-w64-mingw32-objdump -p "$game" | sed -n 's/^\s*DLL Name: //p' | sort | paste -sd ' ')"
printf 'Start-up under Wine until the window is mapped; medians of %d runs:\n' "$runs"
printf '  %-22s %7.1f ms\n' "game" "$(median "$WINEPREFIX/game")" "bare Win32 window" "$(median "$WINEPREFIX/bare")"
awk -v a="$(median "$WINEPREFIX/game")" -v b="$(median "$WINEPREFIX/bare")" \
    'BEGIN { printf "  %-22s %7.2f x\n", "game / bare window", a / b }'
