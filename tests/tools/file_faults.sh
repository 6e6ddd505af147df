#!/usr/bin/env bash
# The tool's files and output under real faults: a full device on standard output, a write
# that fails (strace's fault injection), a kill in the middle, a full or read-only file
# system (a small tmpfs, where mounting is allowed), two writers at once, and an output
# that is the file being read. Whatever fails, the old file stays as it was, nothing is
# left beside it, and the message gives the system's reason.
fixtures=$(dirname "$(realpath "$0")")/fixtures
source "$(dirname "$(realpath "$0")")/lib/common.sh"

"$tool" pdn-import "$fixtures/archive.pdn" --out long.gam >/dev/null
"$tool" record --moves "22-18" --out short.gam >/dev/null
cp long.gam keep.gam
listing() { ls -A "${1:-.}" | tr '\n' ' '; }

# Standard output on a full device: status 2 and the reason, for every kind of output.
for command in "show long.gam" "moves" "pdn-export long.gam" "pdn-import $fixtures/archive.pdn --list" \
               "perft --depth 5" "--help"; do
  # shellcheck disable=SC2086
  "$tool" $command >/dev/full 2>err.txt
  check "$command to a full device" "2 cannot write standard output: No space left on device" "$? $(cat err.txt)"
done

# Two writers at once: the file is always one writer's whole output.
"$tool" pdn-export long.gam >long.pdn
"$tool" pdn-export short.gam >short.pdn
mixed=0
for ((pair = 0; pair < 150; pair++)); do
  "$tool" pdn-export long.gam --out race.pdn 2>>race.err &
  "$tool" pdn-export short.gam --out race.pdn 2>>race.err &
  wait
  cmp -s race.pdn long.pdn || cmp -s race.pdn short.pdn || mixed=$((mixed + 1))
done
check "two writers leave one's whole output" "0 0" "$mixed $(wc -c <race.err)"
rm -f race.pdn race.err long.pdn short.pdn

# An output that is the file being read, by any name, is refused and left alone.
cp "$fixtures/archive.pdn" camp.pdn
ln -s camp.pdn link.pdn
for out in camp.pdn ./camp.pdn link.pdn; do
  "$tool" pdn-import camp.pdn --game 2 --out "$out" 2>err.txt
  check "pdn-import --out $out over its input" "2 cannot write $out: it is the file being read, camp.pdn" "$? $(cat err.txt)"
done
cmp -s camp.pdn "$fixtures/archive.pdn" || { echo "FAIL the archive was written over"; fail=1; }
"$tool" pdn-export keep.gam --out keep.gam 2>err.txt
check "pdn-export over its input" "2 cannot write keep.gam: it is the file being read, keep.gam" "$? $(cat err.txt)"
rm -f camp.pdn link.pdn

# The system's reason, not only "cannot write".
"$tool" record --moves "22-18" --out no-such-folder/x.gam 2>err.txt
check "a missing folder" "2 cannot write no-such-folder/x.gam: No such file or directory" "$? $(cat err.txt)"

if command -v strace >/dev/null && strace -o /dev/null true 2>/dev/null; then
  before=$(listing)
  # The first write fails, or the flush to the disk does: the old file stays, and no
  # temporary is left. (AddressSanitizer tries a write of its own at start, so a build with
  # it gets the flush's failure only.)
  faults="fsync:EIO"
  ldd "$tool" 2>/dev/null | grep -q libasan || faults="write:EIO $faults"
  export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"   # the leak check cannot run under ptrace
  for fault in $faults; do
    call=${fault%%:*}
    strace -o /dev/null -e trace="$call" -e inject="$call:error=EIO:when=1" \
      "$tool" record --moves "22-18 11-15" --out keep.gam 2>err.txt
    check "a failed $call" "2 cannot write keep.gam: Input/output error" "$? $(cat err.txt)"
    strace -o /dev/null -e trace="$call" -e inject="$call:error=EIO:when=1" \
      "$tool" pdn-import "$fixtures/archive.pdn" --game 2 --out keep.gam 2>err.txt
    check "a failed $call of an import" "2 cannot write keep.gam: Input/output error" "$? $(cat err.txt)"
    cmp -s keep.gam long.gam || { echo "FAIL a failed $call changed the old file"; fail=1; }
    check "a failed $call leaves nothing beside the file" "$before" "$(listing)"
    # Killed in the middle of its write: the old file is whole (the half-written new one
    # keeps a name of its own).
    (strace -o /dev/null -e trace="$call" -e inject="$call:signal=KILL:when=1" \
      "$tool" record --moves "22-18 11-15" --out keep.gam; true) 2>/dev/null
    cmp -s keep.gam long.gam || { echo "FAIL a kill at its $call changed the old file"; fail=1; }
    rm -f .keep.gam.*.tmp
  done
else
  echo "strace cannot run here: the failed-write and kill cases are skipped"
fi

# A small file system, filled: the old file stays, and standard output into it fails.
mkdir small
if mount -t tmpfs -o size=16k tmpfs small 2>/dev/null; then
  trap 'umount "$work/small" 2>/dev/null; rm -rf "$work"' EXIT
  cp short.gam small/keep.gam
  head -c 12288 /dev/zero >small/filler 2>/dev/null
  "$tool" pdn-import "$fixtures/archive.pdn" --out small/keep.gam 2>err.txt
  check "a full disk" "2 cannot write small/keep.gam: No space left on device" "$? $(cat err.txt)"
  cmp -s small/keep.gam short.gam || { echo "FAIL a full disk changed the old file"; fail=1; }
  check "a full disk leaves nothing beside the file" "filler keep.gam " "$(listing small)"
  head -c 4096 /dev/zero >>small/filler 2>/dev/null
  "$tool" pdn-export long.gam >small/out.pdn 2>err.txt
  check "standard output on a full disk" "2 cannot write standard output: No space left on device" "$? $(cat err.txt)"
  umount small
  mount -t tmpfs -o size=16k,ro tmpfs small
  "$tool" record --moves "22-18" --out small/x.gam 2>err.txt
  check "a read-only file system" "2 cannot write small/x.gam: Read-only file system" "$? $(cat err.txt)"
  umount small
else
  echo "mounting a tmpfs is not permitted here: the full and read-only disk cases are skipped"
fi
exit "$fail"
