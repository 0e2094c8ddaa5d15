#include "world/level/ScheduledTicks.h"

#include <algorithm>

namespace {

// The heap keeps the earliest record at its front.
bool later(const TickNextTickData& a, const TickNextTickData& b) { return b < a; }

constexpr size_t FIRST_INDEX_SIZE = 1024;

} // namespace

size_t ScheduledTicks::home(int x, int y, int z, int tileId) const {
    // Ticks come in bursts of neighbouring tiles (a vein's gravel, a pool's
    // water): the tiles of one 8 x 8 x 8 block share one run of 512 slots,
    // so a burst touches a few cache lines instead of one per tick. The
    // block picks its run by a hash of the block and the tile.
    const uint32_t ux = (uint32_t)x, uy = (uint32_t)y, uz = (uint32_t)z;
    uint64_t h = (uint64_t)(ux >> 3) * 0x9E3779B97F4A7C15ull;
    h ^= (uint64_t)(uz >> 3) * 0xC2B2AE3D27D4EB4Full;
    h ^= (uint64_t)((uy >> 3) * 256u + (uint32_t)tileId) * 0x165667B19E3779F9ull;
    h ^= h >> 29;
    const size_t inBlock = (size_t)((ux & 7u) << 6 | (uz & 7u) << 3 | (uy & 7u));
    return ((size_t)h << 9 | inBlock) & (index.size() - 1);
}

size_t ScheduledTicks::find(int x, int y, int z, int tileId) const {
    if (index.empty()) return SIZE_MAX;
    const size_t mask = index.size() - 1;
    for (size_t i = home(x, y, z, tileId);; i = (i + 1) & mask) {
        const Slot& s = index[i];
        if (!s.used) return SIZE_MAX;
        if (s.x == x && s.y == y && s.z == z && s.tileId == tileId) return i;
    }
}

void ScheduledTicks::growIndex() { resizeIndex(std::max(FIRST_INDEX_SIZE, index.size() * 2)); }

void ScheduledTicks::resizeIndex(size_t slots) {
    std::vector<Slot> old;
    old.swap(index);
    index.assign(slots, Slot{});
    indexed = 0;
    for (const Slot& s : old) {
        if (s.used) insertIndex(s.x, s.y, s.z, s.tileId, s.due);
    }
}

void ScheduledTicks::reserve(size_t count) {
    // The index holds up to half its slots without growing: room for
    // `count` ticks is no larger than that, so a new world's index stays
    // small enough to be found in the caches.
    size_t slots = FIRST_INDEX_SIZE;
    while (slots < count * 2) slots *= 2;
    if (slots > index.size()) resizeIndex(slots);
    heap.reserve(count);
}

void ScheduledTicks::insertIndex(int x, int y, int z, int tileId, int due) {
    if ((indexed + 1) * 2 > index.size()) growIndex();
    const size_t mask = index.size() - 1;
    size_t i = home(x, y, z, tileId);
    while (index[i].used) i = (i + 1) & mask;
    index[i] = Slot{x, y, z, tileId, due, true};
    indexed++;
}

void ScheduledTicks::eraseIndex(int x, int y, int z, int tileId) {
    size_t hole = find(x, y, z, tileId);
    if (hole == SIZE_MAX) return;
    // Shift later members of the probe run back into the hole, so lookups
    // never need markers for removed slots.
    const size_t mask = index.size() - 1;
    index[hole].used = false;
    for (size_t i = (hole + 1) & mask; index[i].used; i = (i + 1) & mask) {
        const size_t want = home(index[i].x, index[i].y, index[i].z, index[i].tileId);
        // The member at i may fill the hole when its home does not lie in
        // the cyclic stretch (hole, i].
        const bool homeInStretch = hole <= i ? (hole < want && want <= i) : (hole < want || want <= i);
        if (homeInStretch) continue;
        index[hole] = index[i];
        index[i].used = false;
        hole = i;
    }
    indexed--;
}

bool ScheduledTicks::add(int x, int y, int z, int tileId, int due) {
    if (burst) {
        TickNextTickData record(x, y, z, tileId);
        record.setDelay(due);
        heap.push_back(record);
        return true;
    }
    // One probe run both finds a pending tick of the tile there and, when
    // there is none, the free slot the new one takes.
    if ((indexed + 1) * 2 > index.size()) growIndex();
    const size_t mask = index.size() - 1;
    size_t i = home(x, y, z, tileId);
    for (; index[i].used; i = (i + 1) & mask) {
        const Slot& s = index[i];
        if (s.x == x && s.y == y && s.z == z && s.tileId == tileId) return false;
    }
    index[i] = Slot{x, y, z, tileId, due, true};
    indexed++;
    TickNextTickData record(x, y, z, tileId);
    record.setDelay(due);
    heap.push_back(record);
    std::push_heap(heap.begin(), heap.end(), later);
    checked = heap.size();
    return true;
}

void ScheduledTicks::expectBurst(size_t count) {
    settle();
    heap.reserve(heap.size() + count);
    burst = true;
}

void ScheduledTicks::settleUnchecked() {
    size_t kept = checked;
    for (size_t i = checked; i < heap.size(); i++) {
        const TickNextTickData& r = heap[i];
        if (find(r.x, r.y, r.z, r.tileId) != SIZE_MAX) continue;
        insertIndex(r.x, r.y, r.z, r.tileId, r.delay);
        heap[kept++] = r;
    }
    heap.erase(heap.begin() + (std::ptrdiff_t)kept, heap.end());
    checked = heap.size();
    burst = false;
}

void ScheduledTicks::settle() {
    if (!burst && checked == heap.size()) return;
    const bool unchecked = checked < heap.size();
    settleUnchecked();
    if (unchecked) std::make_heap(heap.begin(), heap.end(), later);
}

TickNextTickData ScheduledTicks::takeFirst() {
    settle();
    std::pop_heap(heap.begin(), heap.end(), later);
    const TickNextTickData record = heap.back();
    heap.pop_back();
    checked = heap.size();
    eraseIndex(record.x, record.y, record.z, record.tileId);
    return record;
}

std::optional<int> ScheduledTicks::dueTime(int x, int y, int z, int tileId) {
    settle();
    const size_t i = find(x, y, z, tileId);
    if (i == SIZE_MAX) return std::nullopt;
    return index[i].due;
}

void ScheduledTicks::rebuild() {
    // So is the room a burst made, past twice what is left: a new world
    // makes room for some 100,000 ticks and keeps a few hundred.
    if (heap.capacity() >= 4 * (heap.size() + FIRST_INDEX_SIZE)) {
        std::vector<TickNextTickData> kept;
        kept.reserve(2 * (heap.size() + FIRST_INDEX_SIZE));
        kept.assign(heap.begin(), heap.end());
        heap.swap(kept);
    }
    // An index far larger than the ticks left (most of a new world's go
    // at once) is given back rather than cleared.
    size_t slots = FIRST_INDEX_SIZE;
    while (slots < (heap.size() + 1) * 2) slots *= 2;
    if (slots * 4 <= index.size()) {
        std::vector<Slot>(slots, Slot{}).swap(index);
    } else {
        std::fill(index.begin(), index.end(), Slot{});
    }
    indexed = 0;
    for (size_t i = 0; i < checked; i++) {
        const TickNextTickData& r = heap[i];
        insertIndex(r.x, r.y, r.z, r.tileId, r.delay);
    }
    settleUnchecked();
    std::make_heap(heap.begin(), heap.end(), later);
}

void ScheduledTicks::clear() {
    heap.clear();
    checked = 0;
    burst = false;
    std::fill(index.begin(), index.end(), Slot{});
    indexed = 0;
}
