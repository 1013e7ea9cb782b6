#!/usr/bin/env bash
# check_screen_reader.sh SCRIPTS PROGRAM: what Orca says of the window, read from its
# own debug log, with Orca and the program on an X server of their own (Xvfb) and a
# session bus with the accessibility bus on it: the window when it opens; each
# control with its value as the user tabs; the status line after a Load; the text
# after a Generate. The keys are typed as a user types them (xdotool). Exits 77
# (skipped) when Orca, Xvfb, xdotool or the accessibility bus is not installed.
set -uo pipefail
scripts=$1
program=$2
for tool in orca Xvfb xdotool dbus-run-session; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || { echo "at-spi2-core is not installed"; exit 77; }

# Orca runs once for each user on the whole machine: a second one started while
# another runs refuses to start, and one started with --replace kills the other. So
# runs of this test on one machine wait for each other, and an Orca of the user's own
# is left alone, the test skipped.
exec 9>/tmp/jumblore-screen-reader.lock
flock -w 600 9 || { echo "FAIL: another run of this test held the screen reader for 10 minutes"; exit 1; }
if pgrep -u "$(id -u)" -x orca >/dev/null; then
    echo "skipped: an Orca of this user's own is running, and Orca runs once for each user"
    exit 77
fi

work=$(mktemp -d)
source "$scripts/xvfb.sh"
start_xvfb 1280x800x24 || exit 1
trap 'stop_xvfb; [ -n "${JUMBLORE_KEEP:-}" ] || rm -rf "$work"' EXIT
# Orca and the desktop settings it reads live in folders of the test's own.
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/home/.config \
    XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$work/samples"
chmod 700 "$XDG_RUNTIME_DIR"
printf 'the cat sat on the mat' >"$work/samples/c.txt"
export JUMBLORE_ORCA_LOG=$work/orca.log JUMBLORE_PROGRAM=$program JUMBLORE_SAMPLES=$work/samples

# The session is driven by the script below. It waits for what Orca says, not for a
# time: each key goes once Orca has spoken of the one before, so a busy machine only
# makes the run slower. Each wait gives up after 60 s, and what Orca said is then
# compared as always, so a failure names what was not said.
cat >"$work/drive.sh" <<'DRIVE'
set -u
# said: what Orca has said so far, one utterance a line.
said() { grep -o "SPEECH OUTPUT: .*" "$JUMBLORE_ORCA_LOG" 2>/dev/null | sed "s/^SPEECH OUTPUT: //; s/{.*//"; }
heard=0
# hear PATTERN: waits until Orca says PATTERN after what was heard so far.
hear() {
    local found
    for _ in $(seq 600); do
        found=$(said | tail -n +$((heard + 1)) | grep -n -m1 -- "$1" | cut -d: -f1)
        if [ -n "$found" ]; then
            heard=$((heard + found))
            return 0
        fi
        sleep 0.1
    done
    echo "Orca did not say within 60 s: $1"
    return 1
}
# What a desktop sets when its screen reader is turned on.
gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null
"$JUMBLORE_LAUNCHER" --launch-immediately >/dev/null 2>&1 &
# Orca finds the accessibility bus through the launcher: it must be up first.
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
done
# Orca is a GTK program: its own bridge would make it wait on itself.
NO_AT_BRIDGE=1 orca --disable speech --disable braille --debug-file="$JUMBLORE_ORCA_LOG" >"$JUMBLORE_ORCA_LOG.out" 2>&1 &
orca=$!
started=0
for _ in $(seq 1200); do
    grep -q "ORCA: Startup complete" "$JUMBLORE_ORCA_LOG" 2>/dev/null && { started=1; break; }
    kill -0 "$orca" 2>/dev/null || break
    sleep 0.1
done
if ((!started)); then
    echo "FAIL: Orca did not start within 120 s; it printed:"
    tail -n 20 "$JUMBLORE_ORCA_LOG.out"
    kill -KILL "$orca" 2>/dev/null
    exit 1
fi
# The file dialog opens in the folder the program was started in.
cd "$JUMBLORE_SAMPLES" &&
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$JUMBLORE_PROGRAM" >/dev/null 2>&1 &
program=$!
window=$(timeout 60 xdotool search --sync --name "^Jumblore Generator\$" | head -n 1)
# With no window manager the window is given the focus as one would give it, at the
# start and when the dialog closes.
xdotool windowfocus --sync "$window" 2>/dev/null
key() { xdotool key --clearmodifiers "$1"; }
hear "Generated text text" &&
    { key ctrl+o; hear "Open existing file dialog"; } &&
    { xdotool type --delay 100 c.txt; key Return; hear "notification $JUMBLORE_SAMPLES/c.txt"; } &&
    { xdotool windowfocus --sync "$window" 2>/dev/null; key ctrl+g; hear "notification the "; } &&
    { key ctrl+Home; key Tab; hear "Load file push button"; } &&
    { key Tab; hear "Generate text push button"; } &&
    { key Tab; hear "Maximum Pattern length 4 spin button"; } &&
    { key Tab; hear "Number of Characters to output 300 spin button"; } &&
    { key Tab; hear "Seed for the randomiser 1000 spin button"; } &&
    { key Tab; hear "selected radio button"; }
kill "$program" 2>/dev/null
# Orca writes the end of its log as it stops: it is given the time to.
kill "$orca" 2>/dev/null
for _ in $(seq 100); do
    kill -0 "$orca" 2>/dev/null || break
    sleep 0.1
done
kill -KILL "$orca" 2>/dev/null
exit 0
DRIVE
JUMBLORE_LAUNCHER=$launcher dbus-run-session -- bash "$work/drive.sh" || exit 1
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
