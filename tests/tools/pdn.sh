#!/usr/bin/env bash
# PDN through the tool: an archive file imported into stored games that show and the viewer
# replay, refusals that write nothing, and random games on every board shape exported and
# imported back byte for byte in every mode.
fixtures=$(dirname "$(realpath "$0")")/fixtures
viewerFixtures=$(dirname "$(realpath "$0")")/../e2e/fixtures
source "$(dirname "$(realpath "$0")")/lib/common.sh"

check "the archive's games are listed" \
"1: Bianchi - Rossi, Niccolò, 1-0, 30 moves
2: Verdi - Neri, 0-1, 2 moves
3: ? - ?, *, 3 moves" "$("$tool" pdn-import "$fixtures/archive.pdn" --list)"

"$tool" pdn-import "$fixtures/archive.pdn" --out first.gam >/dev/null
check "the first game is imported" "0" "$?"
check "its from-to and split captures are whole turns" "13. white 25x18x9
20. black 14x23x30" "$("$tool" show first.gam | grep -E '^(13|20)\. ')"
check "it replays to its end" "end: bbb.bb..w....b..b......w...w.B.w, white to move" "$("$tool" show first.gam | tail -1)"
# The viewer's script replays the same bytes.
cmp -s first.gam "$viewerFixtures/archive.gam" || { echo "FAIL the viewer's fixture is not the import of game 1"; fail=1; }

"$tool" pdn-import "$fixtures/archive.pdn" --game 2 --out second.gam >/dev/null
check "the rest of the game settles a from-to capture" "1. white 23x14x7" "$("$tool" show second.gam | grep '^1\. ')"

"$tool" pdn-import "$fixtures/archive.pdn" --game 3 --out third.gam >out.txt 2>err.txt
check "an illegal move is refused with status 2" "2" "$?"
check "and its message names the game, the move and its text" \
  "$fixtures/archive.pdn: game 3: move 2 (white 18-14) is illegal (line 25)" "$(cat err.txt)"
[ -e third.gam ] && { echo "FAIL a refused game was written"; fail=1; }
for bad in "--game 4 --out x.gam" "--game 0 --out x.gam" "--game 1" "--game 0x1 --out x.gam" "--game 2147483648 --out x.gam"; do
  # shellcheck disable=SC2086
  "$tool" pdn-import "$fixtures/archive.pdn" $bad >/dev/null 2>err.txt
  check "refusal of $bad" "2 1" "$? $(wc -l <err.txt)"
done
printf '1. 22-18 {open' >broken.pdn
"$tool" pdn-import broken.pdn --out x.gam 2>err.txt
check "a broken file is refused in one line" "2 1" "$? $(wc -l <err.txt)"
# A bad game refuses itself only: the others are listed and imported.
{ cat "$fixtures/archive.pdn"; printf '\n[Event "cut"]\n1. 22-18 {open\n'; } >bad-last.pdn
check "the list shows which game is bad" "4: cannot be read: line 28: a comment opened here is never closed" \
  "$("$tool" pdn-import bad-last.pdn --list | tail -1)"
"$tool" pdn-import bad-last.pdn --game 1 --out good.gam >/dev/null 2>err.txt
check "a game before a bad one is imported" "0 " "$? $(cat err.txt)"
"$tool" pdn-import bad-last.pdn --game 4 --out x.gam 2>err.txt
check "the bad game is refused, naming the game and the line" \
  "2 bad-last.pdn: game 4: line 28: a comment opened here is never closed" "$? $(cat err.txt)"
mkfifo pipe.pdn
timeout 5 "$tool" pdn-import pipe.pdn --list 2>err.txt
check "a pipe is refused, not waited on" "2 1" "$? $(wc -l <err.txt)"
timeout 5 "$tool" pdn-export first.gam --out pipe.pdn 2>err.txt
check "export refuses to write a pipe" "2 1" "$? $(wc -l <err.txt)"
"$tool" pdn-export first.gam --mode "" >/dev/null 2>err.txt
check "an empty mode is refused" "2 1" "$? $(wc -l <err.txt)"

# Random games: each turn picked among the legal ones, the position read back from show.
RANDOM=17
randomGame() {  # randomGame TURNS OUT "VARIANT OPTIONS" "START OPTIONS"
  local turns=$1 out=$2 variant=$3 start=$4
  local played="" now=$start
  for ((t = 0; t < turns; t++)); do
    local legal
    # shellcheck disable=SC2086
    legal=$("$tool" moves $variant $now)
    [ -z "$legal" ] && break
    mapfile -t options <<<"$legal"
    played="$played ${options[RANDOM % ${#options[@]}]}"
    # shellcheck disable=SC2086
    "$tool" record $variant $start --moves "$played" --out "$out" >/dev/null || return 1
    local end
    end=$("$tool" show "$out" | tail -1)
    now=$(echo "$end" | sed -E 's/^end: ([^,]*), (white|black) to move$/--position \1 --side \2/')
  done
  # shellcheck disable=SC2086
  [ -n "$played" ] || "$tool" record $variant $start --moves "" --out "$out" >/dev/null
}

games=0
while read -r width height corner men start; do
  randomGame 30 game.gam "--width $width --height $height --corner $corner --men $men" "$start" || {
    echo "FAIL no random game on $width x $height corner $corner $men $start"; fail=1; continue; }
  for mode in normal kamikazi kingrace; do
    "$tool" pdn-export game.gam --mode "$mode" --out game.pdn || { echo "FAIL export $width x $height $mode"; fail=1; continue; }
    long=$(grep -v '^\[' game.pdn | awk 'length > 80' | head -1)
    [ -z "$long" ] || { echo "FAIL a line longer than 80: $long"; fail=1; }
    "$tool" pdn-import game.pdn --out back.gam >/dev/null 2>err.txt || { cat err.txt; fail=1; }
    cmp -s game.gam back.gam || { echo "FAIL round trip $width x $height corner $corner $men $start $mode"; cat game.pdn; fail=1; }
    games=$((games + 1))
  done
done <<'SHAPES'
8 8 1 12
8 8 0 12
8 8 1 9
8 8 1 12 --side black
10 10 1 20
10 10 0 20
4 4 1 2
4 5 0 5
5 5 1 6
6 9 1 9
9 6 0 6
4 10 1 8
10 4 0 5
7 7 0 10
8 8 1 12 --position ....b.....B.........w....W.w....
SHAPES
check "every shape and mode made the round trip" "45" "$games"
exit "$fail"
