#!/usr/bin/env bash
# check_language_choice.sh PROGRAM QT_TRANSLATIONS: run by on_display.sh on an X server
# of its own. The window program is started under each row's locale variables, as a
# desktop starts it, and shows its title in the language GNU gettext would choose:
# LC_ALL, LC_MESSAGES, then LANG give the locale; under C or POSIX (or none) it is
# English whatever LANGUAGE says; otherwise LANGUAGE's first entry with a translation,
# a region falling back to its language, or the locale's language without LANGUAGE.
# Where strace is installed, the row's Qt translation (QT_TRANSLATIONS/qtbase_LL.qm,
# for Qt's own dialogs and texts) is the one the program opens, and none for English.
# Exits 77 (skipped) without xdotool.
set -uo pipefail
program=$1
qt_translations=$2
command -v xdotool >/dev/null || { echo "xdotool is not installed"; exit 77; }
source "$(dirname "${BASH_SOURCE[0]}")/../../../test_support/x_windows.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/jumblore languages.XXXXXX")
app=
trap '[ -n "$app" ] && kill -9 "$app" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/home"
trace=()
if command -v strace >/dev/null && strace -qq -o /dev/null true 2>/dev/null; then
    trace=(strace -f -qq -e trace=openat -o "$work/trace")
else
    echo "strace is not installed or may not trace here: Qt's translation is not checked"
fi
failed=0

# row TITLE QT [VARIABLE=VALUE...]: under exactly these variables the window is titled
# TITLE, and Qt's translation QT is opened ("-": none).
row() {
    local title=$1 qt=$2 window shown opened pid
    shift 2
    rm -f "$work/trace"
    env -i PATH="$PATH" HOME="$work/home" DISPLAY="$DISPLAY" QT_QPA_PLATFORM=xcb \
        DBUS_SESSION_BUS_ADDRESS=disabled: "$@" "${trace[@]}" "$program" >"$work/out" 2>&1 &
    app=$!
    window=$(find_window 30 --onlyvisible --class '^jumblore$')
    shown=
    pid=
    if [ -n "$window" ]; then
        shown=$(xdotool getwindowname "$window" 2>/dev/null)
        # The program's own id: under strace, $app is strace's.
        pid=$(xdotool getwindowpid "$window" 2>/dev/null)
    fi
    kill "${pid:-$app}" 2>/dev/null
    wait "$app" 2>/dev/null
    app=
    if [ "$shown" != "$title" ]; then
        echo "FAIL: $*: the window is titled '$shown' instead of '$title'"
        cat "$work/out"
        failed=1
        return
    fi
    if [ ${#trace[@]} -gt 0 ]; then
        opened=$(grep -v ' = -1 ' "$work/trace" | grep -o 'qtbase_[A-Za-z_]*\.qm' | sort -u | tr '\n' ' ')
        opened=${opened% }
        [ -n "$opened" ] || opened=-
        [ "$qt" = - ] || [ -e "$qt_translations/$qt" ] || qt="$qt (not installed)"
        if [ "$opened" != "$qt" ]; then
            echo "FAIL: $*: Qt's translation opened: $opened instead of $qt"
            failed=1
            return
        fi
    fi
    echo "${*:-no locale at all}: '$title', Qt's translation $qt"
}

en="Jumblore Generator"
de="Jumblore-Generator"
fr="Générateur Jumblore"
es="Generador Jumblore"

# The locale alone.
row "$de" qtbase_de.qm LANG=de_DE.UTF-8
row "$fr" qtbase_fr.qm LANG=fr_FR.UTF-8
row "$es" qtbase_es.qm LANG=es_ES.UTF-8
row "$en" - LANG=en_US.UTF-8
# A region with no translation of its own falls back to its language.
row "$de" qtbase_de.qm LANG=de_AT.UTF-8
row "$fr" qtbase_fr.qm LANG=fr_CA.UTF-8
row "$es" qtbase_es.qm LANG=es_MX.UTF-8@euro
# LANGUAGE's list, in order: the first entry with a translation wins.
row "$fr" qtbase_fr.qm LANG=de_DE.UTF-8 LANGUAGE=pt_BR:fr
row "$es" qtbase_es.qm LANG=en_US.UTF-8 LANGUAGE=it:ja:es:de
row "$de" qtbase_de.qm LANG=en_US.UTF-8 LANGUAGE=de_AT:fr
row "$fr" qtbase_fr.qm LANG=de_DE.UTF-8 LANGUAGE=fr_CA.UTF-8
row "$de" qtbase_de.qm LANG=fr_FR.UTF-8 LANGUAGE=::de
# English, the source, stands where it is listed.
row "$en" - LANG=de_DE.UTF-8 LANGUAGE=en_GB:de
# No entry translated: English, not the locale's language.
row "$en" - LANG=de_DE.UTF-8 LANGUAGE=pt_BR:it
# An empty LANGUAGE is none.
row "$de" qtbase_de.qm LANG=de_DE.UTF-8 LANGUAGE=
# LC_ALL over LC_MESSAGES over LANG; an empty one is skipped.
row "$es" qtbase_es.qm LANG=de_DE.UTF-8 LC_MESSAGES=es_ES.UTF-8
row "$fr" qtbase_fr.qm LANG=de_DE.UTF-8 LC_MESSAGES=es_ES.UTF-8 LC_ALL=fr_FR.UTF-8
row "$de" qtbase_de.qm LANG=de_DE.UTF-8 LC_ALL=
# Under C or POSIX, English whatever LANGUAGE says.
row "$en" - LANG=de_DE.UTF-8 LC_ALL=C
row "$en" - LANG=de_DE.UTF-8 LC_ALL=C LANGUAGE=de
row "$en" - LANG=C LANGUAGE=de
row "$en" - LANG=fr_FR.UTF-8 LC_MESSAGES=POSIX LANGUAGE=fr
# C.UTF-8 is not C to gettext: LANGUAGE counts there, as for every GNU program.
row "$de" qtbase_de.qm LANG=C.UTF-8 LANGUAGE=de
row "$en" - LANG=C.UTF-8
# An unknown locale, an empty one, none at all.
row "$en" - LANG=xx_YY.UTF-8
row "$en" - LANG= LANGUAGE=de
row "$en" - LANGUAGE=fr
row "$en" -
exit $failed
