#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# What a blind player hears: Orca, Debian's screen reader, listens to the real
# program on a virtual X screen while the shared scenarios are played on the
# keyboard alone, and each "= heard" check is looked for in what Orca says.
# Speech is off; Orca writes every utterance to its debug log instead.
# Usage: screen_reader.sh PROGRAM CORE_DRIVER SCENARIOS
set -euo pipefail
export LC_ALL=C.UTF-8
program=$1 core_driver=$2 scenarios=$3 here=$(cd "$(dirname "$0")" && pwd)
source "$(dirname "$0")/virtual_screen.sh"
export ORCA_DEBUG_LOG="$work/orca.log"

# Orca's own settings: no speech, no braille, and a log written line by line
mkdir -p "$work/home/.local/share/orca" "$work/python"
cat >"$work/home/.local/share/orca/user-settings.conf" <<'JSON'
{"general": {"enableSpeech": false, "enableBraille": false},
 "profiles": {"default": {"profile": ["Default", "default"], "enableSpeech": false}},
 "keybindings": {}, "pronunciations": {}}
JSON
cat >"$work/python/sitecustomize.py" <<'PY'
import builtins, os
_open, _log = builtins.open, os.environ.get("ORCA_DEBUG_LOG")
def open(file, *args, **kwargs):
    if _log and str(file) == _log:
        kwargs["buffering"] = 1
    return _open(file, *args, **kwargs)
builtins.open = open
PY

# One D-Bus session for the bus, the reader and the program; all end with it.
status=0
dbus-run-session -- bash -c '
    /usr/libexec/at-spi-bus-launcher --launch-immediately &
    gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null || true
    HOME="$1/home" PYTHONPATH="$1/python" orca --debug-file="$ORCA_DEBUG_LOG" >/dev/null 2>&1 &
    orca=$!
    status=0
    timeout 600 /usr/bin/python3 "$2" "$3" "$4" "$5" "$ORCA_DEBUG_LOG" || status=$?
    kill -TERM "$orca" 2>/dev/null; wait "$orca" 2>/dev/null
    kill %1 2>/dev/null
    exit $status
' session "$work" "$here/screen_reader.py" "$program" "$core_driver" "$scenarios" 2>"$work/session.log" || status=$?
if [ $status -ne 0 ]; then
    grep -v -e 'fd limit' -e 'Activat' "$work/session.log" >&2 || true
    echo "--- the last of what Orca said:" >&2
    grep -a 'SPEECH OUTPUT' "$work/orca.log" | tail -15 >&2 || true
fi
exit $status
