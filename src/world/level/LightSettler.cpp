// Why one settled state: the light engine settles a tile to
//   v = max(emit, brightest of its six neighbours - cut),
// where cut = max(1, the tile's light block), emit is the tile's own light
// (sky: 15 at or above its column's height, else 0) and anything past the
// world reads the layer's surrounding value. Suppose two settled states A
// and B differed, and take the tile t with the highest value among the
// tiles where they differ, say A(t) > B(t). B(t) >= emit, so A(t) > emit:
// A(t) = A(n) - cut for a neighbour n, and A(n) > A(t). By the choice of t,
// A(n) = B(n) (a place past the world is the same fixed value in both), so
// B(t) >= B(n) - cut = A(t), a contradiction. So the queue of light boxes,
// once it has swept every chunk and run dry, has reached that one state,
// and so does this settler.
//
// How: every tile starts at its own light and is only ever raised to what a
// neighbour allows, so no value passes the settled one; it stops when no
// tile can be raised, which is the settled state. Chunks are raised in four
// phases by the parity of their x and z: a chunk's four neighbours are never
// in its phase, so each thread writes only the chunks it holds and reads
// neighbours that nobody writes until the next barrier. Which thread holds
// which chunk cannot change a value, only who computes it.

#include "world/level/LightSettler.h"

#include <algorithm>
#include <atomic>
#include <barrier>
#include <cstdint>
#include <cstdio>
#include <latch>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "world/level/Level.h"
#include "world/level/LightLayer.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/tile/Tile.h"

namespace {

constexpr int SIDE = 16; // chunks along each side of the world
constexpr int CHUNKS = SIDE * SIDE;
constexpr int CELLS = LevelChunk::CELLS;
constexpr int HEIGHT = Level::MAX_Y + 1;
constexpr int STEP_Z = 1 << 7, STEP_X = 1 << 11;

// The light of one layer of the whole world, one byte per tile, chunk by
// chunk in the chunks' own cell order, and when each chunk last changed.
class World {
public:
    World(LevelChunk* const* chunks, bool sky)
        : chunks(chunks), sky(sky),
          surrounding(sky ? LightLayer::Sky.surrounding : LightLayer::Block.surrounding),
          light(new uint8_t[(size_t)CHUNKS * CELLS]) {}

    static int cut(const uint8_t* ids, int i) {
        const int b = Tile::lightBlock[ids[i]];
        return b == 0 ? 1 : b;
    }

    uint8_t* of(int c) { return light.get() + (size_t)c * CELLS; }

    // Every tile at its own light.
    void start(int c) {
        uint8_t* own = of(c);
        const LevelChunk* chunk = chunks[c];
        if (sky) {
            for (int column = 0; column < 256; column++) {
                const int lx = column & 15, lz = column >> 4;
                const int h = chunk->heightmap[column];
                uint8_t* cells = own + LevelChunk::cellIndex(lx, 0, lz);
                for (int y = 0; y < HEIGHT; y++) cells[y] = y >= h ? 15 : 0;
            }
        } else {
            const uint8_t* ids = chunk->blocks;
            for (int i = 0; i < CELLS; i++) own[i] = (uint8_t)Tile::lightEmission[ids[i]];
        }
    }

    // Raises chunk c as far as its own tiles and its neighbours' current
    // values allow; `first` on its first turn. True when a value rose.
    bool raise(int c, bool first, int phase, std::vector<uint16_t>& queue) {
        const int cx = c % SIDE, cz = c / SIDE;
        uint8_t* own = of(c);
        const uint8_t* ids = chunks[c]->blocks;
        queue.clear();
        bool rose = false;
        const auto offer = [&](int i, int v) {
            if (v > own[i]) {
                own[i] = (uint8_t)v;
                queue.push_back((uint16_t)i);
                rose = true;
            }
        };
        if (first) {
            seedOwn(c, queue);
            // Past the top and the bottom of the world.
            for (int column = 0; column < 256; column++) {
                const int base = LevelChunk::cellIndex(column & 15, 0, column >> 4);
                offer(base, surrounding - cut(ids, base));
                offer(base + HEIGHT - 1, surrounding - cut(ids, base + HEIGHT - 1));
            }
        }
        // Across the four sides: (dx, dz), the first own cell of the border
        // and the step along it, the first neighbour cell facing it.
        struct Side {
            int dx, dz, own, along, facing;
        };
        static constexpr Side SIDES[4] = {
            {-1, 0, 0, STEP_Z, 15 * STEP_X},
            {1, 0, 15 * STEP_X, STEP_Z, 0},
            {0, -1, 0, STEP_X, 15 * STEP_Z},
            {0, 1, 15 * STEP_Z, STEP_X, 0},
        };
        for (const Side& s : SIDES) {
            const int nx = cx + s.dx, nz = cz + s.dz;
            const bool outside = nx < 0 || nx >= SIDE || nz < 0 || nz >= SIDE;
            if (outside) {
                if (!first) continue;
                for (int k = 0; k < 16; k++) {
                    for (int y = 0; y < HEIGHT; y++) {
                        const int i = s.own + k * s.along + y;
                        offer(i, surrounding - cut(ids, i));
                    }
                }
                continue;
            }
            const int n = nz * SIDE + nx;
            if (!first && changedAt[n] <= processedAt[c]) continue;
            const uint8_t* theirs = of(n);
            for (int k = 0; k < 16; k++) {
                for (int y = 0; y < HEIGHT; y++) {
                    const int i = s.own + k * s.along + y;
                    offer(i, theirs[s.facing + k * s.along + y] - cut(ids, i));
                }
            }
        }
        // Spreads inside the chunk until no tile rises.
        for (size_t head = 0; head < queue.size(); head++) {
            const int i = queue[head];
            const int v = own[i];
            if (v <= 1) continue;
            const int y = i & 127, z = (i >> 7) & 15, x = i >> 11;
            if (y > 0) offer(i - 1, v - cut(ids, i - 1));
            if (y < HEIGHT - 1) offer(i + 1, v - cut(ids, i + 1));
            if (z > 0) offer(i - STEP_Z, v - cut(ids, i - STEP_Z));
            if (z < 15) offer(i + STEP_Z, v - cut(ids, i + STEP_Z));
            if (x > 0) offer(i - STEP_X, v - cut(ids, i - STEP_X));
            if (x < 15) offer(i + STEP_X, v - cut(ids, i + STEP_X));
        }
        processedAt[c] = phase;
        if (rose) changedAt[c] = phase;
        return rose;
    }

    // Writes chunk c's values into its layer.
    void store(int c) {
        const uint8_t* own = of(c);
        LevelChunk* chunk = chunks[c];
        uint8_t* nibbles = (sky ? chunk->skyLight : chunk->blockLight).data.get();
        for (int i = 0; i < CELLS / 2; i++) nibbles[i] = (uint8_t)(own[2 * i] | own[2 * i + 1] << 4);
    }

    int changedAt[CHUNKS];
    int processedAt[CHUNKS];

private:
    // The tiles that may light a neighbour in their own chunk: those giving
    // light themselves (sky: the open tiles beside or above a covered one).
    void seedOwn(int c, std::vector<uint16_t>& queue) {
        const uint8_t* own = of(c);
        if (!sky) {
            for (int i = 0; i < CELLS; i++) {
                if (own[i] > 1) queue.push_back((uint16_t)i);
            }
            return;
        }
        const uint8_t* heights = chunks[c]->heightmap;
        for (int column = 0; column < 256; column++) {
            const int lx = column & 15, lz = column >> 4;
            const int h = heights[column];
            int top = h;
            if (lx > 0) top = std::max(top, (int)heights[column - 1]);
            if (lx < 15) top = std::max(top, (int)heights[column + 1]);
            if (lz > 0) top = std::max(top, (int)heights[column - 16]);
            if (lz < 15) top = std::max(top, (int)heights[column + 16]);
            const int base = LevelChunk::cellIndex(lx, 0, lz);
            for (int y = h; y <= top && y < HEIGHT; y++) queue.push_back((uint16_t)(base + y));
        }
    }

    LevelChunk* const* chunks;
    bool sky;
    int surrounding;
    std::unique_ptr<uint8_t[]> light;
};

// The chunks of one parity phase: x and z parity (phase & 1, phase >> 1).
int chunkOfPhase(int phase, int k) {
    const int px = phase & 1, pz = phase >> 1;
    const int x = px + 2 * (k % 8), z = pz + 2 * (k / 8);
    return z * SIDE + x;
}

// One layer's settling shared by `threads` threads, each calling work()
// with its own number.
class Settling {
public:
    Settling(World& world, unsigned threads)
        : world(world), helpers(threads), sync((std::ptrdiff_t)threads, Done{this}) {
        for (int c = 0; c < CHUNKS; c++) world.changedAt[c] = world.processedAt[c] = -1;
    }

    void work(unsigned self) {
        std::vector<uint16_t> queue;
        queue.reserve(1 << 16);
        for (int c = (int)self; c < CHUNKS; c += (int)helpers) world.start(c);
        sync.arrive_and_wait();
        for (int round = 0; !finished; round++) {
            for (int p = 0; p < 4; p++) {
                for (int k = (int)self; k < CHUNKS / 4; k += (int)helpers) {
                    if (world.raise(chunkOfPhase(p, k), round == 0, phase, queue)) {
                        risen.fetch_add(1, std::memory_order_relaxed);
                    }
                }
                sync.arrive_and_wait();
            }
        }
        for (int c = (int)self; c < CHUNKS; c += (int)helpers) world.store(c);
    }

private:
    // Runs once per barrier, while every thread waits: counts the phases and
    // ends the settling after a round in which nothing rose.
    struct Done {
        Settling* s;
        void operator()() noexcept {
            if (!s->started) {
                s->started = true;
                return;
            }
            s->phase++;
            if (s->phase % 4 == 0) {
                s->finished = s->risen.load(std::memory_order_relaxed) == 0;
                s->risen.store(0, std::memory_order_relaxed);
            }
        }
    };

    World& world;
    unsigned helpers;
    bool started = false;
    bool finished = false;
    int phase = 0;
    std::atomic<int> risen{0};
    std::barrier<Done> sync;
};

} // namespace

bool LightSettler::settle(Level& level, unsigned threads) {
    LevelChunk* chunks[CHUNKS];
    for (int c = 0; c < CHUNKS; c++) {
        const int cx = c % SIDE, cz = c / SIDE;
        if (!level.hasChunk(cx, cz)) return false;
        LevelChunk* chunk = level.getChunk(cx, cz);
        if (chunk == nullptr || !chunk->isPlain() || chunk->blocks == nullptr || !chunk->isAt(cx, cz)) {
            return false;
        }
        chunks[c] = chunk;
    }
    const unsigned wanted = std::clamp(threads, 1u, (unsigned)(CHUNKS / 4));
    for (bool sky : {true, false}) {
        World world(chunks, sky);
        // The helpers wait at the gate until it is known how many started;
        // the phases are shared among those, this thread included.
        std::latch gate(1);
        std::unique_ptr<Settling> settling;
        std::vector<std::thread> helpers;
        try {
            for (unsigned t = 1; t < wanted; t++) {
                helpers.emplace_back([&gate, &settling, t] {
                    gate.wait();
                    settling->work(t);
                });
            }
        } catch (const std::system_error& e) {
            std::printf("could not start all light helpers: %s\n", e.what());
        }
        settling = std::make_unique<Settling>(world, (unsigned)helpers.size() + 1);
        gate.count_down();
        settling->work(0);
        for (std::thread& t : helpers) t.join();
    }
    return true;
}
