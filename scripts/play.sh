#!/usr/bin/env bash
# Installs what is missing, builds the game (and only what it needs: no test programs),
# and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
BUILD_TARGET=brellowicksen scripts/build.sh
exec "${BUILD_DIR:-build}/brellowicksen"
