#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The cues as a desktop's sound server gets them: on a PulseAudio server of its own, whose sink
# plays to nothing, an exercise with the sounds on plays a stream that the desktop's volume
# settings show as "Breathing cues" of Zelvan, with its entry's icon, in the role of event
# sounds, so that the desktop's event-sound volume applies to it.
# Run on an X server (onxvfb.sh): soundserver.sh PROGRAM
source "$(dirname "$0")/strict.sh"
source "$(dirname "$0")/xwindow.sh"
work=$(mktemp -d)
pid=
server=
cleanup() {
  [ -z "$pid" ] || kill -9 "$pid" 2>/dev/null || true
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -m 700 "$work/runtime" "$work/program"
export XDG_RUNTIME_DIR=$work/runtime HOME=$work
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
  -L module-native-protocol-unix -L "module-null-sink sink_name=nothing" 2>"$work/pulseaudio.log" &
server=$!
socketUp() { [ -S "$XDG_RUNTIME_DIR/pulse/native" ] && pactl info >/dev/null 2>&1; }
waitFor 200 socketUp || { echo "FAIL: the sound server did not start"; cat "$work/pulseaudio.log"; exit 1; }

copyProgram "$1" "$work/program"
printf '[Switches]\nSounds=1\n[User]\nBeginner=1\nLanguage=0\n' > "$work/program/timer.ini"
SDL_AUDIODRIVER=pulseaudio "$work/program/zelvan" & pid=$!
openFocused $pid || exit 1
xdotool key F5

# The stream is there while the cues play, every second.
streamed() { pactl list sink-inputs | grep -q 'application.process.id = "'"$pid"'"'; }
waitFor 150 streamed || { echo "FAIL: no stream of the program's on the sound server"; exit 1; }
inputs=$(pactl list sink-inputs)
for property in 'media.role = "event"' 'media.name = "Breathing cues"' \
                'application.name = "Zelvan"' 'application.icon_name = "org.example.Zelvan"'; do
  grep -qF "$property" <<< "$inputs" ||
    { echo "FAIL: the stream has no $property"; echo "$inputs"; exit 1; }
done
# A cue that could not be played would have stopped the exercise: it goes on.
waitFor 100 lampIs 2 '#008000' || { echo "FAIL: the exercise stopped: its cues did not play"; exit 1; }

kill -TERM $pid
wait $pid || { echo "FAIL: the close ended with status $?"; exit 1; }
pid=
echo "sound server: 1 passed, 0 failed"
