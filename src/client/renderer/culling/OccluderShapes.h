#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "client/renderer/culling/OcclusionBuffer.h"

// The occluder boxes of one occlusion picture, shaped ahead on threads of
// their own (OcclusionBuffer::shapeOf: the projection, outline and rows,
// which depend on the view alone) while the caller draws them in order
// (OcclusionBuffer::drawShape), which depends on the boxes before. A box no
// helper has shaped yet when the caller comes to it is shaped by the caller,
// so a helper the system runs late never holds it up for long. The picture
// comes out as if each box were added in turn; the helpers shape boxes of
// sections the caller finds hidden too, for nothing. GL-free.
class OccluderShapes {
public:
    struct Box {
        float x0, y0, z0, x1, y1, z1;
    };

    // Starts that many helper threads (none: the caller shapes every box).
    explicit OccluderShapes(int helpers);
    ~OccluderShapes();
    OccluderShapes(const OccluderShapes&) = delete;
    OccluderShapes& operator=(const OccluderShapes&) = delete;

    int helperCount() const { return static_cast<int>(threads.size()); }
    // The boxes the next start shapes, in the order they will be drawn;
    // filled by the caller once no helper shapes any (settle).
    std::vector<Box>& pending() { return boxes; }
    // Has the helpers shape the pending boxes for buffer's view, which must
    // not change until settle.
    void start(const OcclusionBuffer& buffer);
    // The shape of pending box i; boxes are asked for in order, each once.
    // Valid until the next call.
    const OcclusionBuffer::Shape& get(size_t i);
    // No helper takes another pending box (without waiting for those being
    // shaped).
    void close() { next.store(count, std::memory_order_relaxed); }
    // Waits until no helper shapes a box: the buffer's view and the pending
    // boxes may then change.
    void settle();

private:
    enum : unsigned char { FREE = 0, TAKEN = 1, SHAPED = 2 };
    // Boxes are taken a run of this many at a time: fewer turns at the
    // shared counters, and helpers writing shapes far from the caller's.
    static constexpr size_t RUN = 8;
    // Rows of the shapes, kept in blocks that never move, so a helper may
    // add rows while the caller reads those of shapes done.
    struct RowStore {
        static constexpr size_t BLOCK_ROWS = 8192;
        std::vector<std::unique_ptr<OcclusionBuffer::Row[]>> blocks;
        size_t block = 0, used = 0;
        // Room for rows rows, in one block.
        OcclusionBuffer::Row* room(size_t rows);
        void keep(size_t rows) { used += rows; }
        void reset() { block = 0, used = 0; }
    };

    void run(size_t helper);
    // Shapes the boxes of run r into shapes (from the shape of its first
    // box on) with rows from store.
    void shapeRun(size_t r, OcclusionBuffer::Shape* into, RowStore& store);

    std::vector<std::thread> threads;
    std::vector<RowStore> stores; // one per helper
    std::vector<Box> boxes;
    std::vector<OcclusionBuffer::Shape> shapes;
    std::unique_ptr<std::atomic<unsigned char>[]> states; // by run
    size_t stateRoom = 0;
    size_t count = 0;
    const OcclusionBuffer* buffer = nullptr;
    std::atomic<size_t> next{0};
    std::atomic<int> busy{0};
    std::mutex mutex;
    std::condition_variable wake;
    unsigned round = 0;
    bool stopping = false;
    // The run the caller reads: a helper's shapes, or its own when no
    // helper had them ready.
    size_t runRead = SIZE_MAX;
    const OcclusionBuffer::Shape* runShapes = nullptr;
    OcclusionBuffer::Shape own[RUN];
    RowStore ownStore;
};
