#include <gtest/gtest.h>

#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/renderer/entity/FallingTileRenderer.h"
#include "client/renderer/entity/TntRenderer.h"
#include "client/renderer/support/ChunkWorld.h"
#include "world/tile/Tile.h"

namespace {

// The object renderers over the game's tiles.
class ObjectRenderersTest : public levelrender::ChunkWorldTest {};

TEST_F(ObjectRenderersTest, TntSwellsOverItsLastTenTicksFastestAtTheEnd) {
    struct Case {
        const char* name;
        int fuse;
        float a;
        float scale;
    } cases[] = {
        {"just lit", 80, 0.0f, 1.0f},
        {"ten ticks left", 9, 0.0f, 1.0f},
        {"five ticks left", 4, 0.0f, 1.0f + 0.0625f * 0.3f},
        {"one tick left", 0, 0.0f, 1.0f + 0.6561f * 0.3f},
        {"exploding now", 0, 1.0f, 1.3f},
        {"past its fuse", -5, 0.5f, 1.3f},
    };
    for (const Case& c : cases) EXPECT_NEAR(TntRenderer::scale(c.fuse, c.a), c.scale, 1e-5f) << c.name;

    float previous = 1.0f;
    for (int fuse = 9; fuse >= 0; --fuse) {
        const float grown = TntRenderer::scale(fuse, 0.5f) - previous;
        EXPECT_GT(grown, 0.0f) << "fuse " << fuse;
        previous = TntRenderer::scale(fuse, 0.5f);
    }
}

TEST_F(ObjectRenderersTest, TntFadesInAndAlternatesItsLookEveryFiveTicks) {
    EXPECT_NEAR(TntRenderer::alpha(80, 1.0f), 0.2f * 0.8f, 1e-6f);
    EXPECT_NEAR(TntRenderer::alpha(0, 1.0f), 0.8f, 1e-6f);
    struct Case {
        int fuse;
        bool textured;
    } cases[] = {{80, false}, {79, true}, {75, true}, {74, false}, {70, false}, {9, true}, {5, true}, {4, false}, {0, false}};
    for (const Case& c : cases) EXPECT_EQ(TntRenderer::textured(c.fuse), c.textured) << "fuse " << c.fuse;
}

TEST_F(ObjectRenderersTest, AFallingTileIsDrawnOnlyWhenItsIdNamesATile) {
    EXPECT_EQ(FallingTileRenderer::tileFor(Tile::sand->id), Tile::sand);
    EXPECT_EQ(FallingTileRenderer::tileFor(Tile::gravel->id), Tile::gravel);
    const int unknown[] = {0, -1, 255, 256, 100000};
    for (int id : unknown) {
        if (id == 255 && Tile::tiles[255] != nullptr) continue;
        EXPECT_EQ(FallingTileRenderer::tileFor(id), nullptr) << id;
    }
}

TEST_F(ObjectRenderersTest, TheDispatcherHoldsTheTntAndFallingTileRenderers) {
    EntityRenderDispatcher* dispatcher = EntityRenderDispatcher::getInstance();
    EXPECT_NE(dynamic_cast<TntRenderer*>(dispatcher->getRenderer(2)), nullptr);
    EXPECT_NE(dynamic_cast<FallingTileRenderer*>(dispatcher->getRenderer(20)), nullptr);
    EntityRenderDispatcher::destroy();
}

} // namespace
