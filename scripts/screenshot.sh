#!/usr/bin/env bash
# Takes docs/screenshot.png: the window in a real X server (Xvfb) after a Load of a
# shipped sample and a Generate, driven with the mouse and keyboard through xdotool.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
ensure_packages xvfb xauth xdotool imagemagick

sample="$root/samples/the-tyger.txt"
output="$root/docs/screenshot.png"
display=:$((90 + RANDOM % 100))

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    kill "$xvfb" 2>/dev/null
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

# Without a window manager the window stands exactly where it asks to: at 344, 122.
"$build/window/jumblore" >/dev/null 2>&1 &
app=$!
window=$(xdotool search --sync --name '^Jumblore Generator$' | head -n 1)
sleep 1

click() { xdotool mousemove $((344 + $1)) $((122 + $2)) click 1; }
click 45 20 # Load file
xdotool search --sync --name '^Open existing file$' >/dev/null
sleep 1
xdotool type --delay 5 "$sample"
xdotool key Return
sleep 1
click 500 163 # Number of Characters to output
xdotool key ctrl+a
xdotool type 600
click 530 361 # Verse
click 360 20  # Generate text
sleep 1

import -window "$window" "$output"
echo "Wrote $output"
