# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Shell functions that drive the real window under X, for the real-window checks and the
# benchmarks. Source it; it needs xdotool and ImageMagick's import.

# The built program $1, with the cue files and the modules beside it, copied into the folder $2,
# made where it is missing.
copyProgram() {
  mkdir -p "$2"
  cp "$(dirname "$1")"/zelvan "$(dirname "$1")"/*.wav "$(dirname "$1")"/*.so "$2/"
}

# A folder of its own, $folder, with the built program $1 copied into it, or into its subfolder
# $2. It goes when the script ends, and with it the program still running as $pid, killed, and
# whatever else the script started into $pids, ended and waited for.
programFolder() {
  folder=$(mktemp -d)
  pid=
  pids=()
  trap leaveProgramFolder EXIT
  copyProgram "$1" "$folder${2:+/$2}"
}

leaveProgramFolder() {
  [ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true
  if [ ${#pids[@]} -gt 0 ]; then
    kill "${pids[@]}" 2>/dev/null || true
    wait "${pids[@]}" 2>/dev/null || true
  fi
  rm -rf "$folder"
}

# The window of process $1, waiting for it up to $2 tenths of a second; nothing if none came.
windowOf() {
  local window=
  for _ in $(seq "$2"); do
    window=$(xdotool search --pid "$1" 2>/dev/null | tail -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
  done
  echo "$window"
}

# The first visible window of process $1 named exactly $2, waiting for it up to 30 s (a loaded
# machine has been seen to take more than 5 s to map one); nothing if none came. Boxes are found
# so, by their caption.
boxOf() {
  local box=
  for _ in $(seq 300); do
    box=$(xdotool search --all --onlyvisible --pid "$1" --name "^$2\$" 2>/dev/null | head -1 || true)
    [ -n "$box" ] && break
    sleep 0.1
  done
  echo "$box"
}

# The colours down one column of the screen from row $2, 400 rows, one per line.
column() { import -window root -crop "1x400+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}'; }

# The row, counted from $3, 20 pixels into the first run of at least 40 pixels of colour $2 in
# column $1.
middleOf() {
  column "$1" "$3" | awk -v c="$2" -v top="$3" \
    '$0 == c { if (!n++) s = NR - 1; if (n >= 40) { print top + s + 20; exit } next } { n = 0 }'
}

# The window's top-left corner as X and Y, and the screen row of its inhalation lamp's middle
# as LAMP_ROW (map box (6, 168) + lamp (12, 40) of the client area, 65 wide), found by its
# silver: the menu bar's height is the desktop's.
lampOf() {
  eval "$(xdotool getwindowgeometry --shell "$1")"
  LAMP_X=$((X + 6 + 12 + 32))
  LAMP_ROW=$(middleOf "$LAMP_X" '#C0C0C0' "$Y")
}

# Clicks Begin in window $1, found by its place beside the lamps; fails when they are not found.
pressBegin() {
  lampOf "$1"
  [ -n "$LAMP_ROW" ] || return 1
  local client=$((LAMP_ROW - (168 + 40 + 20))) # the client area's top on the screen
  # Begin: parameter box (6, 68) + button (58, 66), clicked in its middle.
  xdotool mousemove $((X + 6 + 58 + 41)) $((client + 68 + 66 + 12)) click 1
}

# Clicks Begin in window $1 and says whether the inhalation lamp then shows yellow, within 3 s:
# a loaded machine may take longer than a person would notice to paint it.
clickBegin() {
  pressBegin "$1" || return 1
  for _ in $(seq 6); do
    sleep 0.5
    [ "$(middleOf "$LAMP_X" '#FFFF00' "$Y")" = "$LAMP_ROW" ] && return 0
  done
  return 1
}

# Waits up to 3 s for window $1 to have the keyboard's focus, as it takes it after a click;
# keys sent before it has would go to whatever had it before. Fails if it never comes.
focusedOn() {
  for _ in $(seq 30); do
    [ "$(xdotool getwindowfocus 2>/dev/null || true)" = "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# The darkest grey level, 0 to 255, in the screen's rectangle X Y WIDTH HEIGHT.
darkest() {
  import -window root -crop "$3x$4+$1+$2" -colorspace gray -depth 8 txt:- |
    grep -o 'gray([0-9]*)' | tr -dc '0-9\n' | sort -n | head -1
}

# Runs the command $2... every tenth of a second until it succeeds, for up to $1 tenths; fails if
# it never does. What a check waits for is the event itself, never a time that usually suffices.
waitFor() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  return 1
}

# The colour of the screen's pixel at ($1, $2), as #RRGGBB.
pixelAt() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1; }

# Sets CLIENT to the screen row of window $1's client area top, from its inhalation lamp (found
# silver, or yellow as Experienced mode draws second 0), with X, Y, WIDTH and HEIGHT as lampOf
# sets them.
clientOf() {
  lampOf "$1"
  [ -n "$LAMP_ROW" ] || LAMP_ROW=$(middleOf "$LAMP_X" '#FFFF00' "$Y")
  [ -n "$LAMP_ROW" ] || return 1
  CLIENT=$((LAMP_ROW - (168 + 40 + 20)))
}

# Whether lamp $1 (1 inhalation, 2 exhalation, 3 push, 4 draw-in) shows colour $2 in its middle,
# in the window clientOf was last given.
lampIs() {
  local middles=("" "44 72" "212 72" "357 40" "357 104")
  read -r mx my <<< "${middles[$1]}"
  [ "$(pixelAt $((X + 6 + mx)) $((CLIENT + 168 + my)))" = "$2" ]
}

# Whether the first gauge (map (5, 138)) shows the act begun, filled at its left: a second of the
# exercise has been shown, in the window clientOf was last given.
actBegun() { [ "$(pixelAt $((X + 6 + 5 + 10)) $((CLIENT + 168 + 138 + 10)))" = '#000080' ]; }

# Clicks the Begin or Stop button (parameter box (6, 68) + button (58, 66), in its middle) of the
# window clientOf was last given, whatever its lamps show.
pressButton() { xdotool mousemove $((X + 6 + 58 + 41)) $((CLIENT + 68 + 66 + 12)) click 1; }

# Waits for the window of process $1 to be drawn and gives it the focus with a click below the
# map, which touches no control (the RAD picker has the focus then, as at start-up); sets window,
# and X, Y, WIDTH, HEIGHT and CLIENT as clientOf does. Fails, saying why, if either never comes.
openFocused() {
  window=$(windowOf "$1" 200)
  [ -n "$window" ] || { echo "FAIL: no window"; return 1; }
  waitFor 100 clientOf "$window" || { echo "FAIL: the window was never drawn"; return 1; }
  xdotool mousemove $((X + WIDTH / 2)) $((Y + HEIGHT - 8)) click 1
  focusedOn "$window" || { echo "FAIL: the window did not take the focus"; return 1; }
}
