/*
 * Spreads the shaping of a list of boxes over helper threads that sleep between rounds, while one
 * caller reads the shapes in order. start opens a round, helpers and caller claim runs of boxes
 * through an atomic state per run, and get hands out a helper's shape or makes its own. settle
 * must come before the boxes or the view change, as helpers read both without a lock.
 */
#include "client/renderer/culling/OccluderShapes.h"

#include <algorithm>
#include <system_error>

namespace {

// Tries before the caller shapes a run a helper is still shaping: about as
// long as shaping it takes.
constexpr int PATIENCE = 1024;

void spinPause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

} // namespace

OccluderShapes::OccluderShapes(int helpers) {
    for (int i = 0; i < helpers; ++i) {
        try {
            threads.emplace_back([this, i] { run(static_cast<size_t>(i)); });
        } catch (const std::system_error&) {
            // The helpers the system gave do the work.
            break;
        }
    }
    // Helpers already running touch no store yet: they wait until start moves round on.
    stores.resize(threads.size());
}

OccluderShapes::~OccluderShapes() {
    {
        // Set under the lock, so a helper about to sleep cannot miss the wake-up.
        std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    for (std::thread& t : threads) t.join();
}

OcclusionBuffer::Row* OccluderShapes::RowStore::room(size_t rows) {
    // With 8100 rows used, 100 more would pass 8192, so the next block is begun. used itself moves
    // only in keep, so a box that yields no shape leaves its room to the next.
    if (block < blocks.size() && used + rows > BLOCK_ROWS) ++block, used = 0;
    // Blocks once made are kept for the next pictures.
    if (block == blocks.size()) blocks.push_back(std::make_unique<OcclusionBuffer::Row[]>(BLOCK_ROWS));
    return blocks[block].get() + used;
}

void OccluderShapes::start(const OcclusionBuffer& view) {
    // Resizing shapes or replacing states below would pull them from under a helper still at work.
    settle();
    count = boxes.size();
    buffer = &view;
    runRead = SIZE_MAX;
    ownStore.reset();
    if (threads.empty()) return;
    if (shapes.size() < count) shapes.resize(count);
    // Rounded up: 17 boxes make 3 runs, the last of one box.
    const size_t runs = (count + RUN - 1) / RUN;
    if (stateRoom < runs) {
        stateRoom = runs + runs / 2;
        states = std::make_unique<std::atomic<unsigned char>[]>(stateRoom);
    }
    for (size_t r = 0; r < runs; ++r) states[r].store(FREE, std::memory_order_relaxed);
    next.store(0, std::memory_order_relaxed);
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Every helper counts down once per round, even if it finds no run left, so settle also
        // waits for those yet to wake.
        busy.store(static_cast<int>(threads.size()), std::memory_order_relaxed);
        ++round;
    }
    wake.notify_all();
}

void OccluderShapes::run(size_t helper) {
    unsigned seen = 0;
    for (;;) {
        {
            std::unique_lock<std::mutex> lock(mutex);
            wake.wait(lock, [&] { return stopping || round != seen; });
            if (stopping) return;
            seen = round;
        }
        RowStore& store = stores[helper];
        store.reset();
        for (;;) {
            const size_t r = next.fetch_add(1, std::memory_order_relaxed);
            if (r * RUN >= count) break;
            unsigned char expected = FREE;
            // The caller got to this run first in get.
            if (!states[r].compare_exchange_strong(expected, TAKEN, std::memory_order_relaxed)) continue;
            shapeRun(r, shapes.data() + r * RUN, store);
            // Pairs with the acquire in get: whoever reads SHAPED also sees the shapes and rows
            // written before it.
            states[r].store(SHAPED, std::memory_order_release);
        }
        busy.fetch_sub(1, std::memory_order_release);
    }
}

void OccluderShapes::shapeRun(size_t r, OcclusionBuffer::Shape* into, RowStore& store) {
    const size_t end = std::min(count, (r + 1) * RUN);
    const size_t rows = static_cast<size_t>(buffer->shapeRows());
    for (size_t i = r * RUN; i < end; ++i, ++into) {
        const Box& b = boxes[i];
        buffer->shapeOf(b.x0, b.y0, b.z0, b.x1, b.y1, b.z1, *into, store.room(rows));
        if (into->ready) store.keep(static_cast<size_t>(into->rowCount));
    }
}

const OcclusionBuffer::Shape& OccluderShapes::get(size_t i) {
    const size_t r = i / RUN;
    if (r != runRead) {
        runRead = r;
        runShapes = nullptr;
        if (!threads.empty()) {
            // A failed exchange puts the state it found here, so a run already SHAPED skips the
            // wait.
            unsigned char state = FREE;
            // Taken here when no helper has it, so none shapes it too.
            if (!states[r].compare_exchange_strong(state, TAKEN, std::memory_order_acquire)) {
                for (int tries = 0; state == TAKEN && tries < PATIENCE; ++tries) {
                    spinPause();
                    state = states[r].load(std::memory_order_acquire);
                }
                if (state == SHAPED) runShapes = shapes.data() + r * RUN;
            }
        }
        // Shaped here (its helper running late, or none had it): the same
        // shapes either way.
        if (runShapes == nullptr) {
            // Uses the caller's own array and rows, so a helper still writing the same run is not
            // disturbed.
            shapeRun(r, own, ownStore);
            runShapes = own;
        }
    }
    return runShapes[i - r * RUN];
}

void OccluderShapes::settle() {
    if (threads.empty()) return;
    // Helpers then finish only the run in hand.
    close();
    while (busy.load(std::memory_order_acquire) != 0) std::this_thread::yield();
}
