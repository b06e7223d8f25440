#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs the build under a scratch prefix and checks what lands where and
# that the desktop entry and the AppStream file validate; then builds the
# Debian package and checks it with lintian, reads its contents without
# installing it, and asks apt whether its dependencies resolve here.
# Usage: package_test.sh BUILD_DIR
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
id=org.brodolan.brodolan
files=(games/brodolan games/brodolan-solve share/man/man6/brodolan.6.gz share/man/man6/brodolan-solve.6.gz
       share/applications/$id.desktop share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg
       share/doc/brodolan/copyright share/doc/brodolan/changelog.gz)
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

(cd "$work" && cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/deb" >/dev/null 2>&1) \
    || fail "cpack could not build the package"
deb=$(ls "$work"/deb/*.deb)
lintian_report=$(lintian --pedantic --display-info "$deb" 2>&1 | grep -v 'root privileges' || true)
printf '%s\n' "$lintian_report"
! grep -E '^[EW]: ' <<<"$lintian_report" >/dev/null || fail "lintian finds errors or warnings"
[ "$(dpkg-deb -f "$deb" Version)" = "1.00" ] || fail "package version is $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 fonts-liberation2 libc6; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
contents=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for file in "${files[@]}"; do
    grep -qx "./usr/$file" <<<"$contents" || fail "the package holds no /usr/$file"
done
resolved=$(apt-get install --simulate --no-install-recommends "$deb" 2>&1) || fail "apt cannot install it: $resolved"
grep -q '^Inst brodolan ' <<<"$resolved" || fail "apt would not install the package: $resolved"
echo "install, desktop entry, AppStream, manual pages and a lintian-clean Debian package"
