#!/bin/sh
# Fails when a C++ source differs from the root .clang-format; `clang-format -i FILE` mends it.
#   sh tools/check_format.sh [ROOT]
set -eu
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
files=$(find app bench dialogs measure platform res scales settings tests view -name '*.cpp' -o -name '*.h' | sort)
# shellcheck disable=SC2086
clang-format --dry-run --Werror $files
echo "format: $(echo "$files" | wc -l) files as .clang-format has them"
