# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# What the benchmark runners measure programs with. Source it; it takes the build tree from
# $build, and adds each program it starts to the array pids.

# Starts a program and waits for its window to be mapped and drawn; sets PID, WINDOW, MAP_MS
# (from exec to the map), RSS_KB (its peak resident memory then) and FRAME_MS (from exec to its
# first painted frame).
launch() {
  local out; out=$("$build/bench/xwatch" launch "$@")
  PID=$(awk '$1 == "pid" { print $2 }' <<<"$out")
  WINDOW=$(awk '$1 == "window" { print $2 }' <<<"$out")
  MAP_MS=$(awk '$1 == "map_ms" { print $2 }' <<<"$out")
  RSS_KB=$(awk '$1 == "peak_rss_kb" { print $2 }' <<<"$out")
  FRAME_MS=$(awk '$1 == "frame_ms" { print $2 }' <<<"$out")
  pids+=("$PID")
}

# Time on the CPU (ns) and times scheduled (wake-ups) of processes' threads, all together, and of
# the first process's main thread.
sample() { # PID... -> "all_ns all_runs main_ns main_runs"
  local all_ns=0 all_runs=0 ns runs _ pid task
  for pid in "$@"; do
    for task in /proc/"$pid"/task/*; do
      read -r ns _ runs < "$task/schedstat" 2>/dev/null || continue
      all_ns=$((all_ns + ns)); all_runs=$((all_runs + runs))
    done
  done
  read -r ns _ runs < /proc/"$1"/task/"$1"/schedstat
  echo "$all_ns $all_runs $ns $runs"
}
