#!/usr/bin/env bash
# Installs what is missing, builds, and runs every unit and end-to-end test; then builds
# the same suite with AddressSanitizer and UndefinedBehaviorSanitizer into a second build
# directory and runs it again. No display is needed: the tests run over the headless
# backend, so the sanitizer build leaves out the SDL executable.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
# WERROR=1 (as CI sets it) fails the build on any compiler warning.
werror=-DBRELLO_WERROR=$([ "${WERROR:-0}" = 1 ] && echo ON || echo OFF)
scripts/build.sh "$werror"
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "${JOBS:-4}"

if [ "${SANITIZE:-1}" != 0 ]; then
  BUILD_DIR=${SANITIZE_BUILD_DIR:-build-asan} scripts/build.sh -DBRELLO_SANITIZE=ON -DBRELLO_SDL=OFF "$werror"
  # Any finding fails its test: ASan aborts on the first error, UBSan is built without
  # recovery; the stack of a UBSan finding is printed too.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0:detect_stack_use_after_return=1:strict_string_checks=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
  ctest --test-dir "${SANITIZE_BUILD_DIR:-build-asan}" --output-on-failure -j "${JOBS:-4}"
fi
