#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What brodolan-solve prints, and how it refuses what it does not understand.
# Usage: solve_cli_test.sh [wine] BRODOLAN_SOLVE
# Under wine the Windows program's CR LF line ends are read as LF.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
if [ "$1" = wine ]; then
    program=$2
    solve() { wine "$program" "$@" | tr -d '\r'; return "${PIPESTATUS[0]}"; }
else
    program=$1
    solve() { "$program" "$@"; }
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

for bad in --bogus extra --pace=abc --pace=-5 --pace=60001 --pace= "--all --nope" -x; do
    status=0
    # shellcheck disable=SC2086
    solve $bad >"$work/bad.out" 2>"$work/bad.err" || status=$?
    [ "$status" -eq 2 ] || fail "'$bad' exits with $status, not 2"
    [ -s "$work/bad.out" ] && fail "'$bad' printed a result"
    grep -q 'brodolan-solve: ' "$work/bad.err" && grep -q '^Употреба:' "$work/bad.err" || fail "'$bad' gave no message and usage"
done
echo "brodolan-solve prints the shortest crossing and refuses bad arguments"
