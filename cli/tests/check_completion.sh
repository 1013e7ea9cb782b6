#!/usr/bin/env bash
# The bash completion as bash runs it: options complete by prefix, a value list for
# --pattern, and after "--" only files.
set -uo pipefail
completion=$1
source /usr/share/bash-completion/bash_completion || { echo "FAIL: no bash-completion"; exit 1; }
source "$completion"
cd "$(mktemp -d)" || exit 1
trap 'rm -rf "$PWD"' EXIT
touch -- --pattern-like-file sample.txt

failed=0
# complete LINE EXPECTED: the completions for the last word of LINE, sorted.
complete_line() {
    local line=$1 expected=$2
    read -r -a COMP_WORDS <<<"$line"
    [[ $line == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMP_LINE=$line
    COMP_POINT=${#line}
    COMPREPLY=()
    _jumblore_cli 2>/dev/null # compopt complains outside a real completion
    local got
    got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
    if [ "$got" != "$expected" ]; then
        echo "FAIL: '$line' completes to '$got', not '$expected'"
        failed=1
    fi
}

complete_line "jumblore-cli --pa" "--pattern= "
complete_line "jumblore-cli --ve" "--verse --version "
complete_line "jumblore-cli -p " "2 3 4 5 6 7 8 "
complete_line "jumblore-cli --crlf sam" "sample.txt "
complete_line "jumblore-cli -- --pa" "--pattern-like-file "
complete_line "jumblore-cli -- --verse -" "--pattern-like-file "
exit $failed
