#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What brodolan-solve prints, and how it refuses what it does not understand.
# Usage: solve_cli_test.sh [wine] BRODOLAN_SOLVE
# Under wine the Windows program's CR LF line ends are read as LF, and --all
# is written into a real console too.
set -euo pipefail
export LC_ALL=C.UTF-8  # the arguments' Cyrillic reaches Wine as UTF-8
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
if [ "$1" = wine ]; then
    program=$2
    solve() { wine "$program" "$@" | tr -d '\r'; return "${PIPESTATUS[0]}"; }
    run() { wine "$program" "$@"; }
else
    program=$1
    solve() { "$program" "$@"; }
    run() { "$program" "$@"; }
fi

solve >"$work/out"
grep -q $'\r' "$work/out" && fail "CR in the output"
head -n 1 "$work/out" | grep -qx 'Най-малко прекосявания: 13' || fail "no minimum: $(head -n 1 "$work/out")"
[ "$(grep -cE '^[0-9]+ .* $' "$work/out")" -eq 13 ] || fail "the solution is not 13 crossing lines"
grep -qx '5 Полицай Затворник ' "$work/out" || fail "the policeman and the prisoner never cross together"
grep -qx 'Най-кратки решения: 624' "$work/out" || fail "wrong number of shortest solutions"
grep -qx 'Безопасни положения, достижими от началото: 166' "$work/out" || fail "wrong number of positions"

solve --all >"$work/all"
[ "$(grep -c '^Решение [0-9]*:$' "$work/all")" -eq 624 ] || fail "--all does not list 624 solutions"
[ "$(grep -cE '^13 .* $' "$work/all")" -eq 625 ] || fail "--all solutions are not all 13 crossings long"
[ "$(grep -m1 '^Решение ' "$work/all")" = "Решение 1:" ] || fail "--all does not number from 1"
[ "$(grep '^Решение ' "$work/all" | tail -n 1)" = "Решение 624:" ] || fail "--all does not end at 624"

[ "$(solve --version)" = "1.00" ] || fail "--version"
solve --help | grep -q -- '--show' || fail "--help does not explain --show"

if [ "$1" = wine ]; then
    # a console on a pseudo-terminal: the program writes with WriteConsoleW
    script -qec "wine '$program' --all" /dev/null >"$work/console"
    [ "$(grep -c 'Решение [0-9]*:' "$work/console")" -eq 624 ] || fail "--all into a console does not show 624 solutions"
fi

for good in --pace=0 --pace=60000 "--all --pace=1"; do
    # shellcheck disable=SC2086
    solve $good >/dev/null || fail "'$good' is refused"
done
status=0
run >&- 2>/dev/null || status=$?
[ "$status" -eq 1 ] || fail "with nowhere to print, the solver exits with $status, not 1"

solve --пауза >/dev/null 2>"$work/cyrillic.err" && fail "--пауза is taken"
grep -q '„--пауза“' "$work/cyrillic.err" || fail "the message does not quote --пауза intact: $(head -n 1 "$work/cyrillic.err")"

for bad in --bogus extra --pace=abc --pace=-5 --pace=60001 --pace= "--all --nope" -x; do
    status=0
    # shellcheck disable=SC2086
    solve $bad >"$work/bad.out" 2>"$work/bad.err" || status=$?
    [ "$status" -eq 2 ] || fail "'$bad' exits with $status, not 2"
    [ -s "$work/bad.out" ] && fail "'$bad' printed a result"
    grep -q 'brodolan-solve: ' "$work/bad.err" && grep -q '^Употреба:' "$work/bad.err" || fail "'$bad' gave no message and usage"
done
echo "brodolan-solve prints the shortest crossing and refuses bad arguments"
