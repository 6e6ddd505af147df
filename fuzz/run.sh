#!/usr/bin/env bash
# Builds the stored-game fuzzer with clang and runs it on a corpus seeded from the
# viewer's fixture files. Usage: fuzz/run.sh [seconds] [extra libFuzzer options...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(dirname "$here")"
build="${FUZZ_BUILD:-$root/build-fuzz}"
seconds="${1:-60}"
shift || true

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j4 --target fuzz_game_file

corpus="$build/corpus"
mkdir -p "$corpus"
cp -n "$here"/seeds/* "$here"/regressions/* "$corpus"/ 2>/dev/null || true
cp -n "$root"/tests/e2e/fixtures/viewer_*.gam "$corpus"/ 2>/dev/null || true

cd "$build"
# Inputs that once failed must pass before the search goes on.
./fuzz_game_file -runs=1 "$here"/regressions/*
./fuzz_game_file -max_len=3998 -max_total_time="$seconds" -print_final_stats=1 "$@" "$corpus"
