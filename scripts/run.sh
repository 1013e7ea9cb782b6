#!/usr/bin/env bash
# Builds Jumblore and writes a parody of a shipped sample.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
exec "$build/cli/jumblore-cli" --pattern 4 --chars 600 "$root/samples/genesis-chapter-1.txt"
