#!/usr/bin/env bash
# bench --positions: a suite file searched as the built-in suite searches the same
# positions, and malformed files refused with the line named.
source "$(dirname "$(realpath "$0")")/lib/common.sh"
# name, positions and nodes of each report line
counts() { sed -n 's/^\(.*[^ ]\) *best .* positions *\([0-9]*\) nodes *\([0-9]*\) .*/\1 \2 \3/p'; }

"$tool" bench --iq 60 >builtin.txt
cat >suite.txt <<'END'
# two of the built-in positions, a comment and a blank line between them
8x8 12 1 normal black bbbbbbbb.b.b.b.b.w.w.w..w.wwwwww 8x8 captures

  7x9 10 0 kingrace white start 7x9 corner 0 kingrace
END
"$tool" bench --iq 60 --positions suite.txt >suite_out.txt
check "a suite file counts as the built-in suite" \
  "$(counts <builtin.txt | grep -E '^(8x8 captures|7x9 corner 0 kingrace) ')" "$(counts <suite_out.txt)"
total=$(counts <suite_out.txt | awk '{ s += $(NF - 1) } END { print s }')
check "the signature sums the file's positions" "$total" \
  "$(sed -n 's/.* signature \([0-9]*\)$/\1/p' suite_out.txt)"
grep -q ' nodes-per-second [0-9]' suite_out.txt || { echo "FAIL no nodes per second"; fail=1; }

printf '8x8 12 1 normal white start\n8x8 12 1 normal white\n' >short.txt
printf '# only a comment\n' >empty.txt
printf '8x8 12 1 normal white www\n' >badpos.txt
printf '8by8 12 1 normal white start\n' >badsize.txt
mkfifo pipe.txt
mkdir folder.txt
for bad in short.txt empty.txt badpos.txt badsize.txt missing.txt pipe.txt folder.txt; do
  timeout 20 "$tool" bench --iq 20 --positions "$bad" >out.txt 2>err.txt
  check "refusal of $bad" "2 yes" "$? $([ -s err.txt ] && echo yes || echo no)"
done
"$tool" bench --iq 20 --positions short.txt >/dev/null 2>err.txt
check "the refusal names the line" "short.txt:2: needs SIZE MEN CORNER MODE SIDE POSITION" "$(cat err.txt)"
exit "$fail"
