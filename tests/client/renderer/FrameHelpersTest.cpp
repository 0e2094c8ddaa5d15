/*
 * Checks small calculations behind a frame: the crack stage of a block being broken, the movement
 * of the held item, and the ids and tiles chosen for drawing. The first tests call static
 * functions with plain numbers; the last two need a world, for its tiles and its player.
 */
#include <gtest/gtest.h>

#include <string>

#include "client/renderer/BlockHighlight.h"
#include "client/renderer/ItemInHandRenderer.h"
#include "client/support/ModeWorld.h"
#include "world/tile/Tile.h"

namespace {

// The stage is the progress times ten, rounded down, so 0.35 gives 3. Full progress gives 10, not
// 9.
TEST(FrameHelpersTest, CrackStageByProgress) {
    const struct {
        float progress;
        int stage;
    } cases[] = {{0.0f, 0}, {0.09f, 0}, {0.1f, 1}, {0.35f, 3}, {0.9f, 9}, {0.99f, 9}, {1.0f, 10}};
    for (const auto& c : cases) EXPECT_EQ(BlockHighlight::crackStage(c.progress), c.stage) << c.progress;
}

TEST(FrameHelpersTest, HeldItemRisesByAtMostFourTenthsATick) {
    float h = 0.0f;
    const float expected[] = {0.4f, 0.8f, 1.0f, 1.0f};
    for (float e : expected) {
        h = ItemInHandRenderer::stepHeight(h);
        EXPECT_NEAR(h, e, 1e-6f);
    }
    // The limit holds on the way down too: from 2.0 the height goes towards 1 by only 0.4.
    EXPECT_NEAR(ItemInHandRenderer::stepHeight(2.0f), 1.6f, 1e-6f);
}

TEST(FrameHelpersTest, BowPullAndEatingBob) {
    // Drawn for 20 ticks: fully pulled, and it stays so.
    EXPECT_FLOAT_EQ(ItemInHandRenderer::bowPull(72000, 72000 - 21, 0.0f), 1.0f);
    EXPECT_FLOAT_EQ(ItemInHandRenderer::bowPull(72000, 72000 - 61, 0.0f), 1.0f);
    // Ten ticks: p = 0.5, (0.25 + 1) / 3.
    EXPECT_NEAR(ItemInHandRenderer::bowPull(72000, 72000 - 11, 0.0f), 1.25f / 3.0f, 1e-5f);
    // Food of 32 ticks: no bob while q <= 0.2 (the first 6.4 ticks).
    EXPECT_FLOAT_EQ(ItemInHandRenderer::eatBob(32, 31, 0.0f), 0.0f);
    // With 26 ticks left the function counts 27, so q = 1 - 27/32 = 0.156, still under the limit.
    EXPECT_FLOAT_EQ(ItemInHandRenderer::eatBob(32, 26, 0.0f), 0.0f);
    // With 19 left it counts 20, so q = 0.375 and the bob has begun. The cosine is taken near 5
    // pi, where it is -1, which gives the full 0.1.
    const float t = 20.0f;
    EXPECT_NEAR(ItemInHandRenderer::eatBob(32, 19, 0.0f), std::fabs(std::cos(t * 0.25f * 3.1416f) * 0.1f), 1e-6f);
}

class FrameHighlightWorldTest : public ModeWorldTest {};

TEST_F(FrameHighlightWorldTest, AirUnderTheHitIsDrawnAsRock) {
    const HitResult air(8, GROUND + 5, 8, 1, Vec3(8, GROUND + 5, 8));
    EXPECT_EQ(BlockHighlight::tileOf(level.get(), air), Tile::rock);
    put(8, GROUND, 8, Tile::chest->id);
    const HitResult chest(8, GROUND, 8, 1, Vec3(8, GROUND, 8));
    EXPECT_EQ(BlockHighlight::tileOf(level.get(), chest), Tile::chest);
}

TEST_F(FrameHighlightWorldTest, FrameIdsOfStacks) {
    const ItemInstance rock(Tile::rock, 1, 0);
    // Without a mob the id stays as it is; with one, the mob's type is put into the bits from 16
    // up.
    EXPECT_EQ(ItemInHandRenderer::frameId(nullptr, &rock), rock.getId());
    // The mob's kind joins the id when drawn for a mob.
    EXPECT_EQ(ItemInHandRenderer::frameId(player.get(), &rock), rock.getId() | (player->getEntityTypeId() << 16));
}

} // namespace
