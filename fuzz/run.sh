#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each on a working copy of its corpus.
# Usage: fuzz/run.sh [seconds per target] [target|all] [extra libFuzzer options...]
# Targets: game_file (stored-game files), script (the runner's scripts), tool_options
# (the tool's variant, position and number options), pdn (PDN files, imported and
# exported again). The corpora kept in fuzz/corpus/ are minimised regression inputs:
# every one must pass before the search goes on.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="${FUZZ_BUILD:-$root/build-fuzz}"
seconds="${1:-60}"
which="${2:-all}"
shift 2 || shift $# || true

targets=(game_file script tool_options pdn)
[ "$which" != all ] && targets=("$which")

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "${JOBS:-4}" --target "${targets[@]/#/fuzz_}"

max_len() {
  case "$1" in
    game_file) echo 3998 ;;
    script | pdn) echo 4096 ;;
    *) echo 512 ;;
  esac
}

for target in "${targets[@]}"; do
  corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  cp -n "$here/corpus/$target"/* "$corpus"/ 2>/dev/null || true
  case "$target" in
    game_file) cp -n "$here"/seeds/* "$root"/tests/e2e/fixtures/viewer_*.gam "$corpus"/ 2>/dev/null || true ;;
    script) cp -n "$root"/tests/e2e/*.script "$corpus"/ 2>/dev/null || true ;;
    pdn) cp -n "$root"/tests/tools/fixtures/*.pdn "$corpus"/ 2>/dev/null || true ;;
  esac
  (
    cd "$build"
    if compgen -G "$here/corpus/$target/*" >/dev/null; then
      "./fuzz_$target" -runs=0 "$here/corpus/$target"
    fi
    "./fuzz_$target" -max_len="$(max_len "$target")" -max_total_time="$seconds" -print_final_stats=1 "$@" "$corpus"
  )
done
