#!/usr/bin/env bash
# Installs what is missing, builds, and runs every unit and end-to-end test.
# No display is needed: the tests run over the headless backend.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
scripts/build.sh
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "${JOBS:-4}"
