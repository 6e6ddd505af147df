#!/usr/bin/env bash
# The examples the help gives are run as they are written, and must work.
source "$(dirname "$(realpath "$0")")/lib/common.sh"

moves=$("$tool" record --help | sed -n 's/.*--moves.*e\.g\. "\([^"]*\)".*/\1/p')
check "record's help gives an example" "1" "$(printf '%s' "$moves" | grep -c .)"
"$tool" record --moves "$moves" --out example.gam >out.txt 2>err.txt
check "record's example is a legal game" "0 " "$? $(cat err.txt)"
check "and it is played whole" "3" "$("$tool" show example.gam | grep -c '^[0-9]*\. ')"

"$tool" bench --help | tr '\n' ' ' | sed -n 's/.*(e\.g\. \([^)]*\)).*/\1/p' | tr -s ' ' >suite.txt
check "bench's help gives an example line" "1" "$(grep -c . suite.txt)"
"$tool" bench --iq 1 --positions suite.txt >out.txt 2>err.txt
check "bench's example line is a suite" "0 " "$? $(cat err.txt)"
exit "$fail"
