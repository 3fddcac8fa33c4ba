#!/usr/bin/env bash
# Builds Wexel and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target wexel
exec build/default/app/wexel "$@"
