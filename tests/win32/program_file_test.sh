#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows programs as files: 64-bit PE programs that import only Windows'
# own DLLs; the game a GUI program, the solver a console one; each with the
# icon (every taskbar's size among its frames), the manifest that makes it
# DPI-aware and a version record of 1.00 that names it.
# Usage: program_file_test.sh BRODOLAN_EXE BRODOLAN_SOLVE_EXE
set -euo pipefail
game=$1 solver=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
system_dlls='^(KERNEL32|USER32|GDI32|msvcrt|ole32|ADVAPI32|SHELL32|COMCTL32)\.dll$'

for exe in "$game" "$solver"; do
    headers=$(x86_64-w64-mingw32-objdump -p "$exe")
    grep -q '^Magic.*020b' <<<"$headers" || fail "$exe is not a 64-bit PE program"
    while read -r dll; do
        [[ "$dll" =~ $system_dlls ]] || fail "$exe imports $dll, not a Windows system DLL"
    done < <(sed -n 's/^\s*DLL Name: //p' <<<"$headers")
done
grep -q 'Subsystem.*(Windows GUI)' <(x86_64-w64-mingw32-objdump -p "$game") || fail "the game is not a GUI program"
grep -q 'Subsystem.*(Windows CUI)' <(x86_64-w64-mingw32-objdump -p "$solver") || fail "the solver is not a console program"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for exe in "$game" "$solver"; do
    name=$(basename "$exe")
    resources=$(wrestool -l "$exe")
    grep -q 'type=group_icon' <<<"$resources" || fail "$name carries no icon"
    wrestool -x --type=group_icon --output="$work/$name.ico" "$exe"
    for size in 16 20 24 32 40 48 64 256; do
        icotool -l "$work/$name.ico" | grep -q -- "--width=$size " || fail "$name's icon has no $size px frame"
    done
    grep -q 'type=24 ' <<<"$resources" || fail "$name carries no manifest"
    wrestool -x --raw --type=24 "$exe" | grep -q 'PerMonitorV2' || fail "$name's manifest does not declare per-monitor DPI awareness"
    wrestool -x --raw --type=16 "$exe" | python3 -c '
import sys
record = sys.stdin.buffer.read()
def value(key):
    at = record.find(key.encode("utf-16-le") + b"\0\0")
    if at < 0:
        return None
    at += 2 * len(key) + 2
    at += -at % 4  # values start on a 32-bit boundary
    end = at
    while record[end:end + 2] != b"\0\0":
        end += 2
    return record[at:end].decode("utf-16-le")
for key, wanted in (("FileVersion", "1.00"), ("ProductVersion", "1.00"), ("OriginalFilename", sys.argv[1])):
    if value(key) != wanted:
        sys.exit("the version record says %s %r, not %r" % (key, value(key), wanted))
' "$name" || fail "$name's version record is wrong"
done
echo "Windows programs: 64-bit, system DLLs only, each with its icon, manifest and version 1.00"
