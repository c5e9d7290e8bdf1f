#!/usr/bin/env bash
# Sets up, builds and starts the game: a window when there is a display,
# headless otherwise. Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/build.sh plain zorvalune
exec ./build/zorvalune "$@"
