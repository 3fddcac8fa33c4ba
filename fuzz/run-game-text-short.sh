#!/usr/bin/env bash
# Builds the fuzz target over the game text reader (clang, address and
# undefined-behaviour sanitizers) and fuzzes it for a bounded time, 20
# seconds unless WEXEL_FUZZ_TEXT_SECONDS says otherwise. Exits non-zero on a
# crash, a sanitizer report, a game that does not save and reopen to itself,
# or a hang; the input that did it is left in build/fuzz/artifacts-text/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${WEXEL_FUZZ_TEXT_SECONDS:-20}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target wexel_fuzz_game_text

# The corpus grows in the build folder from the seeds kept with the sources.
corpus=build/fuzz/corpus-text
artifacts=build/fuzz/artifacts-text
mkdir -p "$corpus" "$artifacts"
cp -n fuzz/corpus-text/* "$corpus"/

# A game file of the whole record is some 16 KB; every search after
# opening is five plies deep, so a few seconds for one input is a hang.
build/fuzz/fuzz/wexel_fuzz_game_text \
  -max_total_time="$seconds" \
  -max_len=20000 \
  -timeout=10 \
  -rss_limit_mb=2048 \
  -dict=fuzz/game-text.dict \
  -print_final_stats=1 \
  -artifact_prefix="$artifacts/" \
  "$corpus"
