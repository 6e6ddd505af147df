#!/usr/bin/env bash
# The runner's standard output under faults: a full device fails the run with the reason
# and status 2, and a run stopped by SIGTERM or SIGINT has written all it printed so far.
source "$(dirname "$(realpath "$0")")/../tools/lib/common.sh"
runner=$tool

printf 'key SPACE\nwaitfor Hit SPACE\ntext\nboard\n' >print.script
for args in "" "--log-screens"; do
  # shellcheck disable=SC2086
  "$runner" print.script $args >/dev/full 2>err.txt
  check "text and board to a full device ($args)" "2 1" "$? $(grep -c '^cannot write standard output: ' err.txt)"
done

printf 'shot no-such-folder/x.png\n' >shot.script
"$runner" shot.script 2>err.txt
check "a shot into a missing folder" "2 line 1: cannot write no-such-folder/x.png: No such file or directory" \
  "$? $(cat err.txt)"

# The computer plays itself for days of virtual time: the run is stopped long before.
printf 'key SPACE\nwaitfor Hit SPACE\nkey SPACE\nwaitfor WHITE move.\nkey F3\nwait 10000000\n' >long.script
# Job control, so that the run in the background takes SIGINT as a foreground one does.
set -m
for signal in TERM INT; do
  "$runner" long.script --log-screens >out.txt 2>/dev/null &
  pid=$!
  for ((tries = 0; tries < 100; tries++)); do
    grep -q 'click left mouse button to play' out.txt 2>/dev/null && break
    sleep 0.1
  done
  sleep 0.5
  kill -s "$signal" "$pid"
  wait "$pid"
  status=$?
  check "SIG$signal stops the run" "$((128 + $(kill -l "$signal")))" "$status"
  check "what was logged before SIG$signal is there" "1" "$(grep -c 'Hit SPACE or click left mouse button to play' out.txt)"
done
exit "$fail"
