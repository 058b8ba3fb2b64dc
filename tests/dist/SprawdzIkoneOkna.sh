#!/usr/bin/env bash
# Starts the program on a virtual X screen and reads its main window's
# properties as a taskbar does: the icon (_NET_WM_ICON) and the class
# (WM_CLASS) that the menu entry's StartupWMClass names.
#   SprawdzIkoneOkna.sh PROGRAM WORK_DIR
set -euo pipefail
program=$1
work=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in xvfb-run:xvfb xwininfo:x11-utils xprop:x11-utils; do
    command -v "${tool%%:*}" >/dev/null || fail "${tool%%:*} is missing (Debian package ${tool#*:})"
done
rm -rf "$work"
mkdir -p "$work/dane"
export TAKTIKON_DATA_DIR=$work/dane
xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    env -u QT_QPA_PLATFORM "$1" & pid=$!
    trap "kill $pid 2>/dev/null; wait $pid 2>/dev/null || true" EXIT
    # The main window is the one whose title names the program; a busy
    # machine may take a while to show it.
    for _ in $(seq 600); do
        win=$(xwininfo -root -tree | awk "/-  Taktikon\": / { print \$1; exit }")
        [ -n "$win" ] && break
        kill -0 $pid 2>/dev/null || { echo "FAIL: the program ended" >&2; exit 1; }
        sleep 0.1
    done
    [ -n "$win" ] || { echo "FAIL: no main window" >&2; exit 1; }
    xprop -id "$win" WM_CLASS | tee /dev/stderr | grep -q "= \"taktikon\", \"Taktikon\"$" ||
        { echo "FAIL: window class is not Taktikon" >&2; exit 1; }
    xprop -id "$win" _NET_WM_ICON | grep -o "Icon ([0-9]* x [0-9]*)" | tee /dev/stderr | grep -q "Icon (32 x 32)" ||
        { echo "FAIL: the window has no icon" >&2; exit 1; }
' ikona "$program"
echo "window icon and class: checked"
