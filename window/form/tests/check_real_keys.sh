#!/usr/bin/env bash
# check_real_keys.sh SUPPORT PROGRAM CASES: the window driven by keys as a fast typist
# or a key macro sends them, each sequence in one xdotool call with no delay between
# its keys, on the X server that on_display.sh started. CASES is "settings" (each
# control's mnemonic, then Ctrl+G, Ctrl+Return or Alt+G: the text is made with what
# the window shows) or "undo" (a Generate undone and redone from either button, a
# radio button, a spin box and after a mouse click on Generate). The text is read back
# as a user would copy it: clicked into, selected with Ctrl+A, copied with Ctrl+C and
# taken from the clipboard. Exits 77 (skipped) when xdotool or xclip is missing.
set -uo pipefail
support=$1
program=$2
cases=$3
for tool in xdotool xclip; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 77; }
done
[ -n "${DISPLAY:-}" ] || { echo "FAIL: no X display: run through on_display.sh x11"; exit 1; }
source "$support/x_windows.sh"

# A home, locale, file mode mask and session bus (none) of the test's own.
work=$(mktemp -d)
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_RUNTIME_DIR=$work/runtime \
    LC_ALL=C.UTF-8 LANG=C.UTF-8 DBUS_SESSION_BUS_ADDRESS=disabled:
unset LANGUAGE
umask 022
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
app=
trap '[ -n "$app" ] && kill "$app" 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*"
    exit 1
}

# Twenty copies of one portion of 2991 characters, each Generate's read: every run
# reads the same text, so its settings alone make what it shows.
sentence='the cat sat on the mat, the rat ate the hat. '
block=
for _ in $(seq 70); do block+=$sentence; done
block=${block:0:2990}.
sample=$work/cat.txt
for _ in $(seq 20); do printf %s "$block"; done >"$sample"

"$program" >"$work/program.log" 2>&1 &
app=$!
window=$(find_window 60 --name '^Jumblore Generator$') || fail "no window titled Jumblore Generator"
xdotool windowfocus --sync "$window" 2>/dev/null

keys() { xdotool key --delay 0 "$@"; }
# The text area's text, as the clipboard gets it; a dot keeps its last line breaks.
memo_text() {
    xdotool mousemove --window "$window" 150 200 click 1 key --delay 0 ctrl+a ctrl+c
    xclip -o -selection clipboard 2>/dev/null
    echo .
}
# Waits until the text area shows EXPECTED (the keys before are still being handled
# as this starts), or fails with what it shows.
expect_memo() {
    local label=$1 expected=$2 shown deadline=$((SECONDS + 20))
    while :; do
        shown=$(memo_text)
        shown=${shown%.}
        [ "$shown" = "$expected" ] && { echo "ok: $label"; return 0; }
        ((SECONDS >= deadline)) && break
        sleep 0.1
    done
    fail "$label: the text area shows $(printf %q "$shown"), not $(printf %q "$expected")"
}
# The spin box's text, copied from the box that has the focus.
expect_box() {
    local label=$1 expected=$2 shown deadline=$((SECONDS + 20))
    while :; do
        keys ctrl+a ctrl+c
        shown=$(xclip -o -selection clipboard 2>/dev/null)
        [ "$shown" = "$expected" ] && { echo "ok: $label"; return 0; }
        ((SECONDS >= deadline)) && break
        sleep 0.1
    done
    fail "$label: the box shows $(printf %q "$shown"), not $(printf %q "$expected")"
}

# Loaded with Load's own mnemonic, as its dialog comes up; Return may first take the
# name the dialog completes.
keys alt+l
dialog=$(find_window 30 --name '^Open existing file$') || fail "Alt+L opened no Open dialog"
# A name typed before the dialog had the focus is typed again, over what it got.
for _ in $(seq 5); do
    xdotool windowfocus --sync "$dialog" 2>/dev/null
    keys ctrl+a
    xdotool type --delay 0 "$sample"
    keys Return
    window_gone 3 --name '^Open existing file$' && break
    keys Return
    window_gone 3 --name '^Open existing file$' && break
done
window_gone 1 --name '^Open existing file$' || fail "the Open dialog did not take $sample"
xdotool windowfocus --sync "$window" 2>/dev/null

# What the generator makes of the portion, as the text area shows it: an empty line,
# then the text. Prose starts with the portion's first characters ("the " at a
# pattern length of 4), verse with a blank before them; 50 counted characters end a
# line at the next blank.
p4_c40=$'\nthe rat ate the mat, the rat ate the hat'
p4_c40_verse=$'\n the rat ate the mat, the rat ate the hat'
p3_c40=$'\nthe mat, the hat. the mat, the rat on th'
p5_c40=$'\nthe cat sat on the mat, the hat. the hat'
p2_c40=$'\nthe rat, the rat. the cat sat, the hate '
p2_c40_s7=$'\nthe cat at. the mat, the rate hate cat s'
p2_c40_s123=$'\nthe mat, the hat sat, the mate cat on th'
p2_c40_s999=$'\nthe the mat on the the hate mat. the rat'
p2_c60_s999=$'\nthe the mat on the the hate mat. the rat sat. the \ncat sat, t'
p2_c45_s999=$'\nthe the mat on the the hate mat. the rat sat.'

case $cases in
settings)
    # Each row: the keys, all in one go, then the text they must leave. Every row's
    # text differs from the one before it, so a run made with the old setting shows.
    while IFS='|' read -r label sequence expected; do
        # shellcheck disable=SC2086 # the sequence is a list of keys
        keys $sequence
        expect_memo "$label" "${!expected}"
    done <<'ROWS'
the characters' mnemonic, 40 typed, Ctrl+G|alt+c 4 0 ctrl+g|p4_c40
Verse's mnemonic, Ctrl+G|alt+v ctrl+g|p4_c40_verse
Prose's mnemonic, Ctrl+Return|alt+r ctrl+Return|p4_c40
Verse's mnemonic, Alt+G|alt+v alt+g|p4_c40_verse
Prose's mnemonic, Ctrl+G|alt+r ctrl+g|p4_c40
Verse's mnemonic, Ctrl+Return|alt+v ctrl+Return|p4_c40_verse
Prose's mnemonic, Alt+G|alt+r alt+g|p4_c40
the pattern's mnemonic, 3 typed, Ctrl+G|alt+p 3 ctrl+g|p3_c40
the pattern's mnemonic, 5 typed, Ctrl+Return|alt+p 5 ctrl+Return|p5_c40
the pattern's mnemonic, 2 typed, Alt+G|alt+p 2 alt+g|p2_c40
the seed's mnemonic, 7 typed, Ctrl+G|alt+s 7 ctrl+g|p2_c40_s7
the seed's mnemonic, 123 typed, Ctrl+Return|alt+s 1 2 3 ctrl+Return|p2_c40_s123
the seed's mnemonic, 999 typed, Alt+G|alt+s 9 9 9 alt+g|p2_c40_s999
the characters' mnemonic, 60 typed, Ctrl+Return|alt+c 6 0 ctrl+Return|p2_c60_s999
the characters' mnemonic, 45 typed, Alt+G|alt+c 4 5 alt+g|p2_c45_s999
ROWS
    ;;
undo)
    keys alt+c 4 0 ctrl+g
    expect_memo "a first Generate, in prose" "$p4_c40"
    # From the memo, Tab reaches Load, and Tab again Generate.
    keys alt+v alt+g
    expect_memo "Alt+G in verse" "$p4_c40_verse"
    keys Tab Tab ctrl+z
    expect_memo "Ctrl+Z on Generate" "$p4_c40"
    keys Tab Tab ctrl+shift+z
    expect_memo "Ctrl+Shift+Z on Generate" "$p4_c40_verse"

    keys alt+r ctrl+g
    expect_memo "Ctrl+G in prose" "$p4_c40"
    keys Tab ctrl+z
    expect_memo "Ctrl+Z on Load" "$p4_c40_verse"
    keys Tab ctrl+shift+z
    expect_memo "Ctrl+Shift+Z on Load" "$p4_c40"

    keys alt+v ctrl+g
    expect_memo "Ctrl+G in verse" "$p4_c40_verse"
    keys alt+v ctrl+z
    expect_memo "Ctrl+Z on the Verse button" "$p4_c40"
    keys alt+v ctrl+shift+z
    expect_memo "Ctrl+Shift+Z on the Verse button" "$p4_c40_verse"

    # The Generate button in the design's place, 312,8 and 96x25, clicked in its middle.
    keys alt+r
    xdotool mousemove --window "$window" 360 20 click 1 key --delay 0 ctrl+z
    expect_memo "Ctrl+Z right after a click on Generate" "$p4_c40_verse"
    keys Tab Tab ctrl+shift+z
    expect_memo "Ctrl+Shift+Z after it" "$p4_c40"

    # The box's own typing is undone first; with nothing of its own left to undo, the
    # box leaves Ctrl+Z to the window.
    keys alt+p 2 ctrl+g ctrl+z
    expect_memo "Ctrl+Z in the pattern's box after typing and a Generate" "$p2_c40"
    keys alt+p
    expect_box "the typing undone, the box as before it" 4
    keys alt+p ctrl+z
    expect_memo "Ctrl+Z again in the box, nothing of its own to undo" "$p4_c40"
    # Redo likewise: the box's typing first, then the Generate.
    keys alt+p ctrl+shift+z
    expect_box "Ctrl+Shift+Z in the box, the typing redone" 2
    expect_memo "the text area left as it was" "$p4_c40"
    keys alt+p ctrl+shift+z
    expect_memo "Ctrl+Shift+Z again in the box, nothing of its own to redo" "$p2_c40"
    ;;
*)
    fail "unknown cases $cases (settings or undo)"
    ;;
esac
kill -0 "$app" 2>/dev/null || fail "the program ended: $(cat "$work/program.log")"
echo "all keys did what the window shows"
