#!/usr/bin/env bash
# The real game in a window on a virtual X display, driven as a user would: a quick click
# on the start notice, keys into a game, the window's size and scaling checked from
# screenshots, fullscreen, a resize, the two-colour screen, the typing page's cursor and
# the last text screen left on standard output. Skipped (status 77) without Xvfb, xdotool,
# ImageMagick or a window manager.
# Usage: window_test.sh GAME   (WINDOW_TEST_SHOTS=DIR keeps the screenshots there)
set -euo pipefail
game=$1
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  if [ -n "${WINDOW_TEST_SHOTS:-}" ]; then cp "$work"/*.png "$WINDOW_TEST_SHOTS"/ 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The command line answers without a display.
"$game" --version | grep -Eq '^brellowicksen [0-9]+\.[0-9]+' || fail "--version"
"$game" --help | grep -q -- '--window-scale' || fail "--help"
status=0; "$game" --no-such-option >"$work/out" 2>"$work/err" || status=$?
[ "$status" -eq 2 ] && [ "$(wc -l <"$work/err")" -eq 1 ] && [ ! -s "$work/out" ] || fail "a bad argument: status $status"

for tool in Xvfb xdotool import convert compare openbox; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIP: $tool is not installed (scripts/setup-deps.sh installs it as root)"
    exit 77
  fi
done

# A free display number, then the virtual screen and a window manager for fullscreen.
display=
for n in $(seq 140 199); do
  if [ ! -e /tmp/.X11-unix/X$n ] && [ ! -e /tmp/.X$n-lock ]; then display=:$n; break; fi
done
[ -n "$display" ] || fail "no free X display number"
Xvfb "$display" -screen 0 3200x2400x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox >"$work/wm.log" 2>&1 &
pids+=($!)
sleep 1
unset SDL_AUDIODRIVER SDL_VIDEODRIVER
# The window's kept settings go to the test's own folder, which starts empty.
export XDG_CONFIG_HOME=$work/config
settings=$XDG_CONFIG_HOME/brellowicksen/window.conf
export XDG_PICTURES_DIR=$work/pictures
mkdir "$XDG_PICTURES_DIR"

start_game() {   # start_game ARGS...: sets game_pid and win
  "$game" "$@" >"$work/stdout" 2>"$work/stderr" &
  game_pid=$!
  pids+=("$game_pid")
  win=
  for _ in $(seq 100); do
    win=$(xdotool search --name '^BRELLOWICKSEN$' 2>/dev/null | head -1) && [ -n "$win" ] && break
    sleep 0.1
  done
  [ -n "$win" ] || fail "no window"
}
# Ends the game and waits for its window to go, so the next start finds its own.
end_game() {
  kill "$game_pid"
  wait_until 5 bash -c "! xdotool search --name '^BRELLOWICKSEN\$' >/dev/null 2>&1" || fail "the window stayed after the game ended"
}
# The window's inside as it shows on the screen (a window manager's frame left out).
shot() {
  local x y w h
  read -r x y w h < <(xwininfo -id "$win" | awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
                                              /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')
  import -window root -crop "${w}x${h}+${x}+${y}" +repage "$work/$1.png"
}
colours() { convert "$work/$1.png" -format '%k' info:; }
pixel() { convert "$work/$1.png" -format "%[pixel:p{$2,$3}]" info:; }
geometry() { local WIDTH=? HEIGHT=?; eval "$(xdotool getwindowgeometry --shell "$win" 2>/dev/null)"; echo "${WIDTH}x${HEIGHT}"; }
# Every picture pixel an equal block of sx x sy window pixels: shrinking to the picture and
# enlarging again gives the same image.
blocks_exact() {   # NAME PICTURE_W PICTURE_H
  local w h; read -r w h < <(identify -format '%w %h' "$work/$1.png")
  convert "$work/$1.png" -sample "$2x$3!" -sample "${w}x${h}!" "$work/$1.back.png"
  [ "$(compare -metric AE "$work/$1.png" "$work/$1.back.png" null: 2>&1)" = 0 ]
}
wait_until() {   # wait_until SECONDS COMMAND...
  local limit=$(( $1 * 10 )); shift
  for _ in $(seq "$limit"); do "$@" && return 0; sleep 0.1; done
  return 1
}
key() { xdotool key --window "$win" "$@"; }
changed_from() { shot now; [ "$(compare -metric AE "$work/$1.png" "$work/now.png" null: 2>&1)" != 0 ]; }
shows_colour() { shot now; [ "$(pixel now "$1" "$2")" = "$3" ]; }

# 1. The window opens at the largest whole multiple of 640 x 480 that fits 3200 x 2400
# with room for the frame: 4 times.
start_game
[ "$(geometry)" = 2560x1920 ] || fail "window size $(geometry), expected 2560x1920"
# The window's class is the desktop entry's StartupWMClass, and its icon (_NET_WM_ICON:
# width, height, then ARGB pixels) the entry's 64 x 64 icon that the build drew.
entry=$(dirname "$0")/../../data/org.brellowicksen.Brellowicksen.desktop
class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ -n "$class" ] && [ "$(xprop -id "$win" WM_CLASS)" = "WM_CLASS(STRING) = \"$class\", \"$class\"" ] ||
  fail "the window's class $(xprop -id "$win" WM_CLASS) is not the desktop entry's '$class'"
icon_png=$(dirname "$game")/data/icons/64x64/apps/brellowicksen.png
window_icon() { printf '%08x\n' $(xprop -id "$win" -notype -f _NET_WM_ICON 32x ' $0+' _NET_WM_ICON | tr -d ' ' | tr ',' '\n' | sed 's/^_NET_WM_ICON//'); }
drawn_icon() { printf '%08x\n%08x\n' 64 64; convert "$icon_png" -depth 8 rgba:- | od -An -v -tx1 -w4 | awk '{print $4 $1 $2 $3}'; }
[ -f "$icon_png" ] && [ "$(window_icon)" = "$(drawn_icon)" ] || fail "the window's icon is not $icon_png"
# The notice is yellow text; the free-memory line before it is grey.
notice_shown() { shot notice; convert "$work/notice.png" -format %c histogram:info: | grep -q '#FFFF55'; }
wait_until 5 notice_shown || fail "the start notice never showed"
grep -q ALSA "$work/stderr" && fail "library noise on stderr: $(head -2 "$work/stderr")"
[ "$(wc -l <"$work/stderr")" -le 1 ] || fail "stderr has more than one line"

# 2. A click whose press and release come at once still counts: the title screen follows.
xdotool mousemove --window "$win" 1280 960 mousedown 1 mouseup 1
wait_until 5 changed_from notice || fail "a quick click on the start notice did nothing"
sleep 0.5
shot title
[ "$(colours title)" -gt 4 ] || fail "no colour title screen after the click"
blocks_exact title 640 480 || fail "the title is not drawn in whole 4 x 4 blocks"

# 3. SPACE starts a game: the empty light square at column 1, row 4 (picture 32, 186).
key space
wait_until 5 shows_colour 128 744 'srgb(0,141,141)' || fail "no board after SPACE ($(pixel now 128 744))"
shot game
# F12 writes the picture at its own size to the pictures folder, named by the time, and
# shows nothing on the game's screen: the panel right of the board stays as it was (the
# board's cursor blinks, so only the panel is compared, and the picture within a square).
picture_count() { find "$XDG_PICTURES_DIR" -name 'brellowicksen-20[0-9][0-9]-[01][0-9]-[0-3][0-9]-[0-9]*.png' | wc -l; }
key F12
wait_until 5 bash -c "[ \$(find '$XDG_PICTURES_DIR' -name 'brellowicksen-*.png' | wc -l) = 1 ]" || fail "F12 wrote no picture"
[ "$(picture_count)" = 1 ] || fail "the picture's name: $(ls "$XDG_PICTURES_DIR")"
picture=$(ls "$XDG_PICTURES_DIR"/*.png)
[ "$(identify -format '%wx%h' "$picture")" = 640x480 ] || fail "F12 wrote a picture of $(identify -format '%wx%h' "$picture")"
convert "$work/game.png" -sample '640x480!' "$work/game.small.png"
[ "$(compare -metric AE "$picture" "$work/game.small.png" null: 2>&1)" -lt 2400 ] || fail "F12's picture is not the game's"
shot after_f12
panel() { convert "$work/$1.png" -crop 1024x1920+1536+0 +repage "$work/$1.panel.png"; }
panel game; panel after_f12
[ "$(compare -metric AE "$work/game.panel.png" "$work/after_f12.panel.png" null: 2>&1)" = 0 ] || fail "F12 changed the panel"
key F2   # the computer plays white's move
wait_until 10 changed_from game || fail "F2 moved nothing"

# 4. Resized to 1000 x 700: the picture letterboxed to 933 x 700, sharp inside.
xdotool windowsize "$win" 1000 700
wait_until 5 bash -c "[ \"\$(xdotool getwindowgeometry --shell $win | grep -c -e WIDTH=1000 -e HEIGHT=700)\" = 2 ]" ||
  fail "the window was not resized"
sleep 0.5
shot resized
[ "$(pixel resized 10 350)" = 'srgb(0,0,0)' ] || fail "no black bar left of the resized picture"
[ "$(pixel resized 80 271)" = 'srgb(0,141,141)' ] || fail "the light square is not where the letterbox puts it ($(pixel resized 80 271))"

# 5. F11 fills the 3200 x 2400 screen, 5 times 640 x 480 in whole blocks; Alt+Enter goes back.
key F11
wait_until 5 bash -c "xdotool getwindowgeometry --shell $win | grep -q WIDTH=3200" || fail "F11 did not go fullscreen"
sleep 0.5
shot full
blocks_exact full 640 480 || fail "fullscreen is not drawn in whole 5 x 5 blocks"
key alt+Return
wait_until 5 bash -c "xdotool getwindowgeometry --shell $win | grep -q WIDTH=1000" || fail "Alt+Enter did not leave fullscreen"

# 6. Closing the window ends the program at once, leaving nothing on standard output.
# Alt+F4 is the window manager's close, which asks the program (windowclose would destroy
# the window under it).
close_window() { xdotool windowactivate --sync "$win" key alt+F4; }
close_window
wait_until 5 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "the program did not end when its window closed"
[ ! -s "$work/stdout" ] || fail "closing the window printed: $(head -1 "$work/stdout")"

# 7. The window is kept as it was left: 1000 x 700 holds 640 x 480 once, not fullscreen.
# Kept fullscreen at 3 times opens fullscreen, and leaving it gives 3 times; so closed, the
# window is kept at 3 times, not fullscreen.
grep -qx 'scale=1' "$settings" && grep -qx 'fullscreen=0' "$settings" || fail "kept settings: $(cat "$settings" 2>&1)"
printf 'scale=3\nfullscreen=1\n' >"$settings"
start_game
wait_until 5 bash -c "xdotool getwindowgeometry --shell $win | grep -q WIDTH=3200" || fail "the kept fullscreen: $(geometry)"
key alt+Return
wait_until 5 bash -c "xdotool getwindowgeometry --shell $win | grep -q WIDTH=1920" || fail "the kept scale 3: $(geometry)"
close_window
wait_until 5 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "the program did not end when its window closed"
grep -qx 'scale=3' "$settings" && grep -qx 'fullscreen=0' "$settings" || fail "kept settings: $(cat "$settings")"

# 8. Quick clicks at twice 640 x 480, each press and release at once: two players move
# four men with a click on the man and one on its destination, and none is lost while the
# candidates flicker between the two. Then the menu's marker follows the held right button
# within a frame, not at the end of the program's longest rest (a second).
start_game --window-scale 2
[ "$(geometry)" = 1280x960 ] || fail "--window-scale 2 opened $(geometry)"
board_shown() { shot now; [ "$(pixel now 64 372)" = 'srgb(0,141,141)' ]; }
for _ in $(seq 20); do board_shown && break; xdotool mousemove --window "$win" 640 480 click 1; sleep 0.7; done
board_shown || fail "no board at --window-scale 2"
key F5
sleep 0.5
# A man, then its destination, in the view's pixels: white 12-16, black 1-5, white 9-13, black 4-8.
for move in "80 291 32 243" "32 147 80 195" "368 291 320 243" "320 147 368 195"; do
  read -r fx fy tx ty <<<"$move"
  shot before_move
  xdotool mousemove --window "$win" $((fx * 2)) $((fy * 2)) click 1
  sleep 0.7
  xdotool mousemove --window "$win" $((tx * 2)) $((ty * 2)) click 1
  destination_taken() { shot now; [ "$(pixel now $((tx * 2)) $((ty * 2)))" != "$(pixel before_move $((tx * 2)) $((ty * 2)))" ]; }
  wait_until 3 destination_taken || fail "a quick click on the destination ($tx, $ty) was lost"
done
# The marker's cell of a menu item: 16 x 32 window pixels at the left, a row of 32 each.
marker_at() { import -window "$win" -crop "16x32+16+$(( $1 * 32 ))" +repage "$work/marker.png"
              convert "$work/marker.png" -format %c histogram:info: | grep -qv ' #000000 '; }
xdotool mousemove --window "$win" 80 48 mousedown 3
wait_until 3 marker_at 1 || fail "no menu marker at the first item"
for item in 3 1 3; do
  xdotool mousemove --window "$win" 80 $(( item * 32 + 16 ))
  start=$(date +%s%N)
  wait_until 3 marker_at "$item" || fail "no menu marker at item $item"
  late=$(( ($(date +%s%N) - start) / 1000000 ))
  [ "$late" -lt 500 ] || fail "the menu marker reached item $item $late ms after the pointer"
done
xdotool mouseup 3
end_game

# 9. A scale too large for the desktop is lowered to the largest that fits, with a note; a
# malformed settings file is ignored with a note, and the command line wins over it.
echo 'scale=many' >"$settings"
start_game --window-scale 6
[ "$(geometry)" = 2560x1920 ] || fail "--window-scale 6 on 3200 x 2400 opened $(geometry), not 2560x1920"
grep -q 'window scale 6 does not fit the desktop; the window opens at scale 4' "$work/stderr" ||
  fail "no note of the lowered scale: $(head -1 "$work/stderr")"
grep -q "the window settings in $settings are ignored: line 1 " "$work/stderr" ||
  fail "no note of the malformed settings: $(cat "$work/stderr")"
end_game

# 10. The two-colour screen at 5 x 480 / 200: each of its pixels 5 wide and 12 tall.
start_game --window-scale 5 --fullscreen
wait_until 5 bash -c "xdotool getwindowgeometry --shell $win | grep -q WIDTH=3200" || fail "--fullscreen"
sleep 0.5
key c
sleep 0.5
key space
sleep 1
key space
sleep 1
shot cga
[ "$(colours cga)" -eq 2 ] || fail "the two-colour game shows $(colours cga) colours"
blocks_exact cga 640 200 || fail "the two-colour screen is not drawn in whole 5 x 12 blocks"
key F12
wait_until 5 bash -c "[ \$(find '$XDG_PICTURES_DIR' -name 'brellowicksen-*.png' | wc -l) = 2 ]" || fail "F12 wrote no second picture"
picture=$(ls -t "$XDG_PICTURES_DIR"/*.png | head -1)
[ "$(identify -format '%wx%h %k' "$picture")" = '640x200 2' ] || fail "F12 on the two-colour screen: $(identify -format '%wx%h %k' "$picture")"

# 11. The exit pages: the typing page's cursor blinks; the final notice is printed.
key Escape; sleep 1
key Escape; sleep 1
key space; sleep 1
key space; sleep 1
key space; sleep 1
xdotool type --window "$win" "ab"
sleep 0.3
shot typing1
# A screenshot of the full screen takes about a second, two whole on-and-off cycles of the
# cursor, so equal pauses could catch it in the same half of its cycle every time: they vary.
blinked=no
for pause in 0.1 0.2 0.3 0.1 0.2 0.3 0.1 0.2 0.3 0.1 0.2 0.3; do
  sleep "$pause"
  changed_from typing1 && { blinked=yes; break; }
done
[ "$blinked" = yes ] || fail "no blinking cursor on the typing page"
key Escape
wait_until 5 bash -c "! kill -0 $game_pid 2>/dev/null" || fail "the program did not end after the exit pages"
[ "$(wc -l <"$work/stdout")" -eq 25 ] || fail "the last text screen printed $(wc -l <"$work/stdout") lines, not 25"
grep -q 'B R E L L O W I C K S E N' "$work/stdout" || fail "the notice is not in the printed text screen"
echo "window test passed"
