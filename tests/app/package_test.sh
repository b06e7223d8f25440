#!/usr/bin/env bash
# Installs the build into a scratch folder, builds the Debian package, and
# checks what each holds.
# Usage: package_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1 build_dir=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build_dir" --prefix "$work/usr" >/dev/null
for file in bin/brodolan bin/brodolan-solve share/applications/org.brodolan.Brodolan.desktop \
            share/metainfo/org.brodolan.Brodolan.metainfo.xml \
            share/icons/hicolor/32x32/apps/org.brodolan.Brodolan.png; do
    [ -f "$work/usr/$file" ] || fail "install left out $file"
done
grep -qx 'Name\[bg\]=Бродолан' "$work/usr/share/applications/org.brodolan.Brodolan.desktop" \
    || fail "the desktop entry has no Bulgarian name"

(cd "$work" && cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work/deb" >/dev/null 2>&1) \
    || fail "cpack could not build the package"
deb=$(ls "$work"/deb/*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 fonts-liberation2; do
    [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Version)" = "1.00" ] || fail "package version is $(dpkg-deb -f "$deb" Version)"
contents=$(dpkg-deb -c "$deb")
grep -q './usr/bin/brodolan$' <<<"$contents" || fail "the package holds no program"

echo "install and Debian package hold what they should"
