#include <gtest/gtest.h>

#include <string>

#include "client/renderer/entity/EntityTileRenderer.h"
#include "client/renderer/tileentity/ChestRenderer.h"
#include "client/renderer/tileentity/TileEntityRenderDispatcher.h"
#include "client/renderer/tileentity/TileEntityRenderer.h"

namespace {

// The chest held in a hand is a chest of no level: found by the chest
// renderer's id and drawn single, unturned, closed and unlit, whatever
// the frame before did.
TEST(EntityTileRendererTest, TheHeldChestIsASingleClosedChestOfNoLevel) {
    const ChestTileEntity& chest = EntityTileRenderer::instance.chest;
    EXPECT_EQ(chest.level, nullptr);
    EXPECT_EQ(chest.rendererId, TileEntityRenderer::CHEST);
    TileEntityRenderDispatcher dispatcher;
    EXPECT_NE(dynamic_cast<ChestRenderer*>(dispatcher.getRenderer(&chest)), nullptr);

    for (float a : {0.0f, 0.5f, 1.0f}) {
        const ChestRenderer::Pose pose = ChestRenderer::pose(chest, a);
        EXPECT_TRUE(pose.drawn) << a;
        EXPECT_FALSE(pose.placed) << "no lighting call, no facing";
        EXPECT_FALSE(pose.large);
        EXPECT_EQ(pose.yRotDegrees, 0.0f);
        EXPECT_EQ(pose.lidXRot, 0.0f) << "closed";
        EXPECT_EQ(std::string(pose.texture), "item/chest/normal.png");
    }
}

} // namespace
