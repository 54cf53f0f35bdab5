#!/usr/bin/env bash
# Opens the game on the current display, presses Escape, and clicks the exit pop-up's OK button with the real mouse in a
# letterboxed window. The game must then quit in good order. Needs xdotool, and the driver to have been built.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
data=$(mktemp -d)

# The middle of the button, in the window: the virtual screen at half size, between bars of 130 pixels.
read -r x y width height < <(printf 'wait 1\nback\nwait 1\ndump buttons\n' | "$root/build/inkclaw-drive" - |
  grep -oiP '"click":"ok","rect":\[\K[0-9,]+' | tr , ' ')
click=($((130 + (x + width / 2) / 2)) $((960 - (y + height / 2) / 2)))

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
