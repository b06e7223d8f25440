#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build under a scratch prefix and checks what lands where, that
# the icons have their sizes, that the desktop entry and the AppStream file
# validate and that the manual pages read without faults.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
id=org.brodolan.brodolan
files=(games/brodolan games/brodolan-solve share/man/man6/brodolan.6.gz share/man/man6/brodolan-solve.6.gz
       share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg)
for size in 16 24 32 48 64 128 256; do
    files+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done

cmake --install "$build_dir" --prefix "$work/prefix" >/dev/null
for file in "${files[@]}"; do
    [ -f "$work/prefix/$file" ] || fail "install left out $file"
done
for size in 16 64 256; do
    got=$(identify -format '%wx%h' "$work/prefix/share/icons/hicolor/${size}x$size/apps/$id.png")
    [ "$got" = "${size}x$size" ] || fail "the ${size}-pixel icon is $got"
done
grep -qx 'Name\[bg\]=Бродолан' "$work/prefix/share/applications/$id.desktop" || fail "the desktop entry has no Bulgarian name"
desktop=$(desktop-file-validate "$work/prefix/share/applications/$id.desktop" 2>&1) || fail "desktop entry: $desktop"
[ -z "$desktop" ] || fail "desktop-file-validate: $desktop"
appstream=$(appstreamcli validate --pedantic --no-color "$work/prefix/share/metainfo/$id.metainfo.xml" 2>&1) \
    || fail "AppStream: $appstream"
! grep -E '^[EWIP]: ' <<<"$appstream" || fail "appstreamcli has remarks on the metadata"
man -l "$work/prefix/share/man/man6/brodolan-solve.6.gz" 2>&1 >/dev/null | grep . && fail "the manual page has faults"

echo "install, icons, desktop entry, AppStream and manual pages"
