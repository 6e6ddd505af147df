#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: the programs, the desktop entry, the icons, the
# manual pages, the AppStream metadata and VESK.DOC, each where a desktop looks for it
# and valid for the desktop's own validators. Skipped (status 77) without the validators.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
for tool in desktop-file-validate appstreamcli; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/setup-deps.sh installs it as root)"
    exit 77
  fi
done
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cmake --install "$build" --prefix "$prefix" >/dev/null
for program in brellowicksen brellowicksen-headless brellowicksen-tool; do
  [ -x "$prefix/bin/$program" ] || { [ "$program" = brellowicksen ] && continue; fail "no $program"; }
  "$prefix/bin/$program" --version | grep -q "^$program " || fail "$program --version"
done
desktop=$(ls "$prefix"/share/applications/*.desktop)
desktop-file-validate "$desktop" || fail "desktop entry"
grep -q '^Categories=Game;BoardGame;$' "$desktop" || fail "categories"
icon=$(sed -n 's/^Icon=//p' "$desktop")
for size in 16 32 48 64 128 256; do
  file="$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png"
  [ -f "$file" ] || fail "no ${size}px icon"
  head -c 24 "$file" | od -An -tx1 | tr -d ' \n' | grep -q "^89504e470d0a1a0a" || fail "${size}px icon is no PNG"
done
# With the network checks: an address in the metadata that cannot be fetched fails it.
metainfo=$(ls "$prefix"/share/metainfo/*.metainfo.xml)
appstreamcli validate "$metainfo" || fail "AppStream metadata"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "AppStream licence"
[ -f "$prefix/share/man/man6/brellowicksen.6" ] || fail "no brellowicksen(6)"
[ -s "$prefix/share/doc/brellowicksen/VESK.DOC" ] || fail "no VESK.DOC"
for page in brellowicksen-tool brellowicksen-headless; do
  [ -f "$prefix/share/man/man1/$page.1" ] || fail "no $page(1)"
done
if command -v man >/dev/null; then
  MANWIDTH=80 man -l "$prefix/share/man/man6/brellowicksen.6" 2>/dev/null | grep -q "CONTROLS AT A GLANCE" || fail "man page"
fi
echo "install test passed"
