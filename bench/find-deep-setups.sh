#!/usr/bin/env bash
# Reruns the search for the set-up positions slowest at Grand Master
# (bench/FindDeepSetups.cpp tells how it searches): four seeded runs with 16
# empty squares (one of them also climbing from the positions of
# bench/deep-setups.txt) and one run for each of 18, 20, 22, 23, 24 and 26,
# five processes at a time, each search on one thread. Then it merges their
# results into OUT/deep-setups.txt, the slowest first: the ten slowest with
# 16 empty squares, then the two slowest of each other count.
# About 40 minutes here. Usage: bench/find-deep-setups.sh [BUILD_DIR] [OUT]
set -euo pipefail
cd "$(dirname "$0")/.."
finder=${1:-build/default}/bench/wexel_find_deep_setups
out=${2:-build/deep-setups}
mkdir -p "$out"

run() {
  local name=$1
  shift
  "$finder" "$@" --out "$out/$name.txt" >/dev/null 2>"$out/$name.log"
}

merge() {
  # Pairs of lines: "# <nodes> nodes, ..." and the position.
  awk '/^# [0-9]+ nodes/ { note = $0; nodes = $2; next }
       /^[.CH]/ && note != "" { print nodes "\t" note "\t" $0; note = "" }' "$out"/*.txt |
    sort -t "$(printf '\t')" -k1,1nr | awk -F '\t' '!seen[$3]++' >"$out/all.tsv"
  {
    echo "# The set-up positions slowest at Grand Master found by bench/find-deep-setups.sh,"
    echo "# as wexel-search reads them, each after its node count and time on one thread."
    awk -F '\t' '$2 ~ / 16 empty/ && n16++ < 10 { print $2; print $3 }' "$out/all.tsv"
    awk -F '\t' '$2 !~ / 16 empty/ { split($2, w, " "); e = w[9]
                 if (count[e]++ < 2) { print $2; print $3 } }' "$out/all.tsv"
  } >"$out/deep-setups.txt"
}

if [ "${3:-}" = "--merge-only" ]; then
  merge
  exit 0
fi

run 16-seed1 --empties 16 --seed 1 --samples 150 --climbs 2 --steps 300 &
run 16-seed2 --empties 16 --seed 2 --samples 150 --climbs 2 --steps 300 &
run 16-seed3 --empties 16 --seed 3 --samples 150 --climbs 2 --steps 300 &
run 16-given --empties 16 --seed 4 --samples 0 --climbs 3 --steps 200 \
  --from <(grep -E '^[.CH]{64} 4[5-9] ' bench/deep-setups.txt) &
(
  for e in 18 20 22 23 24 26; do
    run "$e" --empties "$e" --seed 1 --samples 100 --climbs 2 --steps 150
  done
) &
wait
merge
echo "$out/deep-setups.txt"
