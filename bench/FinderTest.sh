#!/bin/bash
# The finder of slow set-up positions is reproducible and reports what
# wexel-search finds: the same seed gives the same positions, and on one
# thread wexel-search counts the node counts the finder wrote beside them,
# for the sixteen-ply search (climbed by the shallower one) and the
# nine-ply one (seeds whose searches take a fraction of a second).
# Usage: FinderTest.sh FINDER SEARCH_TOOL WORK_DIR
set -u
finder=$1
tool=$2
work=$3
mkdir -p "$work"
status=0
for run in "16 3 2" "26 3 3"; do
    read -r empties seed samples <<<"$run"
    args=(--empties "$empties" --seed "$seed" --samples "$samples" --climbs 1 --steps "$samples"
          --keep 2)
    "$finder" "${args[@]}" >"$work/first.txt" 2>/dev/null || { echo "finder failed" >&2; exit 1; }
    "$finder" "${args[@]}" >"$work/second.txt" 2>/dev/null || { echo "finder failed" >&2; exit 1; }
    # Only the times may differ.
    if ! diff <(sed 's/, [0-9.]* s on/, s on/' "$work/first.txt") \
              <(sed 's/, [0-9.]* s on/, s on/' "$work/second.txt") >&2; then
        echo "$empties empty: the same seed found other positions" >&2
        status=1
    fi
    kept=$(grep -c '^[.CH]' "$work/first.txt")
    if [ "$kept" -lt 1 ] || [ "$kept" -gt 2 ]; then
        echo "$empties empty: $kept positions kept, expected 1 or 2" >&2
        status=1
    fi
    grep '^# ' "$work/first.txt" | awk '{ print $2 }' >"$work/expected.txt"
    grep -v '^#' "$work/first.txt" | "$tool" --threads 1 | awk '{ print $9 }' >"$work/counted.txt"
    if ! diff "$work/expected.txt" "$work/counted.txt" >&2; then
        echo "$empties empty: wexel-search counts other nodes than the finder wrote" >&2
        status=1
    fi
done
exit $status
