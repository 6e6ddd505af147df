#!/usr/bin/env bash
# The tool in WebAssembly searches the same trees as the native one: the bench signatures
# at every IQ the native test checks, and at 140, which only the wasm build has the time
# for here. Skipped (77) when the web build is not there.
set -u
tool=$1
if [ ! -x "$tool" ] || ! command -v node >/dev/null; then
  echo "no web build at $tool (scripts/web.sh --build makes it): skipped"
  exit 77
fi
fail=0
bash "$(dirname "$(realpath "$0")")/../tools/bench_signatures.sh" "$tool" || fail=1
actual=$("$tool" bench --iq 140 | sed -n 's/.* signature \([0-9]*\)$/\1/p')
if [ "$actual" != 86313943 ]; then
  printf 'FAIL bench --iq 140: signature %s, expected 86313943\n' "${actual:-none}"
  fail=1
fi
exit "$fail"
