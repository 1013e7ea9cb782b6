#!/usr/bin/env bash
# jumblore-cli.exe under wine against the Linux build on what is not a named disk
# file: standard input from a file and from a pipe, a reader that goes away, a full
# disk, and the reserved device names. Each must give Linux's bytes, messages and
# exit status.
set -euo pipefail
linux_cli=$1
windows_cli=$2
samples=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
cp "$samples/genesis-chapter-1.txt" sample.txt
failures=0
# Each side's program by a name without blanks, which a snippet's unquoted $cli splits:
# the build folder's path may hold some.
mkdir bin
ln -s "$linux_cli" bin/jumblore-cli
printf '#!/bin/sh\nexec wine "$JUMBLORE_WINDOWS_CLI" "$@"\n' >bin/windows-cli
chmod +x bin/windows-cli
export JUMBLORE_WINDOWS_CLI=$windows_cli

# Runs one side's command line (a shell snippet in which $cli is the program) and
# keeps its output, messages and status under the side's name.
run_side() {
    local side=$1 cli=$2 snippet=$3 status=0
    (eval "$snippet") >"$side.out" 2>"$side.err" </dev/null || status=$?
    echo "$status" >"$side.status"
}
same() {
    local label=$1 linux_snippet=$2 windows_snippet=${3:-$2}
    run_side linux "$work/bin/jumblore-cli" "$linux_snippet"
    run_side windows "$work/bin/windows-cli" "$windows_snippet"
    if cmp -s linux.out windows.out && cmp -s linux.err windows.err &&
        cmp -s linux.status windows.status; then
        echo "same: $label (status $(cat linux.status))"
    else
        failures=$((failures + 1))
        echo "DIFFERENT: $label"
        echo "  status: linux $(cat linux.status), windows $(cat windows.status)"
        echo "  linux stderr:   $(head -c 300 linux.err)"
        echo "  windows stderr: $(head -c 300 windows.err)"
        cmp linux.out windows.out || true
    fi
}

same "standard input redirected from a file" '$cli --summary -r 2 -p3 - <sample.txt'
same "standard input fed by a pipe" 'cat sample.txt | $cli --summary -r 2 -p3 -'
# A reader that has gone: with SIGPIPE ignored, Linux's write fails with EPIPE.
same "a pipe whose reader has gone" \
    'trap "" PIPE; $cli -n1000 -r300 sample.txt | head -c 10 >/dev/null; exit "${PIPESTATUS[0]}"'
same "a full disk" '$cli sample.txt >/dev/full'
same "a full disk under the summary" '$cli --summary sample.txt 2>/dev/full; echo "status $?"'
same "NUL reads as empty, as /dev/null does" '$cli --summary -n20 /dev/null' \
    '$cli --summary -n20 NUL'
# Linux's terminal, by the Windows name, so that the messages name the same file.
ln -s /dev/tty CON
same "a console where there is none, as a terminal" 'setsid -w $cli CON'

[ "$failures" -eq 0 ]
