#!/usr/bin/env bash
# A short self-play soak over random variants, checked after every think; one game of a
# soak repeats alone from its own seed; contradictory options are refused.
source "$(dirname "$(realpath "$0")")/lib/common.sh"
err=$work/err

out=$("$tool" selfplay --games 40 --seed 1 --iq 20)
status=$?
printf '%s\n' "$out" | grep -v '^game '
check "the soak passes" "0" "$status"
check "every game is reported" "40" "$(printf '%s\n' "$out" | grep -c '^game ')"
printf '%s\n' "$out" | grep -q '^games 40 moves [1-9][0-9]* thinks [1-9]' || { echo "FAIL no moves or thinks counted"; fail=1; }
printf '%s\n' "$out" | grep -q 'failures 0$' || { echo "FAIL failures reported"; fail=1; }

# The game's line without its time: the seventh game of the soak, then alone.
strip() { sed -E 's/^game [0-9]+ //; s/, [0-9.]+ s$//'; }
check "a game repeats from its seed" "$(printf '%s\n' "$out" | grep '^game 7 ' | strip)" \
  "$("$tool" selfplay --games 1 --seed 7 --iq 20 | grep '^game ' | strip)"

# Games on four threads at once, each with its own search and table: every line the same
# as on one thread, in the same order, timings aside.
untimed() { sed -E 's/, [0-9.]+ s$//; s/ seconds [0-9.]+//'; }
check "four threads print what one prints" "$("$tool" selfplay --games 30 --seed 11 --iq 40 | untimed)" \
  "$("$tool" selfplay --games 30 --seed 11 --iq 40 --jobs 4 | untimed)"

# The largest seed, then on from seed 0; --all-shapes: seed 0 is the first shape, 4x4 with
# corner 0; no game runs past --max-moves.
out=$("$tool" selfplay --games 2 --iq 20 --max-moves 3 --all-shapes --seed 18446744073709551615)
check "seeds are unsigned 64-bit and wrap to 0" "0 18446744073709551615 0" \
  "$? $(printf '%s\n' "$out" | sed -nE 's/^game [0-9]+ seed ([0-9]+) .*/\1/p' | tr '\n' ' ' | sed 's/ $//')"
check "the seed picks the shape" "4x4 corner 0" "$(printf '%s\n' "$out" | sed -nE 's/^game 2 seed 0 ([0-9x]+ corner [01]) .*/\1/p')"
printf '%s\n' "$out" | grep '^game ' | grep -Eqv ': [0-3] moves,' && { echo "FAIL a game ran past --max-moves"; fail=1; }

"$tool" selfplay --games 1 --iq 20 --level 1 >/dev/null 2>&1
check "--iq with --level is refused" "2" "$?"
for bad in "--games 0" "--iq -1" "--iq 251" "--level 11" "--max-moves 0" "--games 0x8" "--seed -1" \
           "--seed 18446744073709551616" "--seed=" "--jobs 0" "--jobs 65"; do
  # shellcheck disable=SC2086
  "$tool" selfplay $bad >/dev/null 2>"$err"
  check "refusal of $bad" "2 1" "$? $(wc -l <"$err")"
done
exit "$fail"
