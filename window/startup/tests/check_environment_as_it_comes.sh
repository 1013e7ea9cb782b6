#!/usr/bin/env bash
# check_environment_as_it_comes.sh PROGRAM: the window program started with each
# display and locale variable unset, empty, and naming something that answers nothing,
# one row each, on the X server that on_display.sh started (DISPLAY): what it shows
# (the window, by its title in the language it chose) or says (the one-line message and
# its status), and everything it prints. The rows run side by side, each in a bare
# environment with a home of its own. Exits 77 (skipped) without xdotool.
set -uo pipefail
program=$1
command -v xdotool >/dev/null || { echo "xdotool is not installed"; exit 77; }
source "$(dirname "${BASH_SOURCE[0]}")/../../../test_support/x_windows.sh"
x_display=${DISPLAY:?run under on_display.sh x11}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"
gone=$scratch/not-there/either

english="Jumblore Generator"
german="Jumblore-Generator"
french="Générateur Jumblore"
spanish="Generador Jumblore"
nothing="jumblore: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY names one that answers). Start it from a desktop session."

# row NAME SHOWN SAID -- ENV...: starts the program in a bare environment with ENV (its
# own HOME unless ENV says otherwise; "-u NAME" first unsets). SHOWN is the title of the window
# it must show, closed then by the test; empty when it must show none and end with the
# status and first line that SAID gives ("1: the message").
row() {
    local name=$1 shown=$2 said=$3
    shift 4
    local out=$scratch/row-$((++rows))
    mkdir -p "$out/home"
    printf '%s\n%s\n%s\n' "$name" "$shown" "$said" >"$out/expected"
    (
        # env runs the program in its own process, so that its id is the window's.
        env -i PATH="$PATH" HOME="$out/home" env "$@" "$program" >"$out/stdout" 2>"$out/stderr" &
        app=$!
        echo "$app" >"$out/pid"
        wait "$app"
        echo $? >"$out/status"
    ) &
    # A few at a time: with all of them starting at once on a loaded machine, one
    # found the X server not answering, which no desktop does to a program it starts.
    ((rows % 6 == 0)) && collect
    return 0
}
rows=0
collected=0
failed=0

# collect: each row started since the last collect, its window found by its process,
# its title read and the program ended by its id.
collect() {
    local i out name shown said app title window status first lines
    for ((i = collected + 1; i <= rows; i++)); do
        out=$scratch/row-$i
        {
            IFS= read -r name
            IFS= read -r shown
            IFS= read -r said
        } <"$out/expected"
        for _ in $(seq 600); do [ -s "$out/pid" ] && break; sleep 0.05; done
        app=$(cat "$out/pid")
        title=
        if [ -n "$shown" ]; then
            # Until the window is there or the program has ended (at most 60 s under load).
            while [ ! -s "$out/status" ]; do
                for window in $(x_search --onlyvisible --pid "$app"); do
                    title=$(xdotool getwindowname "$window" 2>/dev/null) && [ -n "$title" ] && break
                done
                [ -n "$title" ] && break
                sleep 0.05
            done
            kill "$app" 2>/dev/null
        fi
        while [ ! -s "$out/status" ]; do sleep 0.05; done
        status=$(cat "$out/status")
        first=$(head -n 1 "$out/stderr")
        lines=$(wc -l <"$out/stderr")
        if [ -n "$shown" ]; then
            # Shown, and nothing printed but the line expected.
            if [ "$title" != "$shown" ] || [ "$first" != "$said" ] || [ "$lines" -gt 1 ] ||
                [ -s "$out/stdout" ]; then
                echo "FAIL: $name: title \"$title\", printed:"
                cat "$out/stdout" "$out/stderr"
                failed=1
            else
                echo "$name: the window \"$title\"${said:+, and \"$said\"}"
            fi
        elif [ "$status: $first" != "$said" ]; then
            echo "FAIL: $name: status $status, printed:"
            cat "$out/stdout" "$out/stderr"
            failed=1
        elif [ "$status" = 1 ] && { [ "$lines" -ne 1 ] || [ -s "$out/stdout" ]; }; then
            echo "FAIL: $name: more than the one line:"
            cat "$out/stdout" "$out/stderr"
            failed=1
        else
            echo "$name: status $status, \"$first\""
        fi
    done
    collected=$rows
    wait
}

# The display: each variable with the others as a desktop leaves them.
row "DISPLAY unset" "" "1: $nothing" --
row "DISPLAY empty" "" "1: $nothing" -- DISPLAY=
row "DISPLAY a server that is not there" "" "1: $nothing" -- DISPLAY=:7391
row "WAYLAND_DISPLAY unset, X there" "$english" "" -- DISPLAY="$x_display"
row "WAYLAND_DISPLAY empty, X there" "$english" "" -- DISPLAY="$x_display" WAYLAND_DISPLAY=
row "WAYLAND_DISPLAY a compositor that is not there, X there" "$english" "" -- \
    DISPLAY="$x_display" WAYLAND_DISPLAY=wayland-gone XDG_RUNTIME_DIR="$scratch/runtime"
row "a Wayland session that is not there, X there" "$english" "" -- DISPLAY="$x_display" \
    XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR="$scratch/runtime"
row "QT_QPA_PLATFORM unset, no display" "" "1: $nothing" --
row "QT_QPA_PLATFORM empty, no display" "" "1: $nothing" -- QT_QPA_PLATFORM=
row "QT_QPA_PLATFORM empty, X there" "$english" "" -- DISPLAY="$x_display" QT_QPA_PLATFORM=
# A platform named is the user's choice, and Qt's to report on: it aborts.
row "QT_QPA_PLATFORM a platform that is not there" "" \
    "134: qt.qpa.plugin: Could not find the Qt platform plugin \"nowhere\" in \"\"" -- \
    DISPLAY="$x_display" QT_QPA_PLATFORM=nowhere
row "QT_QPA_PLATFORM xcb, no display" "" "134: qt.qpa.xcb: could not connect to display " -- \
    QT_QPA_PLATFORM=xcb
row "XDG_RUNTIME_DIR unset" "$english" "" -- DISPLAY="$x_display"
row "XDG_RUNTIME_DIR empty" "$english" "" -- DISPLAY="$x_display" XDG_RUNTIME_DIR=
row "XDG_RUNTIME_DIR a folder that is not there" "$english" \
    "QStandardPaths: error creating runtime directory '$gone' (No such file or directory)" -- \
    DISPLAY="$x_display" XDG_RUNTIME_DIR="$gone"
row "HOME unset" "$english" "" -- -u HOME DISPLAY="$x_display"
row "HOME empty" "$english" "" -- DISPLAY="$x_display" HOME=
row "HOME a folder that is not there" "$english" "" -- DISPLAY="$x_display" HOME="$gone"

# The language: each variable over LANG=de_DE.UTF-8, which alone gives German, and a
# language it names as the control.
row "LANG unset" "$english" "" -- DISPLAY="$x_display"
row "LANG empty" "$english" "" -- DISPLAY="$x_display" LANG=
row "LANG a locale that is not there" "$english" "" -- DISPLAY="$x_display" LANG=xx_YY.UTF-8
row "LANG German" "$german" "" -- DISPLAY="$x_display" LANG=de_DE.UTF-8
for variable in LC_ALL LC_MESSAGES; do
    row "$variable unset over German" "$german" "" -- DISPLAY="$x_display" LANG=de_DE.UTF-8
    row "$variable empty over German" "$german" "" -- DISPLAY="$x_display" LANG=de_DE.UTF-8 \
        "$variable="
    row "$variable a locale that is not there over German" "$english" "" -- \
        DISPLAY="$x_display" LANG=de_DE.UTF-8 "$variable=xx_YY.UTF-8"
    row "$variable French over German" "$french" "" -- DISPLAY="$x_display" LANG=de_DE.UTF-8 \
        "$variable=fr_FR.UTF-8"
done
row "LANGUAGE unset over German" "$german" "" -- DISPLAY="$x_display" LANG=de_DE.UTF-8
row "LANGUAGE empty over German" "$german" "" -- DISPLAY="$x_display" LANG=de_DE.UTF-8 LANGUAGE=
row "LANGUAGE a language that is not there over German" "$english" "" -- DISPLAY="$x_display" \
    LANG=de_DE.UTF-8 LANGUAGE=xx
row "LANGUAGE Spanish after one that is not there, over German" "$spanish" "" -- \
    DISPLAY="$x_display" LANG=de_DE.UTF-8 LANGUAGE=xx:es

collect
exit $failed
