#!/usr/bin/env bash
# Builds the fuzz targets over the game text reader and the WTHOR reader
# (clang, address and undefined-behaviour sanitizers) and fuzzes them for a
# bounded time: the texts 15 seconds unless WEXEL_FUZZ_TEXT_SECONDS says
# otherwise, WTHOR databases 5 unless WEXEL_FUZZ_WTHOR_SECONDS does. Exits
# non-zero on a crash, a sanitizer report, a game that does not save and
# reopen to itself, or a hang; the input that did it is left in
# build/fuzz/artifacts-text/ or build/fuzz/artifacts-wthor/.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${WEXEL_FUZZ_TEXT_SECONDS:-15}
wthor_seconds=${WEXEL_FUZZ_WTHOR_SECONDS:-5}

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target wexel_fuzz_game_text wexel_fuzz_wthor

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

corpus=build/fuzz/corpus-wthor
artifacts=build/fuzz/artifacts-wthor
mkdir -p "$corpus" "$artifacts"
cp -n fuzz/corpus-wthor/* "$corpus"/

# A database of a thousand games is some 68 KB; a few games of each input
# are opened.
build/fuzz/fuzz/wexel_fuzz_wthor \
  -max_total_time="$wthor_seconds" \
  -max_len=70000 \
  -timeout=10 \
  -rss_limit_mb=2048 \
  -print_final_stats=1 \
  -artifact_prefix="$artifacts/" \
  "$corpus"
