#!/usr/bin/env bash
# Builds the game for a web browser into build-web/site/ (and the tool for node into
# build-web/tool/) with Debian's emscripten, then serves the site at http://127.0.0.1:8000/
# until stopped. --build only builds. WEB_BUILD_DIR overrides build-web, PORT the port.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh --web
build=${WEB_BUILD_DIR:-build-web}
# Debian's emscripten finds its node modules only there.
export NODE_PATH=/usr/share/nodejs
mkdir -p "$build/host" "$build/include"
# Emscripten has no zlib here: the font table comes from a host build of its generator.
g++ -O2 -std=c++20 cmake/font_gen.cpp -lz -o "$build/host/font_gen"
"$build/host/font_gen" /usr/share/consolefonts/default8x16.psf.gz /usr/share/consolefonts/lat9w-08.psf.gz \
  "$build/host/font_table.new"
# Kept as it was when the same, so that a build with nothing new links nothing again.
if cmp -s "$build/host/font_table.new" "$build/host/font_table.cpp"; then rm "$build/host/font_table.new"
else mv "$build/host/font_table.new" "$build/host/font_table.cpp"; fi
# CLI11 is header only, but the system's include folder must stay out of the web build.
ln -sfn /usr/include/CLI "$build/include/CLI"
emcmake cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBRELLO_SDL=OFF -DBRELLO_TESTS=OFF \
  -DBRELLO_WERROR=$([ "${WERROR:-0}" = 1 ] && echo ON || echo OFF) \
  -DBRELLO_FONT_TABLE="$PWD/$build/host/font_table.cpp" -DCLI11_INCLUDE="$PWD/$build/include" >/dev/null
cmake --build "$build" -j "${JOBS:-4}"
[ "${1:-}" = --build ] && exit 0
exec node src/platform/web/serve.mjs "$build/site" "${PORT:-8000}"
