#!/usr/bin/env bash
# The software-centre screenshot, made from the program itself on a virtual
# X screen: the main window with dist/linux/zrzuty/schemat.xqx, saved as
# dist/linux/zrzuty/rysunek.png (1280 x 800, the size the AppStream file
# gives), to be published where the AppStream file says.
#   scripts/zrzuty.sh [program]     (default: build/src/taktikon)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/src/taktikon}
[ -x "$program" ] || { echo "no program at $program: run scripts/taktikon.sh test first" >&2; exit 1; }
program=$(realpath "$program")
for tool in xvfb-run:xvfb xwininfo:x11-utils xdotool:xdotool import:imagemagick; do
    command -v "${tool%%:*}" >/dev/null ||
        { echo "${tool%%:*} is missing (Debian package ${tool#*:}; scripts/taktikon.sh test installs it)" >&2; exit 1; }
done
out=$PWD/dist/linux/zrzuty
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
# A data folder of its own: default settings, nothing to recover.
TAKTIKON_DATA_DIR=$data xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
    env -u QT_QPA_PLATFORM "$1" "$2" & pid=$!
    trap "kill $pid 2>/dev/null; wait $pid 2>/dev/null || true" EXIT
    for _ in $(seq 300); do
        win=$(xdotool search --class Taktikon 2>/dev/null | tail -1 || true)
        [ -n "$win" ] && xwininfo -id "$win" | grep -q "IsViewable" && break
        sleep 0.1
    done
    [ -n "$win" ] || { echo "the window did not show" >&2; exit 1; }
    # Without a window manager the window is placed and sized here.
    xdotool windowmove "$win" 0 0 windowsize "$win" 1280 800
    sleep 2
    import -window root "$3/rysunek.png"
' zrzuty "$program" "$out/schemat.xqx" "$out"
echo "screenshot: $out/rysunek.png"
