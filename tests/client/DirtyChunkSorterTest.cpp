#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "client/renderer/DirtyChunkSorter.h"
#include "client/renderer/RenderChunk.h"
#include "world/entity/Entity.h"

namespace {

class DirtyChunkSorterTest : public ::testing::Test {
protected:
    DirtyChunkSorterTest() {
        camera.setPos(0, 64, 0);
        // id, visible, centre
        add(1, true, 8, 64, 0);     // distance 64
        add(2, false, 40, 64, 0);   // 1600
        add(3, true, 0, 64, 32);    // 1024
        add(4, false, 8, 64, 0);    // 64
        add(5, true, 0, 72, 0);     // 64, same as 1
        add(6, false, 0, 0, 0);     // 4096
        add(7, true, 0, 64, 0);     // 0
    }

    // A chunk centred on (x, y, z): its origin lies 8 blocks below on each axis.
    void add(int id, bool visible, int x, int y, int z) {
        chunks.emplace_back(nullptr, x - 8, y - 8, z - 8, 16, 0);
        chunks.back().id = id;
        chunks.back().visible = visible;
    }

    Entity camera;
    std::vector<RenderChunk> chunks;
};

TEST_F(DirtyChunkSorterTest, InvisibleFirstThenFarToNear) {
    std::vector<const RenderChunk*> order;
    for (const RenderChunk& c : chunks) order.push_back(&c);
    std::sort(order.begin(), order.end(), DirtyChunkSorter(&camera));
    std::vector<int> ids;
    for (const RenderChunk* c : order) ids.push_back(c->id);
    // Invisible: 6, 2, 4. Visible: 3, then 5 and 1 at equal distance (higher id
    // first), then 7. The renderer rebuilds from the back: nearest visible.
    EXPECT_EQ(ids, (std::vector<int>{6, 2, 4, 3, 5, 1, 7}));
}

TEST_F(DirtyChunkSorterTest, IsAStrictWeakOrdering) {
    const DirtyChunkSorter before(&camera);
    for (const RenderChunk& a : chunks) {
        EXPECT_FALSE(before(&a, &a)) << a.id;
        for (const RenderChunk& b : chunks) {
            EXPECT_FALSE(before(&a, &b) && before(&b, &a)) << a.id << " " << b.id;
            for (const RenderChunk& c : chunks) {
                if (before(&a, &b) && before(&b, &c)) {
                    EXPECT_TRUE(before(&a, &c)) << a.id << b.id << c.id;
                }
            }
        }
    }
}

}  // namespace
