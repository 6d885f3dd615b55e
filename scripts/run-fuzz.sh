#!/usr/bin/env bash
# Runs every fuzz target of build-fuzz/ over its seed corpus in fuzz/corpus/
# and then on fresh inputs for SECONDS seconds each (default 3). New inputs
# go to a scratch folder, so the seeds in the repository stay as they are.
# A crash stops the run with the target's report and exit code.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-3}"
# In memory when the machine has it: the preferences target writes a file per input.
scratch="$(mktemp -d -p "$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")")"
trap 'rm -rf "$scratch"' EXIT
export TARNVALE_FUZZ_SCRATCH="$scratch"
for seeds in fuzz/corpus/*/; do
    name="$(basename "$seeds")"
    target="build-fuzz/fuzz/fuzz_$name"
    mkdir -p "$scratch/$name"
    log="$scratch/$name.log"
    if ! "$target" "$scratch/$name" "$seeds" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$scratch/" >"$log" 2>&1; then
        cat "$log"
        echo "fuzz: $name failed; the input that did it is kept in build-fuzz/crash-$name" >&2
        cp "$scratch"/crash-* "build-fuzz/crash-$name" 2>/dev/null || true
        exit 1
    fi
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$')"
    echo "fuzz: $name: $runs runs in ${seconds} s ($((runs / seconds)) per second), no crash"
done
