#!/usr/bin/env bash
# Has the game refuse to start, and closes the message box that says why. Then opens the game on the current display,
# presses Escape, and clicks the exit pop-up's OK button with the real mouse in a
# letterboxed window. The game must then quit in good order. Needs xdotool, and the driver to have been built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
data=$(mktemp -d)

# The middle of the button, in the window: the virtual screen at half size, between bars of 130 pixels.
read -r x y width height < <(printf 'wait 1\nback\nwait 1\ndump buttons\n' | "$root/build/inkclaw-drive" - |
  grep -oiP '"click":"ok","rect":\[\K[0-9,]+' | tr , ' ')
click=($((130 + (x + width / 2) / 2)) $((960 - (y + height / 2) / 2)))

# A start that is refused says why in a message box as well, for a player who started the game from a launcher.
: > "$data/settings.json"
"$root/run.sh" --data-dir "$data" 2>/dev/null &
refused=$!
# The box's title is of a type that a search by name does not read.
named_box() {
  for window in $(xdotool search --onlyvisible --class '' 2>/dev/null); do
    [[ $(xdotool getwindowname "$window") == Inkclaw ]] && echo "$window" && return
  done
  return 1
}
until box=$(named_box); do
  kill -0 "$refused" 2>/dev/null || { echo "The refused start showed no message box." >&2; exit 1; }
  sleep 0.5
done
eval "$(xdotool getwindowgeometry --shell "$box")"
for _ in {1..10}; do
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 25)) click 1 sleep 0.5 2>/dev/null || true
  kill -0 "$refused" 2>/dev/null || break
done
if kill -0 "$refused" 2>/dev/null; then
  kill "$refused"
  echo "The message box did not close." >&2
  exit 1
fi
if wait "$refused"; then echo "The refused start ended well." >&2; exit 1; fi
echo "The refused start said why in a message box."
rm "$data/settings.json"

"$root/run.sh" --data-dir "$data" &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$data"' EXIT

until window=$(xdotool search --onlyvisible --name '^Inkclaw$'); do
  kill -0 "$game"
  sleep 0.5
done
xdotool windowmove "$window" 0 0 windowsize "$window" 800 960

for _ in {1..30}; do
  xdotool mousemove "${click[@]}" windowfocus "$window" sleep 0.5 key Escape sleep 1 click 1 sleep 1 2>/dev/null || true
  if ! kill -0 "$game" 2>/dev/null; then
    wait "$game"
    echo "The window answered the keyboard and the mouse."
    exit
  fi
done
echo "The game did not quit." >&2
exit 1
