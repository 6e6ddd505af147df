#!/usr/bin/env bash
# VESK.DOC, the rules document the help page names: plain text that fits an 80-column
# screen, a copy beside the programs in the build folder, and installed with the
# documentation.
# Usage: vesk_doc.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build=$2
doc=$source_dir/VESK.DOC
fail() { echo "FAIL: $*" >&2; exit 1; }
[ -s "$doc" ] || fail "no VESK.DOC in $source_dir"
grep -q 'see VESK\.DOC for more' "$source_dir/src/game/page_texts.h" || fail "the help no longer names VESK.DOC"
wide=$(awk 'length > 80 { print FNR ": " length " columns" }' "$doc")
[ -z "$wide" ] || fail "lines wider than 80 columns:"$'\n'"$wide"
other=$(LC_ALL=C grep -n '[^ -~]' "$doc" || true)
[ -z "$other" ] || fail "characters other than printable ASCII (a tab, a control or a UTF-8 character):"$'\n'"$other"
cmp -s "$doc" "$build/VESK.DOC" || fail "the build folder's copy differs from VESK.DOC"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
cmp -s "$doc" "$prefix/share/doc/brellowicksen/VESK.DOC" || fail "VESK.DOC is not installed with the documentation"
echo "VESK.DOC test passed"
