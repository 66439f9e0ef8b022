# SPDX-FileCopyrightText: 2026 Zelvan developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Time on the CPU (ns) and times scheduled (wake-ups) of processes' threads, all together, and of
# the first process's main thread; for the benchmark runners. Source it.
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
