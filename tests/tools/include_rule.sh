#!/usr/bin/env bash
# The modules' includes point one way: rules includes only rules; book and notation also
# rules; engine and display also rules and platform; platform (with its backends) none of
# the others; game anything. The three program entries may include the game as well.
set -u
src=$(realpath "$(dirname "$0")/../../src")
fail=0
allowed() {  # allowed MODULE -> the modules its files may include
  case "$1" in
    rules) echo "rules" ;;
    book) echo "book rules" ;;
    notation) echo "notation rules" ;;
    engine) echo "engine rules platform" ;;
    display) echo "display rules platform" ;;
    platform) echo "platform" ;;
    game) echo "game engine book notation display rules platform" ;;
  esac
}
for file in $(cd "$src" && find . -name '*.cpp' -o -name '*.h' | sed 's#^\./##' | sort); do
  module=${file%%/*}
  ok=$(allowed "$module")
  case "$file" in
    platform/headless/headless_main.cpp | platform/sdl/sdl_main.cpp | platform/web/web_main.cpp) ok="$ok game" ;;
  esac
  while IFS= read -r included; do
    target=${included%%/*}
    if ! [[ " $ok " == *" $target "* ]]; then
      echo "FAIL $file includes $included"
      fail=1
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$src/$file")
done
# SDL stays inside its backend.
if grep -rln '#include <SDL' "$src" | grep -v "^$src/platform/sdl/"; then
  echo "FAIL SDL is included outside src/platform/sdl"
  fail=1
fi
# The browser stays inside its backend.
if grep -rln "#include <emscripten" "$src" | grep -v "^$src/platform/web/"; then
  echo "FAIL emscripten is included outside src/platform/web"
  fail=1
fi
exit "$fail"
