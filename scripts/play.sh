#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target vontaro
exec ./build/default/vontaro --resources resources "$@"
