#!/usr/bin/env bash
# run_ctest CTEST-ARGUMENT...: runs ctest in the current build folder as it would run,
# and besides says, after every half minute without a word from it, which tests are
# still running and for how long; at the end it gives each skipped test's reason, which
# ctest shows only with -V. Returns ctest's status.
run_ctest() {
    ctest "$@" | _ctest_progress
    return "${PIPESTATUS[0]}"
}

_ctest_progress() {
    local line pending= name note
    local -A running=()
    local skipped=()
    while :; do
        if IFS= read -r -t 30 line; then
            line=$pending$line
            pending=
            printf '%s\n' "$line"
            if [[ $line =~ ^\ *Start\ +[0-9]+:\ (.+)$ ]]; then
                running[${BASH_REMATCH[1]}]=$SECONDS
            elif [[ $line =~ Test\ +#[0-9]+:\ ([^ ]+)\  ]]; then
                unset "running[${BASH_REMATCH[1]}]"
                [[ $line != *"***Skipped"* ]] || skipped+=("${BASH_REMATCH[1]}")
            fi
        elif (($? > 128)); then
            # No line for half a minute; a test run one at a time may have written half
            # of its result line, which waits for the rest.
            pending+=$line
            ((${#running[@]})) || continue
            note=
            for name in "${!running[@]}"; do
                note+=" $name ($((SECONDS - running[$name])) s)"
            done
            printf '%s\n' "    ... still running:$note"
        else
            break
        fi
    done
    [ -z "$pending" ] || printf '%s\n' "$pending"
    ((${#skipped[@]})) || return 0
    echo "Why tests were skipped:"
    for name in "${skipped[@]}"; do
        echo "  $name:"
        _ctest_skip_reason "$name" | sed 's/^/      /'
    done
}

# _ctest_skip_reason NAME: why the test NAME skipped in the last run, from what it wrote
# (in ctest's log): GoogleTest's message after "Skipped", Qt Test's SKIP lines, or else
# the last line of a script that exits with the skip status.
_ctest_skip_reason() {
    awk -v name="$1" '
        $0 ~ "^[0-9]+/[0-9]+ Test: " && substr($0, index($0, ": ") + 2) == name { found = 1; next }
        found && /^Output:$/ { getline; output = 1; next }
        !output { next }
        /^<end of output>$/ { exit }
        /: Skipped$/ { gtest = 1; next }
        gtest && /^\[  SKIPPED \]/ { gtest = 0; next }
        gtest || /^SKIP   : / { reason[++reasons] = $0; next }
        NF { last[++lines] = $0 }
        END {
            if (reasons) for (i = 1; i <= reasons; i++) print reason[i]
            else if (lines) print last[lines]
        }
    ' Testing/Temporary/LastTest.log
}
