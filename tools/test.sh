#!/usr/bin/env bash
# Builds Wexel and runs every test: the optimised build, the build with the
# address and undefined-behaviour sanitizers, the Debian package, the
# search's tests under the thread sanitizer, and a short fuzzing run.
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

# The search's own threads under the thread sanitizer: the search tests and
# the search guard only.
echo "== tsan build"
cmake --preset tsan >/dev/null
cmake --build --preset tsan
ctest --preset tsan -j "$jobs"

if [ -f fuzz/run-short.sh ]; then
  echo "== fuzz build"
  bash fuzz/run-short.sh
fi
if [ -f fuzz/run-game-text-short.sh ]; then
  echo "== fuzz: game texts"
  bash fuzz/run-game-text-short.sh
fi
echo "All tests passed."
