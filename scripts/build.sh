#!/usr/bin/env bash
# Configures and builds everything into build/ (or $BUILD_DIR), or only BUILD_TARGET and
# what it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BUILD_DIR:-build}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$build" -j "${JOBS:-4}" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
