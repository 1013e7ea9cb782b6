#!/usr/bin/env bash
# check_screen_reader.sh SUPPORT PROGRAM: what Orca says of the window, read from its
# own debug log, with Orca and the program on an X server of their own (Xvfb) and a
# session bus with the accessibility bus on it: the window when it opens; each
# control with its value as the user tabs; the status line after a Load; the text
# after a Generate. The keys are typed as a user types them (xdotool). Exits 77
# (skipped) when Orca, Xvfb, xdotool or the accessibility bus is not installed.
set -uo pipefail
support=$1
program=$2
for tool in orca Xvfb xdotool dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "at-spi2-core is not installed"; exit 77; }

# Orca runs once for each user on the whole machine: started with --replace, as here,
# it kills any other. So runs of this test on one machine wait for each other, and an
# Orca of the user's own is left alone, the test skipped.
exec 9>/tmp/jumblore-screen-reader.lock
flock -w 600 9 || { echo "FAIL: another run of this test held the screen reader for 10 minutes"; exit 1; }
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "skipped: an Orca of this user's own is running, and Orca runs once for each user"
    exit 77
fi

work=$(mktemp -d)
source "$support/xvfb.sh"
start_xvfb 1280x800x24 || exit 1
trap 'stop_xvfb; [ -n "${JUMBLORE_KEEP:-}" ] || rm -rf "$work"' EXIT
# What Orca says is matched in English, whatever the shell's language: under another,
# Orca, as the window, speaks that one, or not at all.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
unset LANGUAGE
# Orca and the desktop settings it reads live in folders of the test's own.
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config \
    XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/samples"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'the cat sat on the mat' >"$work/samples/c.txt"
export JUMBLORE_ORCA_LOG=$work/orca.log JUMBLORE_PROGRAM=$program JUMBLORE_SAMPLES=$work/samples \
    JUMBLORE_SUPPORT=$support

dbus-run-session -- bash -c '
    # What a desktop sets when its screen reader is turned on.
    gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null
    '"$launcher"' --launch-immediately >/dev/null 2>&1 &
    # Orca finds the accessibility bus through the launcher: it must be up first.
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.1
    done
    # Orca is a GTK program: its own bridge would make it wait on itself.
    NO_AT_BRIDGE=1 orca --replace --disable speech --disable braille --debug-file="$JUMBLORE_ORCA_LOG" >"$JUMBLORE_ORCA_LOG.out" 2>&1 &
    orca=$!
    for _ in $(seq 600); do
        grep -q "ORCA: Startup complete" "$JUMBLORE_ORCA_LOG" 2>/dev/null && break
        sleep 0.1
    done
    # The file dialog opens in the folder the program was started in.
    cd "$JUMBLORE_SAMPLES" &&
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$JUMBLORE_PROGRAM" >/dev/null 2>&1 &
    program=$!
    source "$JUMBLORE_SUPPORT/x_windows.sh"
    window=$(find_window 20 --name "^Jumblore Generator\$")
    # With no window manager the window is given the focus as one would give it, at
    # the start and when the dialog closes. Orca takes its time over each key.
    xdotool windowfocus --sync "$window" 2>/dev/null
    press() { xdotool key --clearmodifiers "$1"; sleep "${2:-1}"; }
    sleep 2
    press ctrl+o 2
    xdotool type --delay 100 c.txt
    press Return 2
    xdotool windowfocus --sync "$window" 2>/dev/null
    sleep 2
    press ctrl+g 3
    press ctrl+Home
    for _ in 1 2 3 4 5 6; do
        press Tab 2
    done
    # The last Tab reaches the text style, which Orca, slowed by a busy machine, may
    # speak of long after: it is given until it has.
    for _ in $(seq 600); do
        grep -q "SPEECH OUTPUT: .*selected radio button" "$JUMBLORE_ORCA_LOG" && break
        sleep 0.1
    done
    sleep 1
    kill "$program" 2>/dev/null
    # Orca writes the end of its log as it stops: it is given the time to.
    kill "$orca" 2>/dev/null
    for _ in $(seq 100); do
        kill -0 "$orca" 2>/dev/null || break
        sleep 0.1
    done
    kill -KILL "$orca" 2>/dev/null
    true
'
# What Orca said, one utterance a line, in order; each expected one must follow the
# one before.
grep -o "SPEECH OUTPUT: .*" "$work/orca.log" | sed "s/^SPEECH OUTPUT: //; s/{.*//" >"$work/said"
failed=0
line=0
while IFS= read -r expected; do
    found=$(tail -n +$((line + 1)) "$work/said" | grep -n -m1 -- "$expected" | cut -d: -f1)
    if [ -z "$found" ]; then
        echo "FAIL: Orca did not say, after what came before: $expected"
        failed=1
    else
        line=$((line + found))
        echo "said: $(sed -n "${line}p" "$work/said" | cut -c1-100)"
    fi
done <<EXPECTED
Jumblore Generator frame
Generated text text
Open existing file dialog
notification $work/samples/c.txt
notification the .*the cat sat on the
Load file push button
Generate text push button
Maximum Pattern length 4 spin button
Number of Characters to output 300 spin button
Seed for the randomiser 1000 spin button
Text style
Prose
selected radio button
EXPECTED
if [ $failed -ne 0 ]; then
    echo "Orca said:"
    grep -v "^'. '" "$work/said" | head -80
fi
exit $failed
