#!/bin/bash
# The walk both engines of scripts/compare-peer.sh are driven along, through
# their own input: forward held for SECONDS while the view turns 80 pixels a
# second, kept to the clock however slowly xdotool runs on a busy machine.
# Rising first is each engine's own (see its runner).
#
#   walk-input.sh SECONDS [SHOTS_DIR]   (SHOTS_DIR: a screenshot every 2 s)
set -u
SECONDS_=${1:?seconds}
SHOTS=${2:-}
ms() { echo $(($(date +%s%N) / 1000000)); }
xdotool keydown w
t0=$(ms) moved=0 shot=0
while :; do
    t=$(($(ms) - t0))
    [ "$t" -lt $((SECONDS_ * 1000)) ] || break
    want=$((t * 80 / 1000))
    [ "$want" -eq "$moved" ] || xdotool mousemove_relative -- $((want - moved)) 0
    moved=$want
    if [ -n "$SHOTS" ] && [ $((t / 2000)) -ne "$shot" ]; then
        shot=$((t / 2000)); import -window root "$SHOTS/walk-$shot.png" 2>/dev/null || true
    fi
    sleep 0.05
done
xdotool keyup w
