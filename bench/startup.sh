#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of the game against a bare Qt window of the same size, on a virtual
# X screen: the time from launch until the window is mapped, and the peak
# resident memory at that moment. The two programs take turns.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
export LC_ALL=C.UTF-8  # xdotool reads window titles in the locale's encoding
build=$(realpath "${1:-build}") runs=${2:-15}
work=$(mktemp -d)
trap 'kill "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")" XDG_RUNTIME_DIR="$work"

probe() { "$build/bench/startup_probe" "Веслорид" "$@"; }
probe "$build/app/brodolan" >/dev/null  # warm the file cache for all three
probe "$build/bench/bare_window" >/dev/null
for _ in $(seq "$runs"); do
    probe "$build/app/brodolan" >>"$work/game"
    probe "$build/bench/bare_window" >>"$work/bare"
    probe "$build/bench/bare_window" --text >>"$work/text"
done

median() { cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
row() { printf '  %-22s %7.1f ms %8d KiB\n' "$1" "$(median "$2" 1)" "$(median "$2" 2)"; }
ratio() { awk -v a="$(median "$2" 1)" -v b="$(median "$3" 1)" -v c="$(median "$2" 2)" -v d="$(median "$3" 2)" \
              -v name="$1" 'BEGIN { printf "  %-22s %7.2f x  %8.2f x\n", name, a / b, c / d }'; }

printf 'Start-up until the window is mapped, and peak resident memory then; medians of %d runs:\n' "$runs"
row "game" "$work/game"
row "bare window" "$work/bare"
row "window with one line" "$work/text"
ratio "game / bare window" "$work/game" "$work/bare"
ratio "game / one line" "$work/game" "$work/text"
