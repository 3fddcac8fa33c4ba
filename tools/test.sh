#!/usr/bin/env bash
# Builds Wexel and runs every test: the optimised build, the build with the
# address and undefined-behaviour sanitizers, the Debian package, the
# search, the widget tests and some command sequences under the thread
# sanitizer, and a short fuzzing run.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh

jobs=$(nproc)
for preset in default asan; do
  echo "== $preset build"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset"
  ctest --preset "$preset" -j "$jobs"
done

# The Debian package: a Release build of its own, lintian, and the files
# it holds.
echo "== package"
bash tests/install/package-test.sh

# Threads under the thread sanitizer: the search's own (the search tests and
# the search guard), and the worker that runs the search while the window
# stays live (the widget tests), with one of the four kinds of command
# sequences (the other three take three more minutes here: `ctest --preset
# tsan` runs them all).
echo "== tsan build"
cmake --preset tsan >/dev/null
cmake --build --preset tsan
ctest --preset tsan -j "$jobs" -E 'CommandSequences.*/(Everything|LongGames|Setups)'

if [ -f fuzz/run-short.sh ]; then
  echo "== fuzz build"
  bash fuzz/run-short.sh
fi
if [ -f fuzz/run-game-text-short.sh ]; then
  echo "== fuzz: game texts"
  bash fuzz/run-game-text-short.sh
fi
echo "All tests passed."
