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
// allocates nothing once they have grown to the level's usual load. A burst
// of ticks (a new world's) is checked against the index only once it is
// read, and only what survives a removal that reads first.
class ScheduledTicks {
public:
    // False, and nothing stored, when a tick of the tile is pending there.
    // During a burst the tick is taken unchecked and true is answered.
    bool add(int x, int y, int z, int tileId, int due);
    bool empty() {
        settle();
        return heap.empty();
    }
    size_t size() {
        settle();
        return heap.size();
    }
    // The next tick to run; only when not empty.
    const TickNextTickData& first() {
        settle();
        return heap.front();
    }
    // Takes the next tick out; only when not empty.
    TickNextTickData takeFirst();
    // The due time of the pending tick of the tile there, if any.
    std::optional<int> dueTime(int x, int y, int z, int tileId);
    // Takes out every pending tick for which drop(record) holds; the rest
    // keep their order. drop must answer alike for every tick of one place
    // and tile (during a burst it may see a tick scheduled twice).
    template <class Drop>
    void removeIf(Drop drop) {
        removeIf(drop, [](const TickNextTickData&) {});
    }
    // The same, with ahead(record) called for each record a few records
    // before drop(record), to fetch what drop will read.
    template <class Drop, class Ahead>
    void removeIf(Drop drop, Ahead ahead) {
        constexpr size_t LOOK_AHEAD = 16;
        size_t kept = 0, keptChecked = 0;
        for (size_t i = 0; i < heap.size() && i < LOOK_AHEAD; i++) ahead(static_cast<const TickNextTickData&>(heap[i]));
        for (size_t i = 0; i < heap.size(); i++) {
            if (i + LOOK_AHEAD < heap.size()) ahead(static_cast<const TickNextTickData&>(heap[i + LOOK_AHEAD]));
            if (drop(static_cast<const TickNextTickData&>(heap[i]))) continue;
            heap[kept++] = heap[i];
            if (i < checked) keptChecked++;
        }
        heap.erase(heap.begin() + (std::ptrdiff_t)kept, heap.end());
        // The burst's ticks that stay still follow the checked ones, in the
        // order they came: only they are settled.
        checked = keptChecked;
        rebuild();
    }
    void clear();
    // Makes room for `count` pending ticks at once, so that that many are
    // added without growing; the ticks and their order stay as they are.
    void reserve(size_t count);
    // About `count` ticks are about to come at once (a new world's
    // decoration schedules some 100,000, most on tiles that can never
    // change, and drops those before play). Until the ticks are next read,
    // add() only appends; whether a tick of the tile was pending there
    // already is settled then, the later one going as add() would have
    // refused it. When removeIf() is that read, only the ticks it keeps are
    // looked up, so the burst never fills the index.
    void expectBurst(size_t count);
    // The index's slots; it holds up to half as many ticks without growing.
    size_t indexSlots() const { return index.size(); }
    // How many ticks are held without the heap growing.
    size_t heapRoom() const { return heap.capacity(); }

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
    // Builds the index of the checked ticks afresh, settles the rest and
    // puts all in heap order.
    void rebuild();
    // Looks up the unchecked ticks in the order they came: each whose place
    // and tile is pending already goes, the others join the index.
    void settleUnchecked();
    // Settles a burst before the ticks are read.
    void settle();
    size_t home(int x, int y, int z, int tileId) const;

    // The heap of the checked ticks, then those a burst added unchecked in
    // the order they came.
    std::vector<TickNextTickData> heap;
    size_t checked = 0;
    bool burst = false;
    std::vector<Slot> index; // a power of two long, at most half full
    size_t indexed = 0;
};
