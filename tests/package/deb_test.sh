#!/usr/bin/env bash
# The Debian package as a user gets it: its files where Debian keeps them, and the three
# programs run from /usr/games. As root the package is installed with apt-get (and
# removed again unless it was installed before); otherwise it is unpacked into a
# scratch root and run from there.
# Usage: deb_test.sh PACKAGE.deb
set -euo pipefail
deb=$(realpath "$1")
fail() { echo "FAIL: $*" >&2; exit 1; }
scratch=$(mktemp -d)
cleanup() { rm -rf "$scratch"; }
trap cleanup EXIT

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for path in usr/games/brellowicksen usr/games/brellowicksen-headless usr/games/brellowicksen-tool \
            usr/share/applications/org.brellowicksen.Brellowicksen.desktop \
            usr/share/metainfo/org.brellowicksen.Brellowicksen.metainfo.xml \
            usr/share/man/man6/brellowicksen.6.gz usr/share/doc/brellowicksen/copyright; do
  grep -qx "./$path" <<<"$contents" || fail "the package lacks /$path"
done
grep -qx './usr/share/doc/brellowicksen/VESK.DOC' <<<"$contents" || fail "the package lacks VESK.DOC (uncompressed)"
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/brellowicksen/copyright |
  grep -qx 'License: MIT' || fail "the copyright file does not give the MIT licence"
dpkg-deb -I "$deb" control | grep -q '^Depends:.*libsdl2' || fail "no dependency on the SDL library"

if [ "$(id -u)" -eq 0 ] && command -v apt-get >/dev/null; then
  if ! dpkg-query -W -f='${Status}' brellowicksen 2>/dev/null | grep -q "install ok installed"; then
    cleanup() { DEBIAN_FRONTEND=noninteractive apt-get purge -y -q brellowicksen >/dev/null; rm -rf "$scratch"; }
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$deb" >"$scratch/apt.log" 2>&1 ||
    { cat "$scratch/apt.log"; fail "apt-get install"; }
  games=/usr/games
  echo "installed with apt-get"
else
  dpkg-deb -x "$deb" "$scratch/root"
  games=$scratch/root/usr/games
  echo "not root: unpacked into a scratch root"
fi

# The package's version is the programs' own (debian/changelog follows the project's).
version=$(dpkg-deb -f "$deb" Version)
for program in brellowicksen brellowicksen-headless brellowicksen-tool; do
  "$games/$program" --version | grep -qx "$program $version" || fail "$program --version is not $version"
done
"$games/brellowicksen-tool" perft --depth 4 | grep -qx "perft 4 1469" || fail "the tool's perft"
cat >"$scratch/game.script" <<'SCRIPT'
key SPACE
waitfor Hit SPACE or click left mouse button to play
key SPACE
waitfor F10 for HELP
board
SCRIPT
(cd "$scratch" && "$games/brellowicksen-headless" game.script) | grep -q '^board 8 8 1 ' ||
  fail "the headless runner's game"
echo "package test passed"
