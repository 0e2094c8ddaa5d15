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
#include <cstring>
#include <latch>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "world/level/Level.h"
#include "world/level/LightLayer.h"
#include "world/level/UsableCores.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/tile/Tile.h"

namespace {

constexpr int SIDE = 16; // chunks along each side of the world
constexpr int CHUNKS = SIDE * SIDE;
constexpr int CELLS = LevelChunk::CELLS;
constexpr int HEIGHT = Level::MAX_Y + 1;
constexpr int STEP_Z = 1 << 7, STEP_X = 1 << 11;

// One nibble per tile, two tiles a byte, odd index high: the chunks' own
// light arrays, worked on where they lie.
int nibble(const uint8_t* n, int i) { return n[i >> 1] >> ((i & 1) << 2) & 15; }

void setNibble(uint8_t* n, int i, int v) {
    uint8_t& b = n[i >> 1];
    b = (i & 1) != 0 ? (uint8_t)((b & 0x0F) | v << 4) : (uint8_t)((b & 0xF0) | v);
}

// Whether some height of a column's neighbour is at least two above the
// column's own there (64 bytes of nibbles each).
bool anyBrighter(const uint8_t* neighbour, const uint8_t* own) {
    uint8_t any = 0;
    for (int j = 0; j < HEIGHT / 2; j++) {
        const uint8_t a = neighbour[j], b = own[j];
        any |= (uint8_t)((a & 15) > (b & 15) + 1);
        any |= (uint8_t)((a >> 4) > (b >> 4) + 1);
    }
    return any != 0;
}

// The light of one layer of the whole world and when each chunk last rose.
class World {
public:
    World(LevelChunk* const* chunks, bool sky)
        : chunks(chunks), sky(sky),
          surrounding(sky ? LightLayer::Sky.surrounding : LightLayer::Block.surrounding) {}

    static int cut(const uint8_t* ids, int i) {
        const int b = Tile::lightBlock[ids[i]];
        return b == 0 ? 1 : b;
    }

    const uint8_t* of(int c) const {
        return sky ? chunks[c]->skyLight.data.get() : chunks[c]->blockLight.bytes();
    }
    // Chunk c's own bytes to write; the block light's take their place at
    // the first write.
    uint8_t* writableOf(int c) const {
        return sky ? chunks[c]->skyLight.data.get() : chunks[c]->blockLight.writableBytes();
    }

    // Every tile at its own light.
    void start(int c) {
        LevelChunk* chunk = chunks[c];
        if (sky) {
            uint8_t* own = chunk->skyLight.data.get();
            for (int column = 0; column < 256; column++) {
                const int h = chunk->heightmap[column];
                uint8_t* pairs = own + (LevelChunk::cellIndex(column & 15, 0, column >> 4) >> 1);
                for (int j = 0; j < HEIGHT / 2; j++) {
                    pairs[j] = (uint8_t)((2 * j >= h ? 0x0F : 0) | (2 * j + 1 >= h ? 0xF0 : 0));
                }
            }
        } else {
            // Most chunks hold no glowing tile: their layer stays without bytes.
            const uint8_t* ids = chunk->blocks;
            const auto pair = [ids](int j) {
                return (uint8_t)(Tile::lightEmission[ids[2 * j]] | Tile::lightEmission[ids[2 * j + 1]] << 4);
            };
            int first = 0;
            while (first < CELLS / 2 && pair(first) == 0) first++;
            if (first == CELLS / 2) {
                chunk->blockLight.clear();
                return;
            }
            uint8_t* own = chunk->blockLight.writableBytes();
            std::memset(own, 0, (size_t)first);
            for (int j = first; j < CELLS / 2; j++) own[j] = pair(j);
        }
    }

    // Raises chunk c as far as its own tiles and its neighbours' current
    // values allow; `first` on its first turn.
    void raise(int c, bool first, int phase, std::vector<uint16_t>& queue) {
        const int cx = c % SIDE, cz = c / SIDE;
        const uint8_t* own = of(c);
        uint8_t* mine = nullptr; // own, once written
        const uint8_t* ids = chunks[c]->blocks;
        queue.clear();
        bool rose = false;
        const auto offer = [&](int i, int v) {
            if (v > nibble(own, i)) {
                if (mine == nullptr) own = mine = writableOf(c);
                setNibble(mine, i, v);
                queue.push_back((uint16_t)i);
                rose = true;
            }
        };
        // Nothing dark lies past the world (no light below 2 can light a
        // neighbour), so only the sky reaches in from there.
        const bool lightPast = surrounding > 1;
        if (first) {
            seedOwn(c, queue);
            // Past the top and the bottom of the world; an open top tile is
            // at 15 already.
            for (int column = 0; column < 256 && lightPast; column++) {
                const int base = LevelChunk::cellIndex(column & 15, 0, column >> 4);
                offer(base, surrounding - cut(ids, base));
                if (chunks[c]->heightmap[column] >= HEIGHT) {
                    offer(base + HEIGHT - 1, surrounding - cut(ids, base + HEIGHT - 1));
                }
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
                if (!first || !lightPast) continue;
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
                const int at = s.own + k * s.along;
                const int facing = s.facing + k * s.along;
                // A tile can only rise where its neighbour is at least two
                // brighter: most columns are passed over in one test.
                if (!anyBrighter(theirs + (facing >> 1), own + (at >> 1))) continue;
                for (int y = 0; y < HEIGHT; y++) offer(at + y, nibble(theirs, facing + y) - cut(ids, at + y));
            }
        }
        // Spreads inside the chunk until no tile rises.
        for (size_t head = 0; head < queue.size(); head++) {
            const int i = queue[head];
            const int v = nibble(own, i);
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
    }

    // Whether a neighbour of chunk c rose after c was last raised.
    bool isDue(int c) const {
        const int cx = c % SIDE, cz = c / SIDE;
        const int after = processedAt[c];
        return (cx > 0 && changedAt[c - 1] > after) || (cx < SIDE - 1 && changedAt[c + 1] > after) ||
               (cz > 0 && changedAt[c - SIDE] > after) || (cz < SIDE - 1 && changedAt[c + SIDE] > after);
    }

    int changedAt[CHUNKS];
    int processedAt[CHUNKS];

private:
    // The tiles that may light a neighbour in their own chunk: those giving
    // light themselves (sky: the open tiles beside or above a covered one).
    void seedOwn(int c, std::vector<uint16_t>& queue) {
        const uint8_t* own = of(c);
        if (!sky) {
            // Sixteen tiles at a time: almost none gives light.
            for (int j = 0; j < CELLS / 2; j += 8) {
                uint64_t word;
                std::memcpy(&word, own + j, sizeof word);
                if ((word & 0xEEEEEEEEEEEEEEEEull) == 0) continue;
                for (int i = 2 * j; i < 2 * j + 16; i++) {
                    if (nibble(own, i) > 1) queue.push_back((uint16_t)i);
                }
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
};

// The chunks of one parity phase: x and z parity (phase & 1, phase >> 1).
int chunkOfPhase(int phase, int k) {
    const int px = phase & 1, pz = phase >> 1;
    const int x = px + 2 * (k % 8), z = pz + 2 * (k / 8);
    return z * SIDE + x;
}

// Both layers' settling, shared by `threads` threads that each call work().
// Within a phase the threads take chunks as they come free, so a thread
// held up by the machine delays the barrier by one chunk, not by a share.
class Settling {
public:
    Settling(World& sky, World& block, unsigned threads)
        : layers{&sky, &block}, sync((std::ptrdiff_t)threads, Done{this}) {
        for (World* w : layers) {
            for (int c = 0; c < CHUNKS; c++) w->changedAt[c] = w->processedAt[c] = -1;
        }
    }

    void work() {
        std::vector<uint16_t> queue;
        queue.reserve(1 << 16);
        for (int t; (t = next.fetch_add(1, std::memory_order_relaxed)) < 2 * CHUNKS;) {
            layers[t / CHUNKS]->start(t % CHUNKS);
        }
        sync.arrive_and_wait();
        while (!finished) {
            // The chunks of this phase, both layers: 2 x 64 tasks.
            for (int t; (t = next.fetch_add(1, std::memory_order_relaxed)) < CHUNKS / 2;) {
                World& w = *layers[t / (CHUNKS / 4)];
                const int c = chunkOfPhase(phase % 4, t % (CHUNKS / 4));
                if (phase < 4 || w.isDue(c)) w.raise(c, phase < 4, phase, queue);
            }
            sync.arrive_and_wait();
        }
    }

private:
    // Runs once per barrier, while every thread waits: moves to the next
    // phase and ends the settling once no chunk of either layer has a
    // neighbour that changed since it was last raised.
    struct Done {
        Settling* s;
        void operator()() noexcept {
            s->next.store(0, std::memory_order_relaxed);
            if (!s->started) {
                s->started = true;
                return;
            }
            s->phase++;
            if (s->phase < 4) return;
            bool due = false;
            for (World* w : s->layers) {
                for (int c = 0; c < CHUNKS && !due; c++) due = w->isDue(c);
            }
            s->finished = !due;
        }
    };

    World* layers[2];
    bool started = false;
    bool finished = false;
    int phase = 0;
    std::atomic<int> next{0};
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
    World sky(chunks, true), block(chunks, false);
    // More threads than cores would only take turns at every phase's barrier.
    const unsigned wanted = std::clamp(UsableCores::cap(threads), 1u, (unsigned)(CHUNKS / 2));
    // The helpers wait at the gate until it is known how many started; the
    // phases are shared among those and this thread.
    std::latch gate(1);
    std::unique_ptr<Settling> settling;
    std::vector<std::thread> helpers;
    try {
        for (unsigned t = 1; t < wanted; t++) {
            helpers.emplace_back([&gate, &settling] {
                gate.wait();
                settling->work();
            });
        }
    } catch (const std::system_error& e) {
        std::printf("could not start all light helpers: %s\n", e.what());
    }
    settling = std::make_unique<Settling>(sky, block, (unsigned)helpers.size() + 1);
    gate.count_down();
    settling->work();
    for (std::thread& t : helpers) t.join();
    // Every column's light was written here, past the light engine's marks.
    for (LevelChunk* chunk : chunks) chunk->ownLightChanged();
    return true;
}
