#!/usr/bin/env bash
# Runs one headless script and checks it against the expectations in its own comments:
#   # args: ...            arguments for the runner after the script (first such line)
#   # status: N            expected exit status (default 0)
#   # expect-stderr: TEXT  stderr must contain TEXT (any number of such lines)
#   # files: A B ...       files of tests/e2e/fixtures copied into the run's directory, so
#                          the program can open them by their short names
# and, when NAME.expected sits next to NAME.script, stdout must equal it exactly.
# The run happens in a fresh temporary directory, so `shot` files land there.
set -u
runner=$(realpath "$1")
script=$(realpath "$2")
dir=$(dirname "$script")
name=$(basename "$script" .script)

args=$(sed -n 's/^[[:space:]]*#[[:space:]]*args:[[:space:]]*//p' "$script" | head -n 1)
status=$(sed -n 's/^[[:space:]]*#[[:space:]]*status:[[:space:]]*\([0-9]*\).*/\1/p' "$script" | head -n 1)
status=${status:-0}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
for file in $(sed -n 's/^[[:space:]]*#[[:space:]]*files:[[:space:]]*//p' "$script"); do
  cp "$dir/fixtures/$file" . || exit 1
done
# shellcheck disable=SC2086 # the args line is split into words on purpose
"$runner" "$script" $args >stdout.txt 2>stderr.txt
actual=$?

fail=0
if [ "$actual" -ne "$status" ]; then
  echo "FAIL: exit status $actual, expected $status"
  fail=1
fi
while IFS= read -r want; do
  if ! grep -qF -- "$want" stderr.txt; then
    echo "FAIL: stderr lacks: $want"
    fail=1
  fi
done < <(sed -n 's/^[[:space:]]*#[[:space:]]*expect-stderr:[[:space:]]*//p' "$script")
if [ -f "$dir/$name.expected" ] && ! diff -u "$dir/$name.expected" stdout.txt; then
  echo "FAIL: stdout differs from $name.expected (diff above: - expected, + actual)"
  fail=1
fi
if [ "$fail" -ne 0 ]; then
  echo "--- stderr"
  cat stderr.txt
fi
exit "$fail"
