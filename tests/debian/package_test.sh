#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Checks the source and binary packages that scripts/debian built: lintian,
# pedantic, on both through the .changes; what the binary package holds and
# depends on; then the package's autopkgtests, run by autopkgtest itself on
# this machine (the null testbed), which installs the .deb and its test
# dependencies with apt and so needs root or sudo. A package that was not
# installed before is removed again afterwards.
# Usage: package_test.sh DIR (where the .changes, .dsc and .deb are)
set -euo pipefail
dir=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
changes=$(ls "$dir"/*.changes)
deb=$(ls "$dir"/brodolan_*_amd64.deb)
dsc=$(ls "$dir"/*.dsc)
log=$(mktemp)
trap 'rm -f "$log"' EXIT

report=$(lintian --pedantic --display-info "$changes" 2>&1 | grep -v 'root privileges' || true)
printf 'lintian --pedantic: %s\n' "${report:-(nothing to report)}"
! grep -E '^[EW]: ' <<<"$report" >/dev/null || fail "lintian finds errors or warnings"

depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 fonts-liberation2 libc6; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for file in games/brodolan games/brodolan-solve share/man/man6/brodolan.6.gz share/doc/brodolan/copyright \
            share/applications/org.brodolan.brodolan.desktop share/icons/hicolor/48x48/apps/org.brodolan.brodolan.png; do
    grep -qx "./usr/$file" <<<"$contents" || fail "the package holds no /usr/$file"
done

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
installed_before=$(dpkg-query -W -f='${Status}' brodolan 2>/dev/null || true)
status=0
"${as_root[@]}" autopkgtest "$deb" "$dsc" -- null >"$log" 2>&1 || status=$?
[[ "$installed_before" == *' installed' ]] || "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq brodolan >/dev/null 2>&1 || true
sed -n '/@@@@ summary/,$p' "$log" | sed -n '2,/^autopkgtest/p' | grep -v '^autopkgtest'
[ "$status" -eq 0 ] || { tail -n 40 "$log" >&2; fail "autopkgtest ends with status $status"; }
echo "a lintian-clean source and binary package whose autopkgtests pass"
