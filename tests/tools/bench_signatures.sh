#!/usr/bin/env bash
# The bench signatures: the position counts of the fixed suite at several IQ settings.
# They move only when the search's behaviour moves, so every refactor is held to them.
# (--iq 140 signs 86313943 but takes too long for the sanitizer build.)
set -u
tool=$(realpath "$1")
fail=0
for pair in "60 48918" "80 311142" "100 2127032"; do
  set -- $pair
  actual=$("$tool" bench --iq "$1" | sed -n 's/.* signature \([0-9]*\)$/\1/p')
  if [ "$actual" != "$2" ]; then
    printf 'FAIL bench --iq %s: signature %s, expected %s\n' "$1" "${actual:-none}" "$2"
    fail=1
  fi
done
exit "$fail"
