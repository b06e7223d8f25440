# SPDX-License-Identifier: MIT
# Sourced by the build scripts: the one date every artifact carries, and a
# clean copy of the source tree. Run from the source folder.

# The last commit's date, or where there is no history (a source package) the
# changelog's, unless SOURCE_DATE_EPOCH is set already: every timestamp a
# build writes is this one, so that anyone who builds the same commit gets the
# same bytes.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) \
        || SOURCE_DATE_EPOCH=$(date -d "$(sed -n 's/^ -- .*>  //p' debian/changelog | head -n 1)" +%s)
fi
export SOURCE_DATE_EPOCH

# copy_source DEST: the source tree without its build folders, its outputs and
# its history: what a source package holds.
copy_source() {
    mkdir -p "$1"
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files -z --cached --others --exclude-standard | while IFS= read -r -d '' file; do
            [ -e "$file" ] && printf '%s\0' "$file"
        done | xargs -0 cp --parents -t "$1"
    else
        tar -c --exclude='./build' --exclude='./build-*' --exclude='./dist' --exclude='./.git' . | tar -x -C "$1"
    fi
    # the modes git keeps, 644 and 755, whatever the umask made of them
    chmod -R u+rwX,go+rX,go-w "$1"
}
