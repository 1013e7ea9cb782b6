#!/usr/bin/env bash
# Takes the screenshots in docs/: the window in a real X server (Xvfb) after a Load of
# a shipped sample and a Generate, driven with the mouse and keyboard through xdotool;
# at the default font, at a large font (fonts at 150 %, as a desktop's font setting
# gives them) and at a screen scale factor of 200 %. Each time it also reads where
# the window opened, in screen pixels, which must be 344, 122.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
ensure_packages xvfb xauth xdotool imagemagick x11-utils

sample="$root/samples/the-tyger.txt"
source "$root/test_support/xvfb.sh"
start_xvfb 1920x1200x24
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    stop_xvfb
}
trap cleanup EXIT

# shoot OUTPUT SCALE: the window's design coordinates are multiplied by SCALE to click.
shoot() {
    local output=$1 scale=$2
    "$build/window/jumblore" >/dev/null 2>&1 &
    app=$!
    local window
    window=$(xdotool search --sync --name '^Jumblore Generator$' | head -n 1)
    sleep 1
    local x y
    x=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left X: *//p')
    y=$(xwininfo -id "$window" | sed -n 's/.*Absolute upper-left Y: *//p')
    echo "$(basename "$output"): window at $x, $y"
    [ "$x,$y" = "344,122" ] || { echo "the window should open at 344, 122"; exit 1; }

    click() { xdotool mousemove "$(bc <<<"$x + $1 * $scale / 1")" "$(bc <<<"$y + $2 * $scale / 1")" click 1; }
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
    kill "$app"
    wait "$app" 2>/dev/null || true
    app=
}

shoot "$root/docs/screenshot.png" 1
QT_FONT_DPI=144 shoot "$root/docs/screenshot-large-font.png" 1.5
QT_SCALE_FACTOR=2 shoot "$root/docs/screenshot-scale-200.png" 2
echo "Wrote the screenshots in $root/docs"
