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
