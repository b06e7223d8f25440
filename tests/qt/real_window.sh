#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Starts the real program on a virtual X screen, checks its window, its
# colours and one crossing made with the mouse, then closes it.
# Usage: real_window.sh PROGRAM CLOSE_WINDOW OUTPUT_DIR
set -euo pipefail
export LC_ALL=C.UTF-8  # xdotool reads window titles in the locale's encoding
program=$1 close_window=$2 out=$3
source "$(dirname "$0")/virtual_screen.sh"

"$program" 2>"$work/game.log" &
game=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Веслорид$' | head -n 1) \
    || fail "no visible window titled Веслорид"
title=$(xdotool getwindowname "$window")
[ "$title" = "Веслорид" ] || fail "the window is titled '$title', not 'Веслорид'"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$WIDTH x $HEIGHT" = "487 x 400" ] || fail "window is $WIDTH x $HEIGHT, not 487 x 400"

shot() { sleep 0.5; import -window "$window" "$out/$1.png"; }
colour() { convert "$out/$1.png" -format "%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]" -crop "1x1+$2+$3" info:; }
expect_colour() {
    local got
    got=$(colour "$1" "$3" "$4")
    [ "$got" = "$5" ] || fail "$2 at $3,$4 is $got, not $5"
}
# how many pixels differ between two screenshots inside a rectangle WxH+X+Y
changed() {
    convert "$out/$1.png" -crop "$3" +repage "$work/a.png"
    convert "$out/$2.png" -crop "$3" +repage "$work/b.png"
    compare -metric AE "$work/a.png" "$work/b.png" null: 2>&1 || true
}

shot real_window_start
expect_colour real_window_start "window background" 5 30 "192,192,255"
expect_colour real_window_start "title" 45 5 "255,192,128"
expect_colour real_window_start "left bank" 28 150 "128,255,128"
expect_colour real_window_start "right bank" 316 150 "128,255,255"
expect_colour real_window_start "left person box" 160 70 "0,192,0"
expect_colour real_window_start "right person box" 448 70 "0,192,192"
expect_colour real_window_start "Move" 196 60 "0,255,0"
expect_colour real_window_start "Clear" 196 212 "255,0,0"

# The mother (fourth box) and the elder daughter (sixth) cross.
xdotool mousemove --window "$window" 80 130 click 1
xdotool mousemove --window "$window" 80 170 click 1
xdotool mousemove --window "$window" 244 60 click 1
shot real_window_crossed
for region in "137x20+32+120:mother left" "137x20+32+160:daughter left" \
              "137x20+320+120:mother right" "137x20+320+160:daughter right" "455x135+17+257:log"; do
    [ "$(changed real_window_start real_window_crossed "${region%%:*}")" -gt 0 ] || fail "${region#*:} did not change"
done
# the bank without the boat still shows its names plainly: contrast 4.5:1 at least
python3 "$(dirname "$0")/../contrast.py" "$out/real_window_crossed.png" 110x18+50+62 4.5 >"$work/contrast" \
    || fail "the policeman's name on the bank without the boat has a contrast of $(cat "$work/contrast")"
for region in "393x25+40+0:title" "105x25+192+200:Clear"; do
    [ "$(changed real_window_start real_window_crossed "${region%%:*}")" -eq 0 ] || fail "${region#*:} changed"
done

# The focus shows on an empty box too: from Move past the log and Clear to
# the policeman's empty place on the right, beside the box where no caption is.
xdotool key --window "$window" Tab Tab Tab
shot real_window_focus
[ "$(changed real_window_crossed real_window_focus 100x20+345+60)" -gt 0 ] \
    || fail "no focus is drawn on the empty box"

python3 "$close_window" "$window"
status=0
timeout 10 tail --pid="$game" -f /dev/null || fail "the program did not end when its window was closed"
wait "$game" || status=$?
game=
[ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/game.log")"
echo "real window: opened, drawn in its colours, crossed by mouse, closed"
