# What the tool's test scripts share, sourced by each: the tool's path from the first
# argument, a scratch directory as the working directory (removed at exit), and
# check NAME EXPECTED ACTUAL, which prints the difference and marks the run failed.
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
