/*
 * Checks how chests and signs are to be drawn: which renderer a tile entity gets, whether it is
 * near enough, and which angles, offsets, textures and text follow from its state. Nothing is put
 * on screen; the tests set up a chest or a sign, ask the renderers' static functions for the
 * result and compare plain values. The fixture makes a new dispatcher for each test; its prepare
 * stores the interpolated camera position in the fields that the range check measures from.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "client/renderer/support/ChunkWorld.h"
#include "client/renderer/tileentity/ChestRenderer.h"
#include "client/renderer/tileentity/SignRenderer.h"
#include "client/renderer/tileentity/TileEntityRenderDispatcher.h"
#include "world/entity/Entity.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/ChestTileEntity.h"
#include "world/tile/entity/SignTileEntity.h"

namespace {

// Pi is rounded as the renderer rounds it: half of 3.1416 is about 3.7e-6 off the true value, more
// than the 1e-6 the lid test allows.
constexpr float PI_2 = 3.1416f / 2.0f;

// Chests and signs over the flat test world, with a dispatcher of their own.
class TileEntityRenderersTest : public levelrender::ChunkWorldTest {
protected:
    void SetUp() override {
        ChunkWorldTest::SetUp();
        dispatcher = std::make_unique<TileEntityRenderDispatcher>();
    }
    // Places the tile and makes the chest entity separately. The caller owns the entity and must
    // drop it before the level goes.
    std::unique_ptr<ChestTileEntity> chestAt(int x, int y, int z, int facing) {
        level->setTileNoUpdate(x, y, z, Tile::chest->id);
        auto chest = std::make_unique<ChestTileEntity>();
        chest->setLevelAndPos(level.get(), x, y, z);
        chest->setData(facing);
        return chest;
    }
    std::unique_ptr<TileEntityRenderDispatcher> dispatcher;
};

TEST_F(TileEntityRenderersTest, RenderersAreFoundByTheIdsTileEntitiesCarry) {
    auto* chest = dynamic_cast<ChestRenderer*>(dispatcher->getRenderer(TileEntityRenderer::CHEST));
    auto* sign = dynamic_cast<SignRenderer*>(dispatcher->getRenderer(TileEntityRenderer::SIGN));
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(chest->dispatcher, dispatcher.get());
    EXPECT_EQ(sign->dispatcher, dispatcher.get());
    EXPECT_EQ(dispatcher->getRenderer(0), nullptr) << "furnaces and reactors are drawn by the tile renderer";
    EXPECT_EQ(dispatcher->getRenderer(7), nullptr);
    // The cast names the overload that takes a tile entity; a null one yields no renderer and must
    // not be read for its id.
    EXPECT_EQ(dispatcher->getRenderer(static_cast<const TileEntity*>(nullptr)), nullptr);

    SignTileEntity signEntity;
    ChestTileEntity chestEntity;
    EXPECT_EQ(dispatcher->getRenderer(&signEntity), sign);
    EXPECT_EQ(dispatcher->getRenderer(&chestEntity), chest);
}

TEST_F(TileEntityRenderersTest, TileEntitiesSixtyFourBlocksAwayOrMoreAreNotDrawn) {
    auto chest = chestAt(0, 20, 0, 3); // centre at (0.5, 20.5, 0.5)
    struct Case {
        const char* name;
        float dz;
        bool drawn;
    } cases[] = {
        {"at the chest", 0.0f, true},
        {"63.9 blocks", 63.9f, true},
        {"exactly 64 blocks", 64.0f, false},
        {"100 blocks", 100.0f, false},
    };
    for (const Case& c : cases) {
        // The position is written straight into the fields, without prepare. Distance runs to the
        // centre of the block, and the numbers of the 64 case are exact in a float, so it hits the
        // limit itself, which is already out of range.
        dispatcher->xPlayer = 0.5f, dispatcher->yPlayer = 20.5f, dispatcher->zPlayer = 0.5f + c.dz;
        EXPECT_EQ(dispatcher->inRange(chest.get()), c.drawn) << c.name;
    }
}

TEST_F(TileEntityRenderersTest, PrepareInterpolatesTheCameraAndTakesTheNewLevel) {
    Entity camera(level.get());
    camera.lastTickX = 10.0f, camera.lastTickY = 20.0f, camera.lastTickZ = 30.0f;
    camera.x = 12.0f, camera.y = 24.0f, camera.z = 26.0f;
    camera.prevYaw = 90.0f, camera.yaw = 100.0f;
    camera.prevPitch = -10.0f, camera.pitch = 10.0f;
    // A partial tick of 0.25 takes a quarter of each step: x is 10 + 0.25 * 2 = 10.5, z is 30 -
    // 0.25 * 4 = 29 and the pitch is -10 + 0.25 * 20 = -5.
    dispatcher->prepare(level.get(), nullptr, nullptr, &camera, 0.25f);
    EXPECT_EQ(dispatcher->level, level.get());
    EXPECT_EQ(dispatcher->cameraEntity, &camera);
    EXPECT_FLOAT_EQ(dispatcher->xPlayer, 10.5f);
    EXPECT_FLOAT_EQ(dispatcher->yPlayer, 21.0f);
    EXPECT_FLOAT_EQ(dispatcher->zPlayer, 29.0f);
    EXPECT_FLOAT_EQ(dispatcher->playerRotY, 92.5f);
    EXPECT_FLOAT_EQ(dispatcher->playerRotX, -5.0f);
    // Measured from the interpolated camera: 3 along x, 4 up and 0 along z give 25, with no root
    // taken.
    EXPECT_FLOAT_EQ(dispatcher->distanceToSqr(13.5f, 25.0f, 29.0f), 9.0f + 16.0f);
    EXPECT_FALSE(dispatcher->fancy()) << "without a game (a chest held before any level) fancy graphics are off";

    dispatcher->prepare(nullptr, nullptr, nullptr, nullptr, 0.5f);
    EXPECT_EQ(dispatcher->level, nullptr) << "leaving the level is taken too";
    EXPECT_FLOAT_EQ(dispatcher->xPlayer, 10.5f) << "without a camera the last position stays";
}

TEST_F(TileEntityRenderersTest, TheLidSwingsOpenFastAndSlowsTowardsARightAngle) {
    struct Case {
        const char* name;
        float openness;
        float radians;
    } cases[] = {
        {"closed", 0.0f, 0.0f},
        {"half open", 0.5f, -(1.0f - 0.125f) * PI_2},
        {"open", 1.0f, -PI_2},
    };
    // The lid turns by 1 - (1 - openness)^3 of a right angle, negated: at 0.5 the cube is 0.125,
    // and 0.875 of 90 degrees is 78.75.
    for (const Case& c : cases) EXPECT_NEAR(ChestRenderer::lidRotation(c.openness), c.radians, 1e-6f) << c.name;
    EXPECT_NEAR(ChestRenderer::lidRotation(0.5f) * 180.0f / 3.1416f, -78.75f, 1e-3f);

    auto chest = chestAt(2, 20, 2, 3);
    chest->oOpenness = 0.0f;
    chest->openness = 1.0f;
    // Openness is interpolated first and eased afterwards. Easing both ends and mixing the angles
    // would give -45 degrees in place of -78.75.
    EXPECT_NEAR(ChestRenderer::pose(*chest, 0.5f).lidXRot, ChestRenderer::lidRotation(0.5f), 1e-6f)
        << "openness is interpolated by the partial tick";
}

TEST_F(TileEntityRenderersTest, AChestIsTurnedByItsFacing) {
    struct Case {
        const char* name;
        int facing;
        float degrees;
    } cases[] = {
        {"facing 2", 2, 180.0f}, {"facing 3", 3, 0.0f},  {"facing 4", 4, 90.0f},
        {"facing 5", 5, -90.0f}, {"facing 0", 0, 0.0f},  {"facing 9", 9, 0.0f},
    };
    for (const Case& c : cases) {
        // Facings outside 2 to 5 fall back to 0 degrees, the same as facing 3.
        EXPECT_EQ(ChestRenderer::facingAngle(c.facing), c.degrees) << c.name;
        auto chest = chestAt(4, 20, 4, c.facing);
        const ChestRenderer::Pose p = ChestRenderer::pose(*chest, 1.0f);
        EXPECT_TRUE(p.placed) << c.name;
        EXPECT_EQ(p.yRotDegrees, c.degrees) << c.name;
    }
}

TEST_F(TileEntityRenderersTest, AChestWithoutALevelIsDrawnUnturnedAsASingleChest) {
    ChestTileEntity held;
    // Facing 4 would turn a placed chest by 90 degrees; without a level the data has no effect on
    // the pose.
    held.setData(4);
    const ChestRenderer::Pose p = ChestRenderer::pose(held, 1.0f);
    EXPECT_TRUE(p.drawn);
    EXPECT_FALSE(p.placed);
    EXPECT_EQ(p.yRotDegrees, 0.0f);
    EXPECT_FALSE(p.large);
    EXPECT_STREQ(p.texture, "item/chest/normal.png");
}

TEST_F(TileEntityRenderersTest, JoinedChestsDrawOneLongChestFromTheMaster) {
    struct Case {
        const char* name;
        int facing;
        int partnerDx;
        float offsetX;
    } cases[] = {
        {"partner east, facing 3", 3, 1, 0.5f},
        {"partner west, facing 3", 3, -1, -0.5f},
        {"partner east, facing 2 mirrors", 2, 1, -0.5f},
        {"partner east, facing 5 mirrors", 5, 1, -0.5f},
    };
    for (const Case& c : cases) {
        auto master = chestAt(10, 20, 10, c.facing);
        auto other = chestAt(10 + c.partnerDx, 20, 10, c.facing);
        // Both halves are told of the pairing, and the flag marks the master. Its offset of half a
        // block moves the long chest to the middle of the pair; for the same partner to the east
        // the sign is plus with facing 3 and minus with facings 2 and 5.
        master->pairWith(other.get(), true);
        other->pairWith(master.get(), false);

        const ChestRenderer::Pose m = ChestRenderer::pose(*master, 1.0f);
        EXPECT_TRUE(m.drawn) << c.name;
        EXPECT_TRUE(m.large) << c.name;
        EXPECT_STREQ(m.texture, "item/chest/double_normal.png") << c.name;
        EXPECT_EQ(m.offsetX, c.offsetX) << c.name;
        EXPECT_FALSE(ChestRenderer::pose(*other, 1.0f).drawn) << c.name << ": the other half draws nothing";

        // Called on one half only, yet the link has to go on both, or the other would still count
        // as the half that is not drawn.
        master->unpair();
        const ChestRenderer::Pose alone = ChestRenderer::pose(*other, 1.0f);
        EXPECT_TRUE(alone.drawn) << c.name << ": a chest that lost its partner draws itself";
        EXPECT_FALSE(alone.large) << c.name;
        EXPECT_EQ(alone.offsetX, 0.0f) << c.name;
    }
}

TEST_F(TileEntityRenderersTest, SignsTurnByTheirDataAndOnlyStandingSignsShowThePost) {
    struct Case {
        const char* name;
        bool standing;
        int data;
        float degrees;
    } cases[] = {
        {"standing 0", true, 0, 0.0f},       {"standing 4", true, 4, -90.0f},
        {"standing 8", true, 8, -180.0f},    {"standing 15", true, 15, -337.5f},
        {"wall 2", false, 2, -180.0f},       {"wall 3", false, 3, 0.0f},
        {"wall 4", false, 4, -90.0f},        {"wall 5", false, 5, 90.0f},
        {"wall 9 is not turned", false, 9, 0.0f},
    };
    for (const Case& c : cases) {
        // A standing sign turns by -22.5 degrees per step of data, so 15 gives -337.5. A wall sign
        // takes its data as a facing instead: 2 gives -180, where a standing sign would give -45.
        const SignRenderer::Pose p = SignRenderer::pose(c.standing, c.data);
        EXPECT_FLOAT_EQ(p.yRotDegrees, c.degrees) << c.name;
        EXPECT_EQ(p.standing, c.standing) << c.name;
    }
}

TEST_F(TileEntityRenderersTest, OnlyTheStandingSignTileStandsOnAPost) {
    EXPECT_TRUE(SignRenderer::isStanding(Tile::sign));
    EXPECT_FALSE(SignRenderer::isStanding(Tile::wallSign));
    EXPECT_FALSE(SignRenderer::isStanding(nullptr)) << "a sign with no level has no tile";
    // The pointer is shared by all users of the tile registry, so it is put back right after the
    // check; EXPECT does not return early, so a failure still gets to the restoring line.
    Tile* const standing = Tile::sign;
    Tile::sign = nullptr; // a registry not yet filled must not make every unknown tile a standing sign
    EXPECT_FALSE(SignRenderer::isStanding(nullptr));
    Tile::sign = standing;
}

TEST_F(TileEntityRenderersTest, SignLinesAreTenUnitsApartInBlackWithTheEditedLineMarked) {
    SignTileEntity sign;
    sign.lines[0] = "Home";
    sign.lines[1] = "";
    sign.lines[2] = "of";
    sign.lines[3] = "Ann";
    const float ys[] = {-20.0f, -10.0f, 0.0f, 10.0f};
    for (int i = 0; i < SignTileEntity::NUM_LINES; i++) {
        EXPECT_EQ(SignRenderer::lineY(i), ys[i]) << i;
        EXPECT_EQ(SignRenderer::lineText(sign, i), sign.lines[i]) << i << ": in the world no line is marked";
    }
    sign.selectedLine = 1;
    EXPECT_EQ(SignRenderer::lineText(sign, 1), "> " + std::string() + " <");
    sign.selectedLine = 2;
    EXPECT_EQ(SignRenderer::lineText(sign, 2), "> of <");
    EXPECT_EQ(SignRenderer::lineText(sign, 1), "");
    // Indices outside 0 to 3 must be turned away before the lines are read.
    EXPECT_EQ(SignRenderer::lineText(sign, 4), "") << "past the last line";
    EXPECT_EQ(SignRenderer::lineText(sign, -1), "");
    // Opaque black: full alpha in the top byte and zero in the three colour bytes.
    EXPECT_EQ(static_cast<unsigned>(SignRenderer::TEXT_COLOUR), 0xFF000000u);
}

} // namespace
