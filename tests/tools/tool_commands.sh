#!/usr/bin/env bash
# The tool's commands as a user calls them: perft counts, the move list, refusals of bad
# options, and a stored game written by `record` and read back by `show`.
set -u
tool=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail=0
check() {  # check NAME EXPECTED ACTUAL
  if [ "$2" != "$3" ]; then
    printf 'FAIL %s\n--- expected\n%s\n--- actual\n%s\n' "$1" "$2" "$3"
    fail=1
  fi
}

check "perft of the standard start" "perft 1 7
perft 2 49
perft 3 302
perft 4 1469
perft 5 7361
perft 6 36473" "$("$tool" perft --depth 6 | grep '^perft')"

check "perft on the lists agrees" "perft 6 36473" "$("$tool" perft --depth 6 --walk lists | grep '^perft 6')"

check "perft divided by the root turn" "21-18 1932325
21-17 3109136
22-19 2318940
22-18 1956296
23-20 3423922
23-19 2005763
24-20 3015002
perft 10 17761384" "$("$tool" perft --depth 10 --divide)"

check "moves of the standard start" "21-18 21-17 22-19 22-18 23-20 23-19 24-20" "$("$tool" moves | tr '\n' ' ' | sed 's/ $//')"

# White man on 23 with black men on 19 and 10: one two-piece sequence, written in full.
pos=$(printf '%.0s.' {1..32})
pos=${pos:0:9}b${pos:10}; pos=${pos:0:18}b${pos:19}; pos=${pos:0:22}w${pos:23}
check "a capture sequence" "23x14x5" "$("$tool" moves --position "$pos" --side white)"

"$tool" perft --depth 3 --walk trees >out.txt 2>err.txt
check "refusal of an unknown walk" "2 1" "$? $(wc -l <err.txt)"

for bad in "--width 3" "--width 11" "--corner 2" "--position www" "--side red" "--men 0"; do
  # shellcheck disable=SC2086
  "$tool" moves $bad >out.txt 2>err.txt
  status=$?
  check "refusal of $bad" "2 1" "$status $(wc -l <err.txt)"
done

"$tool" record --moves "22-18 9-13 18x9 11-15" --comment "four turns" --out game.gam >/dev/null
check "record writes a file" "0" "$?"
check "show reads it back" "4. black 11-15" "$("$tool" show game.gam | grep "^4\.")"
"$tool" record --moves "22-18 22-17" --out bad.gam >/dev/null 2>err.txt
check "record refuses an illegal move and writes nothing" "2 no" "$? $([ -e bad.gam ] && echo yes || echo no)"
grep -q 2 err.txt || { echo "FAIL the refusal names the move's number"; cat err.txt; fail=1; }
# A from-to capture: the white man on 23 takes 19 and 11 or 20 and 12; 12-16 is legal only
# after the first, and without a later move the first in generation order is taken.
diamond=..........bb......bb..w.........
"$tool" record --position "$diamond" --moves "23x7 12-16" --out settled.gam >/dev/null 2>err.txt
check "the later move settles a from-to capture" "0 1. white 23x14x7" "$? $("$tool" show settled.gam | grep '^1\.')"
check "without a warning" "" "$(cat err.txt)"
"$tool" record --position "$diamond" --moves "23x7" --out open.gam >/dev/null 2>err.txt
check "an unsettled capture takes the first candidate" "1. white 23x16x7" "$("$tool" show open.gam | grep '^1\.')"
check "and says so" "warning: move 1 (23x7) could be 23x16x7 and 23x14x7; the first is taken" "$(cat err.txt)"
printf 'not a game' >junk.gam
"$tool" show junk.gam >/dev/null 2>&1
check "show refuses a file that is not a game" "2" "$?"
exit "$fail"
