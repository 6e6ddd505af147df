#!/usr/bin/env bash
# Builds the Debian package (dpkg-buildpackage -us -uc -b) from a copy of this tree and
# checks it with lintian: any error or warning fails. The .deb, its -dbgsym package and
# the .changes land in out/ (or $OUT_DIR). As root it installs the packaging tools it
# lacks; otherwise it names them and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh --package
out=$(realpath -m "${OUT_DIR:-out}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# dpkg-buildpackage writes its results beside the source folder: a scratch copy keeps
# them, and the build, out of this tree.
version=$(dpkg-parsechangelog -S Version)
src=$work/brellowicksen-$version
mkdir "$src"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # The files git keeps or would keep: no build folders, whatever their names.
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
    tar -c --null -T - | tar -x -C "$src"
else
  tar -c --exclude=.git --exclude='./build*' --exclude=./out . | tar -x -C "$src"
fi
(cd "$src" && DEB_BUILD_OPTIONS="parallel=${JOBS:-4}" dpkg-buildpackage -us -uc -b) \
  > "$work/build.log" 2>&1 || { tail -40 "$work/build.log"; echo "package build failed" >&2; exit 1; }
mkdir -p "$out"
rm -f "$out"/brellowicksen*_*.deb "$out"/brellowicksen*_*.ddeb "$out"/brellowicksen_*.changes "$out"/brellowicksen_*.buildinfo
cp "$work"/*.deb "$work"/*.changes "$work"/*.buildinfo "$out"/
cp "$work"/*.ddeb "$out"/ 2>/dev/null || true
changes=$(ls "$out"/brellowicksen_"$version"_*.changes)
lintian --fail-on error,warning "$changes"
for file in "$out"/*_"$version"_*.*deb; do
  echo "$(basename "$file"): $(stat -c %s "$file") bytes"
done
