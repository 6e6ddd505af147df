#!/usr/bin/env bash
# Whether two builds of the tool search the same tree: every line of `bench` (best move,
# value, positions, nodes, deepest ply) at four IQ settings, and a self-play run over
# every board shape, compared with their timings taken out.
#   scripts/same-tree.sh OLD_TOOL NEW_TOOL     (for example build-old/brellowicksen-tool)
# Exit status 0 when every comparison is equal; the first difference is shown.
set -u
if [ $# -ne 2 ] || [ ! -x "$1" ] || [ ! -x "$2" ]; then
  echo "usage: scripts/same-tree.sh OLD_TOOL NEW_TOOL (two executable tools)" >&2
  exit 2
fi
old=$1
new=$2
untimed() { sed -e 's/ seconds [0-9.]*//' -e 's/ \(positions\|nodes\)-per-second [0-9]*//g' -e 's/, [0-9.]* s$//'; }
differ=0
compare() {
  local what=$1
  shift
  if diff <("$old" "$@" 2>&1 | untimed) <("$new" "$@" 2>&1 | untimed) >/tmp/same-tree.$$ 2>&1; then
    echo "same:      $what"
  else
    echo "DIFFERENT: $what"
    head -6 /tmp/same-tree.$$
    differ=1
  fi
  rm -f /tmp/same-tree.$$
}
for iq in 60 80 100 140; do compare "bench --iq $iq" bench --iq "$iq"; done
compare "selfplay over every shape" selfplay --games 98 --all-shapes --iq 80 --seed 7
exit "$differ"
