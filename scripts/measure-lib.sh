# Shell helpers the measuring scripts' runs share (sourced, not run).

# Ends a measured program by its pid: asked first, killed after 20 s.
end_by_pid() {
    kill "$1" 2>/dev/null
    local i=0
    while kill -0 "$1" 2>/dev/null && [ $i -lt 20 ]; do sleep 1; i=$((i + 1)); done
    kill -9 "$1" 2>/dev/null || true
    wait "$1" 2>/dev/null || true
}

# Sleeps until SECONDS after START (a date +%s.%N), at once if that is past.
sleep_until() { # START SECONDS
    local d
    d=$(echo "$1 + $2 - $(date +%s.%N)" | bc -l)
    [ "${d:0:1}" = - ] || sleep "$d"
}

# Notes every thread of PID once a second into FILE, as "seconds since
# START, tid, name, nanoseconds on a core, nanoseconds ready but waiting for
# one" (the kernel's schedstat), until the program ends: scripts/thread-times.py
# reads it.
trace_threads() { # PID START FILE
    ( local t task name run wait
      while [ -d "/proc/$1" ]; do
          t=$(echo "$(date +%s.%N) - $2" | bc)
          for task in /proc/"$1"/task/*; do
              read -r run wait _ 2>/dev/null < "$task/schedstat" || continue
              read -r name 2>/dev/null < "$task/comm" || name=-
              echo "$t ${task##*/} ${name// /_} $run $wait"
          done >> "$3"
          sleep 1
      done ) &
}
