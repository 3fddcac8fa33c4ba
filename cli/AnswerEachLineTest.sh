#!/bin/bash
# wexel-search answers each line before the next one arrives: a program that
# talks to it line by line over pipes waits for each answer in turn.
# Usage: AnswerEachLineTest.sh TOOL
set -u
tool=$1
start='...........................CH......HC........................... 0 I 0 0 0 29 39 43 45 46 46 46 46 70 70'
deeper='...........................CHH.....HHH.......................... 1 I 0 0 0 29 39 43 45 46 46 46 46 70 70'

coproc SEARCH { exec "$tool" --threads 1; }
in=${SEARCH[1]}
out=${SEARCH[0]}
status=0
for line in "$start" "$deeper" "$start"; do
    printf '%s\n' "$line" >&"$in"
    # Generous even for a sanitizer build on a loaded machine.
    if ! IFS= read -r -t 60 answer <&"$out"; then
        echo "no answer within 60 s to: $line (held until the input ends?)" >&2
        status=1
        break
    fi
    fields=($answer)
    if [ "${#fields[@]}" -ne 11 ]; then
        echo "not an answer: '$answer'" >&2
        status=1
        break
    fi
done
exec {in}>&-
wait "$SEARCH_PID" || { echo "wexel-search ended with status $?" >&2; status=1; }
exit $status
