#!/usr/bin/env bash
# Builds the Debian package of Wexel in build/package (an optimised build of
# its own, without tests) and checks it with lintian. The .deb is left in
# build/package; its path is the last line printed.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh

build=build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DWEXEL_TESTS=OFF -DWEXEL_BENCH=OFF -DWEXEL_INSTALL_GAMEDIR=games >/dev/null
cmake --build "$build"
rm -f "$build"/wexel_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/wexel_*.deb)
# The copyright file waits for the project's licence: its tags are the only
# errors allowed.
if ! lintian --fail-on none --tag-display-limit 0 "$deb" >"$build/lintian.txt" 2>&1; then
  cat "$build/lintian.txt" >&2
  echo "lintian did not run" >&2
  exit 1
fi
cat "$build/lintian.txt"
if grep '^E: ' "$build/lintian.txt" | grep -v -E ': (no-copyright-file|copyright-)' >&2; then
  echo "lintian reports errors" >&2
  exit 1
fi
echo "$deb"
