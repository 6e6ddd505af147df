#!/usr/bin/env bash
# Makes sure the Debian packages the build needs are installed: as root it installs the
# missing ones with apt-get, otherwise it names them and fails. With --fuzz also clang and
# its libFuzzer runtime, for fuzz/run.sh; with --package the Debian packaging tools, for
# scripts/package.sh; with --web emscripten, chromium and npm, for scripts/web.sh.
set -euo pipefail
packages=(build-essential cmake pkg-config libsdl2-dev libcli11-dev libpng-dev zlib1g-dev
          libgtest-dev googletest console-data
          xvfb x11-utils xdotool imagemagick openbox desktop-file-utils appstream strace)
[ "${1:-}" = --fuzz ] && packages+=(clang libclang-rt-14-dev)
[ "${1:-}" = --package ] && packages+=(debhelper dpkg-dev lintian)
# npm comes with some builds of node itself.
if [ "${1:-}" = --web ]; then
  packages+=(emscripten chromium)
  command -v npm >/dev/null || packages+=(npm)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q --no-install-recommends "${missing[@]}"
else
  echo "Missing Debian packages: ${missing[*]}" >&2
  echo "Install them with: sudo apt-get install ${missing[*]}" >&2
  exit 1
fi
