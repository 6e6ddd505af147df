#!/usr/bin/env bash
# Installs what is missing, builds, and runs every unit and end-to-end test; then builds
# the same suite with AddressSanitizer and UndefinedBehaviorSanitizer into a second build
# directory and runs it again. No display is needed: the tests run over the headless
# backend, so the sanitizer build leaves out the SDL executable. In between it builds and
# checks the Debian package when it can.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
# WERROR=1 (as CI sets it) fails the build on any compiler warning.
werror=-DBRELLO_WERROR=$([ "${WERROR:-0}" = 1 ] && echo ON || echo OFF)
scripts/build.sh "$werror"
# The browser build and the browser tests' driver, for the web tests among the rest (WEB=0
# leaves them out).
[ "${WEB:-1}" = 0 ] || { scripts/web.sh --build && npm ci --no-audit --no-fund; }
ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "${JOBS:-4}"

# The Debian package: built, lint-clean, installed and its programs run. It needs the
# packaging tools, which scripts/setup-deps.sh installs only as root. PACKAGE=0 leaves it out.
if [ "${PACKAGE:-1}" != 0 ]; then
  packaging_tools() { command -v dh && command -v dpkg-buildpackage && command -v lintian; } >/dev/null
  if [ "$(id -u)" -eq 0 ] || packaging_tools; then
    deb_dir=${BUILD_DIR:-build}/deb
    OUT_DIR=$deb_dir scripts/package.sh
    bash tests/package/deb_test.sh "$deb_dir"/brellowicksen_*.deb
  else
    echo "SKIP: the Debian package: not root, and debhelper, dpkg-dev or lintian is missing"
  fi
fi

if [ "${SANITIZE:-1}" != 0 ]; then
  BUILD_DIR=${SANITIZE_BUILD_DIR:-build-asan} scripts/build.sh -DBRELLO_SANITIZE=ON -DBRELLO_SDL=OFF "$werror"
  # Any finding fails its test: ASan aborts on the first error, UBSan is built without
  # recovery; the stack of a UBSan finding is printed too.
  export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=0:detect_stack_use_after_return=1:strict_string_checks=1}
  export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1}
  ctest --test-dir "${SANITIZE_BUILD_DIR:-build-asan}" --output-on-failure -j "${JOBS:-4}"
fi
