#!/usr/bin/env bash
# test.sh [--all] [CTEST-ARGUMENT...]: builds Jumblore into ./build and runs every test
# of that one build, all but the checks that build the program again: the Debian
# packages (CTest label debian-package). With --all it runs those too, then the
# Windows build and its tests under wine (scripts/windows.sh; label wine). Further
# arguments go to ctest, such as -R NAME to run some tests alone.
# While tests run it says every half minute which are still running; at the end it
# gives the reason of every skipped test.
set -euo pipefail
all=0
if [ "${1:-}" = --all ]; then
    all=1
    shift
fi
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh" tests
source "$root/scripts/ctest-progress.sh"

cd "$build"
if ((all)); then
    source "$root/scripts/steps.sh" test
    run_ctest --output-on-failure --parallel "$(nproc)" "$@"
    step "the Linux build's tests and the Debian packages' checks"
    "$root/scripts/windows.sh"
    step "the Windows build and its tests under wine"
else
    run_ctest --output-on-failure --parallel "$(nproc)" --label-exclude debian-package "$@"
fi
