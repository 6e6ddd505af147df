#!/usr/bin/env bash
# The game started where no display can be reached says so in one line and exits with
# status 1: nothing from the libraries it tries on the way (the Wayland library's note on
# XDG_RUNTIME_DIR), in each way a desktop can be missing.
# Usage: no_display_test.sh GAME
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# An X display number that no server holds.
free_display=
for n in $(seq 200 299); do
  if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then free_display=:$n; break; fi
done
mkdir -m 700 "$work/runtime"
clean=(env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy)
check() {   # check WHAT ENV_ASSIGNMENTS...
  local what=$1 status=0
  shift
  # A bound, in case some console display driver does open (the game would wait for keys).
  "${clean[@]}" "$@" timeout 20 "$game" >"$work/out" 2>"$work/err" </dev/null || status=$?
  [ "$status" -eq 1 ] || fail "$what: exit status $status"
  [ "$(wc -l <"$work/err")" -eq 1 ] && grep -q '^brellowicksen: cannot open the display' "$work/err" ||
    fail "$what: not one line on stderr:"$'\n'"$(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$what: output on stdout"
}
check "no DISPLAY, no XDG_RUNTIME_DIR"
check "no DISPLAY, an empty XDG_RUNTIME_DIR" XDG_RUNTIME_DIR="$work/runtime"
[ -z "$free_display" ] || check "a DISPLAY without a server, no XDG_RUNTIME_DIR" DISPLAY="$free_display"
echo "no-display test passed"
