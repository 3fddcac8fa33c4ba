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

# fuzz <target> <corpus> <seconds> <max_len> [options]: fuzzes
# build/fuzz/fuzz/wexel_fuzz_<target> on inputs of at most <max_len> bytes.
# The corpus grows in build/fuzz/corpus-<corpus> from the seeds kept in
# fuzz/corpus-<corpus>.
fuzz() {
  local target=$1 name=$2 seconds=$3 max_len=$4
  shift 4
  local corpus=build/fuzz/corpus-$name artifacts=build/fuzz/artifacts-$name
  mkdir -p "$corpus" "$artifacts"
  cp -n "fuzz/corpus-$name"/* "$corpus"/
  build/fuzz/fuzz/wexel_fuzz_"$target" \
    -max_total_time="$seconds" \
    -max_len="$max_len" \
    -timeout=10 \
    -rss_limit_mb=2048 \
    -print_final_stats=1 \
    -artifact_prefix="$artifacts/" \
    "$@" "$corpus"
}

# A game file of the whole record is some 16 KB; every search after
# opening is five plies deep, so a few seconds for one input is a hang.
fuzz game_text text "$seconds" 20000 -dict=fuzz/game-text.dict
# A database of a thousand games is some 68 KB; a few games of each input
# are opened.
fuzz wthor wthor "$wthor_seconds" 70000
