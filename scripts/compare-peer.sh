#!/bin/bash
# The built game's frame rate beside the peer engine's client, measured the
# same way and interleaved in one sitting, as one table.
#
#   scripts/compare-peer.sh                       (ranges 64 128 192, 3 rounds)
#   RANGES="64" RUNS=1 WINDOW=20 scripts/compare-peer.sh
#   BUSY=1 scripts/compare-peer.sh                (the machine kept busy meanwhile)
#   ENGINES=ours RANGES=64 scripts/compare-peer.sh   (the game alone)
#   KEEP_SMAPS=1 ...     (the game's mappings and threads kept at its end)
#   FRAME_TIMES=1 ENGINES=ours RANGES="64 128" scripts/compare-peer.sh
#                        (every frame's time noted too: hitches and the still
#                        view's steadiness, per run and per range)
#   RSS_TRACE=1 ...      (the game's resident memory every tenth of a second,
#                         to see when its peak is reached: rss.txt in the run's
#                         folder, seconds from its start, VmRSS and VmHWM kB)
#   THREAD_TIMES=1 ...   (where each engine's threads spent the still view and
#                         the walk: its main thread on a core, waiting for one
#                         and asleep, its GL's rasteriser threads and the rest,
#                         printed under each run's line; threads.txt in the
#                         run's folder, scripts/thread-times.py)
#
# Each round runs, for every view range, the game and then the peer.
#
# The game: a fresh HOME with the render distance set in its options file
# (64 blocks is option 2, 128 option 1, 192 option 0), started in a network
# namespace of its own inside `xvfb-run -a -s "-screen 0 1280x800x24"` with
# LIBGL_ALWAYS_SOFTWARE=1 and the swap counter preloaded. It is played as a
# person would through xdotool: Play, New, the seed typed into the seed box,
# Generate; once the hotbar shows, the player stands still at the spawn,
# looking ahead, for WINDOW seconds, then walks a fixed circle (forward held,
# the mouse turning it at a fixed rate) for WINDOW seconds. The counter's
# window covers both: its first WINDOW one-second counts are the still view,
# the rest the walk. Its peak resident memory (VmHWM) is read before it is
# ended by its pid. One screenshot is kept from the middle of the still view.
#
# The peer: scripts/peer-walk.sh, set up as ../shared/peer/luanti-client-fps.sh
# sets up its runs, with viewing_range set to the same number of blocks: its
# still view at its spawn for WINDOW seconds, then, after it rises for 4 s,
# the same walk (scripts/walk-input.sh: the same keys and mouse through its
# own input) for WINDOW seconds. With PEER_WALK=0, the shared script itself,
# the peer held still throughout (no walk of its own: walk_spawn only).
#
# With FRAME_TIMES=1 the game also runs with scripts/frametimes.c preloaded,
# which notes every swap of the same window; scripts/frame-times.py turns
# them into the frame times' median, p95, p99, max and p99/median (still
# view, walk, both), printed under each run's line and summed up per range.
#
# Output: a line per run, then per range the medians over the rounds, the
# ratios ours / peer (still against still, walk against walk, and our walk
# against its still view), how far the still view's one-second counts stray from
# their median (the largest, in per cent) and the peak memory. Work files stay
# in a /tmp folder (printed) unless CLEAN=1.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
ROOT=$(cd "$HERE/.." && pwd)
RANGES=${RANGES:-"64 128 192"}
RUNS=${RUNS:-3}
WINDOW=${WINDOW:-30}
WARMUP=${WARMUP:-12}          # seconds from the game's start to the still view's first count
PEER_WARMUP=${PEER_WARMUP:-40}
PEER_WALK=${PEER_WALK:-1}        # 0: the peer held still throughout, by ../shared/peer's own script
SEED=${SEED:-12345}
BUSY=${BUSY:-0}
ENGINES=${ENGINES:-"ours peer"}  # "ours" alone while mending the game
BUILD_DIR=${BUILD_DIR:-$ROOT/build}
PEER_DIR=${PEER_DIR:-/work/shared/peer}
GAME=$BUILD_DIR/cubeshire
[ -x "$GAME" ] || { echo "no game at $GAME (build it first)" >&2; exit 1; }
for tool in xvfb-run xdotool import convert; do
    command -v "$tool" >/dev/null || { echo "$tool is missing" >&2; exit 1; }
done
BASE=$(mktemp -d "${TMPDIR:-/tmp}/compare-peer-XXXXXX")
cc -O2 -fPIC -shared -o "$BASE/swapcount.so" "$PEER_DIR/swapcount.c" -ldl -lpthread
FRAME_TIMES=${FRAME_TIMES:-0}
THREAD_TIMES=${THREAD_TIMES:-0}
PRELOAD=$BASE/swapcount.so
if [ "$FRAME_TIMES" = 1 ]; then
    cc -O2 -fPIC -shared -o "$BASE/frametimes.so" "$HERE/frametimes.c" -ldl -lpthread
    PRELOAD="$PRELOAD $BASE/frametimes.so"
fi

# Runs inside xvfb-run (and the namespace): plays one run of the game.
cat > "$BASE/ours.sh" <<'INNER'
#!/bin/bash
# ours.sh RUNDIR
R=$1
TITLE="Cubeshire SE"
log() { echo "$(since) $*" >> "$R/steps.txt"; }
HOME=$R/home XDG_DATA_HOME=$R/data LIBGL_ALWAYS_SOFTWARE=1 SWAPCOUNT_OUT=$R/fps.txt \
    SWAPCOUNT_WARMUP=$WARMUP SWAPCOUNT_WINDOW=$((2 * WINDOW)) LD_PRELOAD=$SO \
    FRAMETIMES_OUT=$R/swaps.txt FRAMETIMES_WARMUP=$WARMUP FRAMETIMES_WINDOW=$((2 * WINDOW)) \
    "$GAME" > "$R/stdout.txt" 2>&1 &
pid=$!
start=$(date +%s.%N)
since() { echo "$(date +%s.%N) - $start" | bc; }
echo "$pid" > "$R/pid"
. "$LIB"
[ -z "${THREAD_TIMES:-}" ] || trace_threads "$pid" "$start" "$R/threads.txt"
if [ -n "${RSS_TRACE:-}" ]; then
    ( while [ -r "/proc/$pid/status" ]; do
          awk -v t="$(since)" '/^VmRSS:/ {r = $2} /^VmHWM:/ {h = $2} END {if (r) print t, r, h}' \
              "/proc/$pid/status" 2>/dev/null >> "$R/rss.txt" || break
          sleep 0.1
      done ) &
fi
trap 'end_by_pid "$pid"' EXIT
W=""
for _ in $(seq 1 300); do
    W=$(xdotool search --name "$TITLE" 2>/dev/null | head -1 || true)
    [ -n "$W" ] && break
    sleep 0.1
done
[ -n "$W" ] || { log "no window"; exit 1; }
# (its --shell form would overwrite WINDOW)
geometry=$(xdotool getwindowgeometry --shell "$W")
WX=$(echo "$geometry" | sed -n 's/^X=//p') WY=$(echo "$geometry" | sed -n 's/^Y=//p')
# Share of the pixels in a rectangle of the window (x0 y0 x1 y1) that pass
# an fx test.
share() {
    import -window root "$R/look.png" 2>/dev/null || { echo 0; return; }
    convert "$R/look.png" -crop "$(($3 - $1))x$(($4 - $2))+$((WX + $1))+$((WY + $2))" +repage -sample "80x80>" \
        -fx "$5" -format '%[fx:mean]' info: 2>/dev/null || echo 0
}
# Waits (up to a minute) until the share passes the bound.
wait_for() { # name x0 y0 x1 y1 fx bound
    for _ in $(seq 1 600); do
        if [ "$(echo "$(share "$2" "$3" "$4" "$5" "$6") > $7" | bc -l)" = 1 ]; then
            log "$1"; cp "$R/look.png" "$R/seen-$1.png"; return 0
        fi
        sleep 0.1
    done
    log "never saw $1"; import -window root "$R/stuck.png"; exit 1
}
click() { xdotool mousemove --window "$W" "$1" "$2" click 1; }
GREY='(r>0.39&&r<0.63&&abs(r-b)<0.05)'
DARK='(r<0.43&&abs(r-b)<0.05&&abs(r-g)<0.05)'
WHITE='(r>0.85&&g>0.85&&b>0.85)'
wait_for title 330 300 520 330 "$GREY" 0.5
click 427 315
wait_for play 40 110 800 440 "$DARK" 0.5
click 657 38
wait_for create 260 390 600 440 "$GREY" 0.5
click 180 303
wait_for seedbox 670 15 840 100 "$GREY" 0.3
xdotool type --window "$W" --delay 60 "$SEED"
xdotool key --window "$W" Return
wait_for form 260 390 600 440 "$GREY" 0.5
click 428 415
# The hotbar's last slot shows its three white dots once a world is in view.
wait_for world 640 430 692 460 "$WHITE" 0.01
echo "$(since)" > "$R/world_s.txt"
xdotool windowfocus "$W" 2>/dev/null || true
# Still view: the counter starts WARMUP seconds after the start.
sleep_until "$start" "$(echo "$WARMUP + $WINDOW / 2" | bc -l)"
import -window root "$R/still.png" 2>/dev/null || true
sleep_until "$start" "$(echo "$WARMUP + $WINDOW" | bc -l)"
log walk
# The walk: off the ground (the spawn may face the sea), then the walk both
# engines take (scripts/walk-input.sh). A creative player flies: jump twice
# to take off, hold jump to rise a few blocks.
xdotool keydown space sleep 0.12 keyup space sleep 0.12 keydown space sleep 0.12 keyup space sleep 0.1
xdotool keydown space sleep 4 keyup space
"$WALK" "$WINDOW" "${WALK_SHOTS:+$R}"
import -window root "$R/walked.png" 2>/dev/null || true
for _ in $(seq 1 $((WINDOW + 30))); do
    [ -f "$R/fps.txt" ] && { [ -z "$FRAME_TIMES" ] || [ -f "$R/swaps.txt" ]; } && break
    sleep 1
done
grep VmHWM "/proc/$pid/status" | awk '{print $2}' > "$R/hwm_kb.txt" 2>/dev/null || true
# Where the memory went, for whoever mends it: the mappings and the threads.
if [ -n "${KEEP_SMAPS:-}" ]; then
    cp "/proc/$pid/smaps_rollup" "$R/smaps_rollup.txt" 2>/dev/null || true
    cp "/proc/$pid/smaps" "$R/smaps.txt" 2>/dev/null || true
    cat /proc/$pid/task/*/comm > "$R/threads.txt" 2>/dev/null || true
fi
INNER
chmod +x "$BASE/ours.sh"

NETNS=()
if unshare -n true 2>/dev/null; then NETNS=(unshare -n); fi

option_of() { case $1 in 64) echo 2 ;; 128) echo 1 ;; 192) echo 0 ;; *) echo 3 ;; esac; }

run_ours() { # RUNDIR RANGE
    local R=$1 range=$2
    local settings=$R/data/cubeshirese/games/com.tarvok/cubeshirese
    mkdir -p "$R/home" "$settings"
    printf 'gfx_renderdistance:%s\n' "$(option_of "$range")" > "$settings/options.txt"
    WARMUP=$WARMUP WINDOW=$WINDOW WALK_SHOTS=${WALK_SHOTS:-} KEEP_SMAPS=${KEEP_SMAPS:-} RSS_TRACE=${RSS_TRACE:-} THREAD_TIMES=${THREAD_TIMES#0} SO="$PRELOAD" FRAME_TIMES=${FRAME_TIMES#0} GAME=$GAME SEED=$SEED WALK=$HERE/walk-input.sh LIB=$HERE/measure-lib.sh \
        "${NETNS[@]}" sh -c 'if [ -n "$1" ]; then ip link set lo up; fi; shift;
            exec xvfb-run -a -s "-screen 0 1280x800x24" "$@"' sh "${NETNS[*]:+ns}" \
        "$BASE/ours.sh" "$R" > "$R/xvfb.txt" 2>&1 || true
}

run_peer() { # RUNDIR RANGE
    local R=$1 range=$2 out
    mkdir -p "$R"
    if [ "$PEER_WALK" = 1 ]; then
        WARMUP=$PEER_WARMUP WINDOW=$WINDOW SO=$BASE/swapcount.so SEED=$SEED WALK_SHOTS=${WALK_SHOTS:-} \
            THREAD_TIMES=${THREAD_TIMES#0} \
            "$HERE/peer-walk.sh" "$R" "$range" > "$R/peer.txt" 2>&1 || true
        return
    fi
    # (its work files are read here, so it must not clean them away itself)
    out=$(CLEAN= RANGES=$range RUNS=1 WINDOW=$WINDOW WARMUP=$PEER_WARMUP "$PEER_DIR/luanti-client-fps.sh" 2>&1 || true)
    echo "$out" > "$R/peer.txt"
    local work
    work=$(echo "$out" | sed -n 's/^work files: //p')
    if [ -n "$work" ] && [ -f "$work/r$range-1/fps.txt" ]; then
        cp "$work/r$range-1/fps.txt" "$R/fps.txt"
        cp "$work/r$range-1/shot.png" "$R/shot.png" 2>/dev/null || true
        rm -rf "$work"
    fi
}

STRESS=""
stop_stress() { if [ -n "$STRESS" ]; then kill "$STRESS" 2>/dev/null || true; wait "$STRESS" 2>/dev/null || true; fi; }
trap stop_stress EXIT
if [ "$BUSY" = 1 ]; then
    command -v stress-ng >/dev/null || { echo "stress-ng is missing" >&2; exit 1; }
    stress-ng --cpu "$(nproc)" --quiet > /dev/null 2>&1 &
    STRESS=$!
    sleep 5
fi

ROWS=$BASE/rows.txt
: > "$ROWS"
echo "cores: $(nproc), busy: $BUSY, window: $WINDOW s, work files: $BASE"
printf '%-5s %-3s %-6s %-13s %-13s %-13s %-9s %-9s %s\n' range run engine load1_start/end still_med/p5 walk_med/p5 still_dev world_s VmHWM_MB
for run in $(seq 1 "$RUNS"); do
    for range in $RANGES; do
        for engine in $ENGINES; do
            R=$BASE/$engine-r$range-$run
            mkdir -p "$R"
            l0=$(cut -d' ' -f1 /proc/loadavg)
            if [ $engine = ours ]; then run_ours "$R" "$range"; else run_peer "$R" "$range"; fi
            l1=$(cut -d' ' -f1 /proc/loadavg)
            line=$(python3 - "$R" "$engine" "$range" "$run" "$l0/$l1" "$WINDOW" 2>>"$ROWS" <<'PY'
import os, statistics, sys
r, engine, rng, run, load, window = sys.argv[1:7]
window = int(window)
def read(name):
    try:
        return open(os.path.join(r, name)).read().strip()
    except OSError:
        return ""
per = []
for line in read("fps.txt").splitlines():
    if line.startswith("per_second="):
        per = [int(v) for v in line.split("=", 1)[1].split()]
def stats(counts):
    if not counts:
        return None
    s = sorted(counts)
    return statistics.median(s), s[max(0, -(-5 * len(s) // 100) - 1)]
still = stats(per[:window])
walk = stats(per[window:])
dev = (max(abs(c - still[0]) for c in per[:window]) / still[0] * 100) if still and still[0] else None
fmt = lambda m: f"{m[0]:g}/{m[1]}" if m else "-"
hwm = read("hwm_kb.txt")
hwm = f"{int(hwm) / 1024:.0f}" if hwm.isdigit() else "-"
world = read("world_s.txt") or "-"
if world != "-":
    world = f"{float(world):.2f}"
print(f"{rng:<5} {run:<3} {engine:<6} {load:<13} {fmt(still):<13} {fmt(walk):<13} "
      f"{(f'{dev:.0f}%' if dev is not None else '-'):<9} {world:<9} {hwm}")
print(f"ROW {rng} {engine} {still[0] if still else 'nan'} {walk[0] if walk else 'nan'} "
      f"{dev if dev is not None else 'nan'} {hwm if hwm != '-' else 'nan'}", file=sys.stderr)
PY
)
            echo "$line"
            if [ "$THREAD_TIMES" = 1 ]; then
                if [ -f "$R/threads.txt" ] && [ -f "$R/pid" ]; then
                    from=$WARMUP
                    [ $engine = ours ] || from=$PEER_WARMUP
                    python3 "$HERE/thread-times.py" "$R/threads.txt" "$(cat "$R/pid")" "$from" "$WINDOW" | sed 's/^/      /'
                else
                    echo "      (no thread times)"
                fi
            fi
            if [ "$FRAME_TIMES" = 1 ] && [ $engine = ours ]; then
                if [ -f "$R/swaps.txt" ]; then
                    python3 "$HERE/frame-times.py" "$R/swaps.txt" "$WINDOW" | sed 's/^/      /'
                    python3 "$HERE/frame-times.py" "$R/swaps.txt" "$WINDOW" --row "$range" >> "$ROWS"
                else
                    echo "      (no frame times)"
                fi
            fi
        done
    done
done
stop_stress
STRESS=""
echo
echo "per range, medians over the rounds (ratios ours / peer: still view against its still view, walk against"
echo "its walk, and walk_spawn our walk against its still view):"
python3 - "$ROWS" "$RANGES" <<'PY'
import math, statistics, sys
rows = [l.split()[1:] for l in open(sys.argv[1]) if l.startswith("ROW ")]
print(f"{'range':<6} {'ours_still':>10} {'ours_walk':>10} {'peer_still':>10} {'peer_walk':>10} {'ratio_still':>12} "
      f"{'ratio_walk':>11} {'walk_spawn':>11} {'ours_dev':>9} {'peer_dev':>9} {'ours_MB':>8}")
def med(engine, rng, col):
    v = [float(r[col]) for r in rows if r[0] == rng and r[1] == engine and not math.isnan(float(r[col]))]
    return statistics.median(v) if v else float("nan")
def ratio(a, b):
    return a / b if b and not math.isnan(b) else float("nan")
for rng in sys.argv[2].split():
    os_, ow, ps, pw = med("ours", rng, 2), med("ours", rng, 3), med("peer", rng, 2), med("peer", rng, 3)
    od, pd, mb = med("ours", rng, 4), med("peer", rng, 4), med("ours", rng, 5)
    print(f"{rng:<6} {os_:>10.1f} {ow:>10.1f} {ps:>10.1f} {pw:>10.1f} {ratio(os_, ps):>12.2f} "
          f"{ratio(ow, pw):>11.2f} {ratio(ow, ps):>11.2f} {od:>8.0f}% {pd:>8.0f}% {mb:>8.0f}")
PY
if [ "$FRAME_TIMES" = 1 ]; then
    echo
    echo "frame times per range, medians over the rounds (ms; still, walk, whole run):"
    python3 - "$ROWS" "$RANGES" <<'PY'
import math, statistics, sys
rows = [l.split()[1:] for l in open(sys.argv[1]) if l.startswith("TIMES ")]
names = ["still_med", "still_p99", "still_r", "still_max", "walk_med", "walk_p99", "walk_r", "walk_max",
         "all_med", "all_p99", "all_r", "all_max", "still_fps", "stray%"]
print(f"{'range':<6} " + " ".join(f"{n:>9}" for n in names))
for rng in sys.argv[2].split():
    mine = [r[1:] for r in rows if r[0] == rng]
    cells = []
    for col in range(len(names)):
        v = [float(r[col]) for r in mine if not math.isnan(float(r[col]))]
        cells.append(f"{statistics.median(v):>9.2f}" if v else f"{'-':>9}")
    print(f"{rng:<6} " + " ".join(cells) + f"   ({len(mine)} runs)")
PY
fi
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg), cores: $(nproc)"
[ -z "${CLEAN:-}" ] || rm -rf "$BASE"
