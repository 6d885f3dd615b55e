#!/usr/bin/env bash
# Fails, naming each file, when a tracked C++ source differs from what clang-format
# makes of it with the project's .clang-format. Reformat with: clang-format -i FILE
set -uo pipefail
cd "$(dirname "$0")/.."
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed" >&2; exit 1; }
report=$(git ls-files -z '*.cpp' '*.h' |
    xargs -0 -P "$(nproc)" -n 16 clang-format --dry-run --Werror 2>&1 |
    grep -o '^[^:]*:[0-9]*:[0-9]*: error' | sort -u)
[ -z "$report" ] && exit 0
printf '%s\n' "$report" | sed 's/: error$/: differs from the layout of clang-format (clang-format -i fixes it)/' >&2
exit 1
