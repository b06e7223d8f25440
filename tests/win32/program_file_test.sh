#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The Windows programs as files: 64-bit PE programs that import only Windows'
# own DLLs; the game a GUI program with its icon and a version record of 1.00.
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

resources=$(wrestool -l "$game")
grep -q 'type=group_icon' <<<"$resources" || fail "the game carries no icon"
grep -q 'type=24 ' <<<"$resources" || fail "the game carries no manifest"
wrestool -x --raw --type=24 "$game" | grep -q 'PerMonitorV2' || fail "the manifest does not declare per-monitor DPI awareness"
wrestool -x --raw --type=16 "$game" | python3 -c '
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
for key in ("FileVersion", "ProductVersion"):
    if value(key) != "1.00":
        sys.exit("the version record says %s %r" % (key, value(key)))
' || fail "the version record is not 1.00"
echo "Windows programs: 64-bit, system DLLs only, icon, manifest and version 1.00"
