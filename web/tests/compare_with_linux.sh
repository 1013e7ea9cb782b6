#!/usr/bin/env bash
# compare_with_linux.sh LINUX_BUILD NODE_CLI ROOT: the command line compiled to
# WebAssembly and run by node (NODE_CLI) against the Linux build's jumblore-cli: the
# same standard output, standard error and exit status on the same files and
# arguments (compare_cli.sh); then the command line's own tests of the program as a
# process (the Linux build's cli_tests), run on it. Skipped (77) without a Linux build.
set -euo pipefail
linux_build=$1
node_cli=$2
root=$3
linux_cli=$linux_build/cli/jumblore-cli
cli_tests=$linux_build/cli/tests/cli_tests
for needed in "$linux_cli" "$cli_tests"; do
    if [ ! -x "$needed" ]; then
        echo "SKIP: no $needed: build the Linux build first (./scripts/test.sh)"
        exit 77
    fi
done

"$root/cli/tests/compare_cli.sh" "$linux_cli" "$node_cli" "$root/samples"

# What node cannot do as Linux does, and so is left out:
# - the number in "Unknown Run-Time error : NNN" is the C library's own errno, which
#   emscripten numbers as WASI does (EIO is 29 there, 5 on Linux);
# - giving back what was read ahead of a shared standard input needs lseek on the
#   process's descriptor 0, which node does not offer.
# A test that needs a small disk of its own skips itself, as it does on Linux.
JUMBLORE_CLI_UNDER_TEST=$node_cli "$cli_tests" --gtest_brief=1 \
    --gtest_filter='JumbloreCli.*:-JumbloreCli.IoErrorsNameTheMessageAndTheFile:JumbloreCli.ASharedStandardInputIsLeftAfterWhatWasUsed'
