#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# zelvan --remind as the reminder's timer runs it, against a stand-in notification server on a
# private session bus (notifications.py): nothing on a day with an exercise journalled; on a day
# without, one notification, in the language of timer.ini, whose Begin starts Zelvan, which
# begins; closed, nothing more; and a clear line, and status 1, where there is no notification
# server or one that never answers; a journal that cannot be read reminds all the same.
# Run on an X server (onxvfb.sh): remind.sh PROGRAM
source "$(dirname "$0")/strict.sh"
if [ -z "${IN_SESSION_BUS:-}" ]; then
  IN_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"
fi
source "$(dirname "$0")/xwindow.sh"
here=$(cd "$(dirname "$0")" && pwd)
programFolder "$1"
export SDL_AUDIODRIVER=dummy
zelvan=$folder/zelvan
log=$folder/notified
header='start,mode,rad_seconds,period_seconds,duration_seconds,acts,length,end,rad_start_seconds,rad_reached_seconds'
server() { # OPTIONS…: a stand-in server until the next one
  [ -z "${serving:-}" ] || { kill "$serving"; wait "$serving" 2>/dev/null || true; }
  /usr/bin/python3 "$here/notifications.py" "$log" "$@" > "$folder/server.out" 2>&1 & serving=$!
  pids+=("$serving")
  waitFor 50 grep -q serving "$folder/server.out" || { echo "FAIL: no stand-in: $(cat "$folder/server.out")"; exit 1; }
}
remind() { "$zelvan" --remind 2> "$folder/remind.err"; }
said() { grep -q "$1" "$folder/remind.err" || { echo "FAIL: said $(cat "$folder/remind.err")"; exit 1; }; }

printf '[User]\nLanguage=0\n' > "$folder/timer.ini"
printf '%s\n%s,beginner,10,7,600,60,,stop,10,10\n' "$header" "$(date +%Y-%m-%dT07:00:00%:z)" \
  > "$folder/journal.csv"
server --close
remind || { echo "FAIL: a day practised ended $?"; exit 1; }
said 'an exercise is journalled today; no reminder'
[ ! -e "$log" ] || { echo "FAIL: reminded on a day practised: $(cat "$log")"; exit 1; }

# Yesterday's exercise only: reminded, and closed.
printf '%s\n%s,beginner,10,7,600,60,,stop,10,10\n' "$header" \
  "$(date -d yesterday +%Y-%m-%dT07:00:00%:z)" > "$folder/journal.csv"
remind || { echo "FAIL: the reminder ended $?: $(cat "$folder/remind.err")"; exit 1; }
[ "$(cat "$log")" = "Time for your practice | No exercise is journalled today yet. | default Begin begin Begin" ] ||
  { echo "FAIL: notified $(cat "$log")"; exit 1; }
[ "$(pgrep -c -f "^$zelvan")" = 0 ] || { echo "FAIL: a closed reminder started Zelvan"; exit 1; }

# In Russian, and its Begin starts Zelvan, which begins.
printf '[User]\nLanguage=1\n' > "$folder/timer.ini"
: > "$log"
server --invoke begin
remind || { echo "FAIL: the reminder ended $?: $(cat "$folder/remind.err")"; exit 1; }
grep -q '^Пора заниматься | Сегодня в журнале ещё нет упражнений. | default Начать begin Начать$' "$log" ||
  { echo "FAIL: notified $(cat "$log")"; exit 1; }
running() { "$zelvan" --status 2>/dev/null | grep -q '^running'; }
waitFor 200 running || { echo "FAIL: Begin did not begin: $("$zelvan" --status 2>&1)"; exit 1; }
pid=$(pgrep -f "^$zelvan" | head -1)
# Under way, no reminder comes.
: > "$log"
remind || { echo "FAIL: the reminder ended $?"; exit 1; }
said 'an exercise is under way; no reminder'
[ ! -s "$log" ] || { echo "FAIL: reminded during an exercise"; exit 1; }
kill "$pid"; wait "$pid" 2>/dev/null || true; pid=

# A journal that cannot be read reminds all the same, and says so.
rm "$folder/journal.csv"; mkdir "$folder/journal.csv"
server --close
remind || { echo "FAIL: the reminder ended $?"; exit 1; }
said "the journal at $folder/journal.csv cannot be read; reminding all the same"
[ -s "$log" ] || { echo "FAIL: no reminder beside an unreadable journal"; exit 1; }
rmdir "$folder/journal.csv"

# No notification server, or one that never answers: a clear line and status 1, within its limit.
kill "$serving"; wait "$serving" 2>/dev/null || true; serving=
if remind; then echo "FAIL: without a notification server the reminder ended 0"; exit 1; fi
said "the desktop's notifications did not take the reminder"
server --silent
start=$(date +%s)
if remind; then echo "FAIL: a silent notification server was taken"; exit 1; fi
said "the desktop's notifications did not take the reminder"
[ $(($(date +%s) - start)) -le 20 ] || { echo "FAIL: the reminder waited too long"; exit 1; }
echo "PASS"
