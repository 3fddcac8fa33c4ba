#!/usr/bin/env bash
# Reruns the search for the set-up positions slowest at Grand Master
# (bench/FindDeepSetups.cpp tells how it searches): four seeded runs with 16
# empty squares (one of them climbing from the 16-empty position at move 46
# of bench/deep-setups.txt) and one run for each of 18, 20, 22, 23, 24 and
# 26, five processes at a time, each search on one thread. It merges the
# results into OUT/deep-setups.txt, the slowest first: the ten slowest with
# 16 empty squares, then the two slowest of each other count, each at least
# 4 squares away from every slower one kept. An hour and more on a loaded
# machine (the deep climbs' steps take tens of seconds each).
# Usage: bench/find-deep-setups.sh [BUILD_DIR] [OUT]
#        bench/find-deep-setups.sh BUILD_DIR OUT --merge-only  (merges what OUT holds)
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
    # The slowest first, passing over a board within 3 squares of one taken
    # (the next steps of the same climb).
    awk -F '\t' '
      function near(a, b,   i, d) {
        d = 0
        for (i = 1; i <= 64 && d < 4; i++) d += substr(a, i, 1) != substr(b, i, 1)
        return d < 4
      }
      {
        split($2, w, " "); e = w[9]; board = substr($3, 1, 64)
        if (taken[e] >= (e == 16 ? 10 : 2)) next
        for (i = 1; i <= n; i++) if (near(board, chosen[i])) next
        chosen[++n] = board; taken[e]++
        line[n] = $2 "\n" $3; is16[n] = e == 16
      }
      END {
        for (i = 1; i <= n; i++) if (is16[i]) print line[i]
        for (i = 1; i <= n; i++) if (!is16[i]) print line[i]
      }' "$out/all.tsv"
  } >"$out/deep-setups.txt"
}

if [ "${3:-}" = "--merge-only" ]; then
  merge
  exit 0
fi

(
  run 16-seed1 --empties 16 --seed 1 --samples 150 --climbs 2 --steps 300
  run 24 --empties 24 --seed 1 --samples 100 --climbs 1 --steps 100
) &
(
  run 16-seed2 --empties 16 --seed 2 --samples 150 --climbs 2 --steps 300
  run 26 --empties 26 --seed 1 --samples 100 --climbs 1 --steps 100
) &
run 16-seed3 --empties 16 --seed 3 --samples 150 --climbs 2 --steps 300 &
run 16-given --empties 16 --seed 4 --samples 0 --climbs 3 --steps 200 \
  --from <(grep -E '^[.CH]{64} 46 ' bench/deep-setups.txt) &
(
  for e in 18 20 22 23; do
    run "$e" --empties "$e" --seed 1 --samples 100 --climbs 2 --steps 150
  done
) &
wait
merge
echo "$out/deep-setups.txt"
