#!/bin/bash
# One run of the peer engine's client as scripts/compare-peer.sh measures it
# beside the game: its still view at its spawn, then the same walk.
#
#   WARMUP=40 WINDOW=30 SO=swapcount.so scripts/peer-walk.sh RUNDIR RANGE
#
# Set up as ../shared/peer/luanti-client-fps.sh sets up its runs (854 x 480,
# the same world, seed and settings, the player put on the surface at x=0
# z=0 looking the same way and held still), with one difference: the player
# may fly. Its swaps are counted for 2 x WINDOW seconds from WARMUP seconds
# after its start: the first WINDOW one-second counts are the still view.
# Then a file in the world's folder lets the player move again; it rises for
# 4 s (jump held, as the game's player rises) and takes scripts/walk-input.sh
# for WINDOW seconds. Inside xvfb-run and, where it can be made, a network
# namespace with only loopback; the local server binds 127.0.0.1.
# Leaves fps.txt, still.png (and walk shots with WALK_SHOTS=1, the threads'
# times with THREAD_TIMES=1: threads.txt and pid) in RUNDIR.
set -euo pipefail
HERE=$(cd "$(dirname "$0")" && pwd)
R=${1:?rundir}
RANGE=${2:?range}
WARMUP=${WARMUP:-40}
THREAD_TIMES=${THREAD_TIMES:-0}
WINDOW=${WINDOW:-30}
PORT=${PORT:-30119}
SEED=${SEED:-12345}
SO=${SO:?the swap counter}
MT=$(command -v minetest || echo /usr/games/minetest)
[ -x "$MT" ] || { echo "the peer engine is not installed" >&2; exit 1; }

mkdir -p "$R/home/.minetest" "$R/world/worldmods/benchpos"
cat > "$R/home/.minetest/minetest.conf" <<CONF
screen_w = 854
screen_h = 480
fullscreen = false
viewing_range = $RANGE
fps_max = 1000
fps_max_unfocused = 1000
vsync = false
bind_address = 127.0.0.1
ipv6_server = false
enable_ipv6 = false
server_announce = false
enable_sound = false
creative_mode = true
enable_damage = false
mg_name = v7
fixed_map_seed = $SEED
max_block_generate_distance = 12
free_move = true
CONF
cat > "$R/world/world.mt" <<'WMT'
gameid = minetest_game
backend = sqlite3
player_backend = sqlite3
auth_backend = sqlite3
mod_storage_backend = sqlite3
creative_mode = true
enable_damage = false
WMT
cat > "$R/world/worldmods/benchpos/mod.conf" <<'MOD'
name = benchpos
description = Puts the benchmark player on the surface at x=0 z=0, fixed look, still until the walk.
MOD
cat > "$R/world/worldmods/benchpos/init.lua" <<'LUA'
local YAW, PITCH = math.rad(45), math.rad(10)
local function look(player)
    player:set_look_horizontal(YAW)
    player:set_look_vertical(PITCH)
end
-- The walk begins when the runner leaves this file in the world's folder.
local flag = minetest.get_worldpath() .. "/walk"
local walking, since = false, 0
minetest.register_globalstep(function(dtime)
    if walking then return end
    since = since + dtime
    if since < 0.2 then return end
    since = 0
    local f = io.open(flag, "r")
    if not f then return end
    f:close()
    walking = true
    for _, p in ipairs(minetest.get_connected_players()) do
        p:set_physics_override({speed = 1, jump = 1, gravity = 1})
        print("BENCHWALK")
    end
end)
minetest.register_on_joinplayer(function(player)
    local name = player:get_player_name()
    local privs = minetest.get_player_privs(name)
    privs.fly = true
    minetest.set_player_privs(name, privs)
    local lvl = minetest.get_spawn_level(0, 0) -- nil where v7 finds it unsuitable
    player:set_physics_override({speed = 0, jump = 0, gravity = 0})
    player:set_pos({x = 0, y = lvl or 8, z = 0})
    look(player)
    local top, bottom = 160, -40
    minetest.emerge_area({x = 0, y = bottom, z = 0}, {x = 0, y = top, z = 0},
        function(_, _, remaining)
            if remaining > 0 then return end
            local p = minetest.get_player_by_name(name)
            if not p then return end
            for y = top, bottom, -1 do
                local node = minetest.get_node({x = 0, y = y, z = 0})
                local def = minetest.registered_nodes[node.name]
                if def and (def.walkable or (def.liquidtype or "none") ~= "none") then
                    p:set_pos({x = 0, y = y + 0.5, z = 0})
                    look(p)
                    print(string.format("BENCHPOS x=0 y=%.1f z=0 on=%s", y + 0.5, node.name))
                    return
                end
            end
            print("BENCHPOS no surface found in y " .. bottom .. ".." .. top)
        end)
end)
LUA

# Runs inside xvfb-run (and the namespace).
cat > "$R/inner.sh" <<'INNER'
#!/bin/bash
R=$1
HOME=$R/home LIBGL_ALWAYS_SOFTWARE=1 SWAPCOUNT_OUT=$R/fps.txt \
    SWAPCOUNT_WARMUP=$WARMUP SWAPCOUNT_WINDOW=$((2 * WINDOW)) LD_PRELOAD=$SO \
    "$MT" --go --world "$R/world" --name bench --port "$PORT" \
    --config "$R/home/.minetest/minetest.conf" --logfile "$R/debug.txt" > "$R/stdout.txt" 2>&1 &
pid=$!
start=$(date +%s.%N)
echo "$pid" > "$R/pid"
. "$LIB"
[ -z "${THREAD_TIMES:-}" ] || trace_threads "$pid" "$start" "$R/threads.txt"
trap 'end_by_pid "$pid"' EXIT
sleep_until "$start" $((WARMUP + WINDOW / 2))
import -window root "$R/still.png" 2>/dev/null || true
sleep_until "$start" $((WARMUP + WINDOW))
W=$(xdotool search --name "Minetest" 2>/dev/null | head -1 || true)
[ -z "$W" ] || xdotool windowfocus "$W" 2>/dev/null || true
: > "$R/world/walk"
# The mod looks for the file five times a second.
sleep 0.3
xdotool keydown space sleep 4 keyup space
"$WALK" "$WINDOW" "${WALK_SHOTS:+$R}"
import -window root "$R/walked.png" 2>/dev/null || true
for _ in $(seq 1 $((WINDOW + 30))); do
    [ -f "$R/fps.txt" ] && break
    sleep 1
done
INNER
chmod +x "$R/inner.sh"

NETNS=()
if unshare -n true 2>/dev/null; then NETNS=(unshare -n); fi
WARMUP=$WARMUP WINDOW=$WINDOW SO=$SO MT=$MT PORT=$PORT WALK=$HERE/walk-input.sh LIB=$HERE/measure-lib.sh WALK_SHOTS=${WALK_SHOTS:-} \
    THREAD_TIMES=${THREAD_TIMES#0} \
    "${NETNS[@]}" sh -c 'if [ -n "$1" ]; then ip link set lo up; fi; shift;
        exec xvfb-run -a -s "-screen 0 1280x800x24" "$@"' sh "${NETNS[*]:+ns}" \
    "$R/inner.sh" "$R" > "$R/xvfb.txt" 2>&1 || true
grep -q BENCHWALK "$R/stdout.txt" 2>/dev/null || echo "the peer's player never walked" >&2
