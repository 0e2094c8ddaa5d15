#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "world/level/TickNextTickData.h"

// The pending tile ticks of a level: at most one per position and tile,
// handed out by due time and, within one due time, in the order they were
// scheduled. A heap gives the order and an open-addressed index the one per
// position and tile; both are flat arrays, so scheduling and running ticks
// allocates nothing once they have grown to the level's usual load.
class ScheduledTicks {
public:
    // False, and nothing stored, when a tick of the tile is pending there.
    bool add(int x, int y, int z, int tileId, int due);
    bool empty() const { return heap.empty(); }
    size_t size() const { return heap.size(); }
    // The next tick to run; only when not empty.
    const TickNextTickData& first() const { return heap.front(); }
    // Takes the next tick out; only when not empty.
    TickNextTickData takeFirst();
    // The due time of the pending tick of the tile there, if any.
    std::optional<int> dueTime(int x, int y, int z, int tileId) const;
    // Takes out every pending tick for which drop(record) holds; the rest
    // keep their order. Answers how many went.
    template <class Drop>
    size_t removeIf(Drop drop) {
        return removeIf(drop, [](const TickNextTickData&) {});
    }
    // The same, with ahead(record) called for each record a few records
    // before drop(record), to fetch what drop will read.
    template <class Drop, class Ahead>
    size_t removeIf(Drop drop, Ahead ahead) {
        constexpr size_t LOOK_AHEAD = 16;
        const size_t before = heap.size();
        size_t kept = 0;
        for (size_t i = 0; i < heap.size() && i < LOOK_AHEAD; i++) ahead(static_cast<const TickNextTickData&>(heap[i]));
        for (size_t i = 0; i < heap.size(); i++) {
            if (i + LOOK_AHEAD < heap.size()) ahead(static_cast<const TickNextTickData&>(heap[i + LOOK_AHEAD]));
            if (!drop(static_cast<const TickNextTickData&>(heap[i]))) heap[kept++] = heap[i];
        }
        heap.erase(heap.begin() + (std::ptrdiff_t)kept, heap.end());
        rebuild();
        return before - kept;
    }
    // Fetches the index slot where a tick of the tile there would be looked
    // for into the cache, ahead of an add() or dueTime() for it.
    void prefetch(int x, int y, int z, int tileId) const;
    void clear();
    // Makes room for `count` pending ticks at once, so that that many are
    // added without growing; the ticks and their order stay as they are.
    void reserve(size_t count);
    // The index's slots; it holds up to half as many ticks without growing.
    size_t indexSlots() const { return index.size(); }

private:
    struct Slot {
        int x, y, z, tileId, due;
        bool used;
    };

    size_t find(int x, int y, int z, int tileId) const;
    void insertIndex(int x, int y, int z, int tileId, int due);
    void eraseIndex(int x, int y, int z, int tileId);
    void growIndex();
    void resizeIndex(size_t slots);
    void rebuild();
    size_t home(int x, int y, int z, int tileId) const;

    std::vector<TickNextTickData> heap;
    std::vector<Slot> index; // a power of two long, at most half full
    size_t indexed = 0;
};
