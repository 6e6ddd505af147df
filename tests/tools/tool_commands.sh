#!/usr/bin/env bash
# The tool's commands as a user calls them: perft counts, the move list, refusals of bad
# options, and a stored game written by `record` and read back by `show`.
source "$(dirname "$(realpath "$0")")/lib/common.sh"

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

# Every malformed value is refused with one line and status 2, the line naming the option
# or what the position cannot hold.
refused() {  # refused EXPECTED-IN-MESSAGE ARGS...
  local want=$1
  shift
  "$tool" "$@" >out.txt 2>err.txt
  local status=$?
  check "refusal of $*" "2 1" "$status $(wc -l <err.txt)"
  grep -qF -- "$want" err.txt || { echo "FAIL refusal of $* does not say '$want':"; cat err.txt; fail=1; }
}
refused --width moves --width 3
refused --width moves --width 11
refused --width moves --width 0x8
refused --width moves --width " 8"
refused --width moves --width 8x
refused --corner moves --corner 2
refused --corner moves --corner ""
refused --men moves --men 0
refused --men moves --men -2
refused --men moves --width 4 --height 4 --men 5
refused --side moves --side red
refused --side moves --side ""
refused --mode moves --mode ""
refused --position moves --position www
refused --position moves --position ""
refused --seed search --iq 20 --seed ""
refused --seed search --iq 20 --seed 4294967296
refused --iq bench --iq 1e2
refused --depth perft --depth 41
refused "white has 13 pieces, more than its 12 men" moves --men 12 --position "bbbbbbbbbbbb.......wwwwwwwwwwwww"
refused "white man on square 1, its crowning row" moves --position "w..........................b...."
refused "black has no pieces" moves --position "...........................w...."
# What the parser quotes comes out on one line, escaped and cut short.
refused "not expected" moves $'two\nlines' "$(printf 'x%.0s' {1..1000})"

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
# Comments are stored in code page 437, a byte a character, and shown as UTF-8 again.
comment="Partita à Napoli: ½ punto, αßπΣ ±≈ ░▒▓█ ☺♥ ÄÖÜ ¿¡"
"$tool" record --moves "22-18" --comment "$comment" --out accents.gam >out.txt
# 23 bytes without a comment, and the comment's 49 characters.
check "record stores a byte a character" "accents.gam: 1 turns, 1 entries, $((23 + 49)) bytes" "$(cat out.txt)"
check "show gives the comment back" "comment: $comment" "$("$tool" show accents.gam | grep '^comment:')"
long=$(printf 'é%.0s' {1..199})
"$tool" record --moves "22-18" --comment "$long" --out long.gam >/dev/null
check "199 accented letters fit" "0 comment: $long" "$? $("$tool" show long.gam | grep '^comment:')"
refused "longer than 199 characters" record --moves "22-18" --comment "${long}é" --out long.gam
refused "'—' (U+2014), which code page 437 lacks" record --moves "22-18" --comment "a — b" --out dash.gam
refused "not UTF-8" record --moves "22-18" --comment $'\xff' --out bad.gam

# A FIFO or a device is neither read nor written, and nothing waits on it.
mkfifo pipe
timeout 10 "$tool" show pipe >/dev/null 2>err.txt
check "show refuses a FIFO" "2 pipe: is not a regular file" "$? $(cat err.txt)"
timeout 10 "$tool" show /dev/zero >/dev/null 2>&1
check "show refuses a device" "2" "$?"
timeout 10 "$tool" record --moves "22-18" --out pipe >/dev/null 2>err.txt
check "record refuses to write a FIFO" "2 1" "$? $(wc -l <err.txt)"
exit "$fail"
