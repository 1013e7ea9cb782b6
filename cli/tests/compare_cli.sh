#!/usr/bin/env bash
# compare_cli.sh LINUX_CLI OTHER_CLI SAMPLES: runs the Linux build of jumblore-cli and
# another build on the same files with the same arguments, and compares standard
# output, standard error and the exit status byte for byte. The other is the Windows
# build, run under wine, or (not a .exe) another Linux build, run as it is. The files
# are named relatively, from their own folder, so that the messages that name them can
# be compared too.
set -euo pipefail
linux_cli=$1
windows_cli=$2
samples=$3
run_windows=(wine "$windows_cli")
[[ $windows_cli == *.exe ]] || run_windows=("$windows_cli")
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 "$here/make_fixtures.py" "$work/files"
cp "$samples"/*.txt "$work/files/"
cd "$work/files"

argument_sets=(
    ""
    "-p2 -n60 -s1"
    "--verse -p8 -n1000 -s7 --runs 3 --summary"
    "--crlf -p3 -n200 -s500"
    "--runs 4 --summary -n20 -p5"
    "--verse --crlf -p2 -n300 -s999 --runs 2"
)
runs=0
differences=0
compare() {
    local label=$1
    shift
    local status_linux=0 status_windows=0
    "$linux_cli" "$@" >"$work/linux.out" 2>"$work/linux.err" || status_linux=$?
    "${run_windows[@]}" "$@" >"$work/windows.out" 2>"$work/windows.err" </dev/null ||
        status_windows=$?
    runs=$((runs + 1))
    if ! cmp -s "$work/linux.out" "$work/windows.out" || ! cmp -s "$work/linux.err" "$work/windows.err" ||
        [ "$status_linux" != "$status_windows" ]; then
        differences=$((differences + 1))
        echo "DIFFERENT: $label"
        echo "  status: linux $status_linux, windows $status_windows"
        cmp "$work/linux.out" "$work/windows.out" || true
        echo "  linux stderr:   $(head -c 300 "$work/linux.err")"
        echo "  windows stderr: $(head -c 300 "$work/windows.err")"
    fi
}

for file in *; do
    for arguments in "${argument_sets[@]}"; do
        # shellcheck disable=SC2086 # the sets are words on purpose
        compare "$arguments $file" $arguments "$file"
    done
done
compare "a missing file" -p3 missing.txt
compare "a missing folder" -p3 no/such.txt
compare "bad usage" --pattern 9 ctrl-z.txt
compare "not a number" --seed 0x10 ctrl-z.txt
# Names of every length around Windows' old limit of 260 characters and far past it:
# folders of 49 characters, and a file that makes the full path LENGTH characters long
# on Linux (under wine, with its drive letter, two more). Each is named relatively, so
# that the messages match; the last two are a missing file and a missing folder there.
deep_name() { # LENGTH: makes the folders and prints the name, relative to here
    local length=$1 name=
    while [ $((length - ${#PWD} - 1 - ${#name})) -gt 60 ]; do
        name+=$(printf 'f%.0s' $(seq 49))/
    done
    mkdir -p "$name"
    name+=$(printf 'x%.0s' $(seq $((length - ${#PWD} - 1 - ${#name} - 4)))).txt
    echo "$name"
}
for length in 255 259 260 261 300 1000; do
    name=$(deep_name "$length")
    cp the-tyger.txt "$name"
    compare "a path of $length characters" -p3 -n200 "$name"
done
compare "a missing file at 1000 characters" -p3 "${name%/*}/absent.txt"
compare "a missing folder at 1000 characters" -p3 "${name%/*}/no/such.txt"
compare "a name of 256 characters at 1000" -p3 "${name%/*}/$(printf 'n%.0s' $(seq 256))"

compare "version" --version
compare "help" --help

echo "$runs runs compared, $differences different"
[ "$differences" -eq 0 ]
