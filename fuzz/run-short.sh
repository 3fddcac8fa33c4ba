#!/usr/bin/env bash
# Builds the fuzz target (clang, address and undefined-behaviour sanitizers)
# and fuzzes the command interpreter for a bounded time, 30 seconds unless
# WEXEL_FUZZ_SECONDS says otherwise. Exits non-zero on a crash, a sanitizer
# report, a broken game invariant or a hang; the input that did it is left
# in build/fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${WEXEL_FUZZ_SECONDS:-30}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target wexel_fuzz_commands

# The fuzzer grows its own corpus in the build folder, started from the
# seeds kept with the sources, so that later runs go on where earlier ones
# stopped and the seeds stay as they are.
corpus=build/fuzz/corpus
artifacts=build/fuzz/artifacts
mkdir -p "$corpus" "$artifacts"
cp -n fuzz/corpus/* "$corpus"/

# One input plays at most 400 commands; a command that takes more than a
# few seconds is a hang, since every search here is five plies deep.
build/fuzz/fuzz/wexel_fuzz_commands \
  -max_total_time="$seconds" \
  -max_len=1600 \
  -timeout=10 \
  -rss_limit_mb=2048 \
  -print_final_stats=1 \
  -artifact_prefix="$artifacts/" \
  "$corpus"
