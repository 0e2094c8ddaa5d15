/*
 * Checks walls, webs, carpets, the workbench and glass through the shared Tile objects. Shapes are
 * worked out from the neighbours or the data and then stored in the tile's own bounds, so a test
 * calls updateShape and reads the bounds straight after. Drawn shape and collision box are
 * separate results and differ for both walls and carpets. Questions about a face are asked with
 * the position of the cell next to the tile, not that of the tile itself.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "world/entity/Entity.h"
#include "world/support/BuiltWorld.h"
#include "world/tile/TransparentTile.h"
#include "world/tile/WallTile.h"
#include "world/tile/WoolCarpetTile.h"

using namespace testworld;

namespace {

constexpr int X = 10, Y = 3, Z = 10;

class WallWebCarpetTileTest : public BuiltWorldTest {};

// A neighbour given as an offset from the wall. The tile is held as a pointer to the static
// pointer, which is followed when the row is built into the world.
struct Side {
    int dx, dz;
    Tile** tile;
};

} // namespace

TEST_F(WallWebCarpetTileTest, WallPostsAndSections) {
    struct Row {
        const char* name;
        std::vector<Side> around;
        // Bounds within the cell. A post covers 0.25 to 0.75, and each joined side stretches it to
        // the cell's edge. Two opposite joins alone give the lower, thinner section, 0.3125 to
        // 0.6875 wide and 0.8125 high; a third join brings the post back. Stone and gates join,
        // melons and fences do not.
        float x0, z0, x1, z1, h;
    } rows[] = {
        {"lone post", {}, 0.25f, 0.25f, 0.75f, 0.75f, 1},
        {"section along z", {{0, -1, &Tile::cobbleWall}, {0, 1, &Tile::cobbleWall}}, 0.3125f, 0,
         0.6875f, 1, 0.8125f},
        {"section along x", {{-1, 0, &Tile::rock}, {1, 0, &Tile::rock}}, 0, 0.3125f, 1, 0.6875f,
         0.8125f},
        {"three ways: a post with arms",
         {{0, -1, &Tile::cobbleWall}, {0, 1, &Tile::cobbleWall}, {1, 0, &Tile::cobbleWall}}, 0.25f,
         0, 1, 1, 1},
        {"gate east", {{1, 0, &Tile::fenceGate}}, 0.25f, 0.25f, 1, 0.75f, 1},
        {"melon west", {{-1, 0, &Tile::melon}}, 0.25f, 0.25f, 0.75f, 0.75f, 1},
        {"fence north", {{0, -1, &Tile::fence}}, 0.25f, 0.25f, 0.75f, 0.75f, 1},
    };
    for (const Row& r : rows) {
        SetUp();
        for (const Side& s : r.around) setRaw(X + s.dx, Y, Z + s.dz, *s.tile);
        setRaw(X, Y, Z, Tile::cobbleWall);
        Tile* wall = Tile::cobbleWall;
        // The bounds are shared by all cobble walls, so they must be worked out for this cell
        // before they are read.
        wall->updateShape(level.get(), X, Y, Z);
        EXPECT_FLOAT_EQ(wall->minX, r.x0) << r.name;
        EXPECT_FLOAT_EQ(wall->minZ, r.z0) << r.name;
        EXPECT_FLOAT_EQ(wall->maxX, r.x1) << r.name;
        EXPECT_FLOAT_EQ(wall->maxZ, r.z1) << r.name;
        EXPECT_FLOAT_EQ(wall->maxY, r.h) << r.name;
        AABB* box = wall->getAABB(level.get(), X, Y, Z);
        ASSERT_NE(box, nullptr);
        // The collision box is 1.5 high whatever the drawn height, so even the 0.8125 section
        // stands half a block above its cell.
        EXPECT_FLOAT_EQ(box->maxY, Y + 1.5f) << r.name;
        EXPECT_FLOAT_EQ(box->minX, X + r.x0) << r.name;
    }
}

TEST_F(WallWebCarpetTileTest, WallTakesItsBaseTile) {
    Tile base(250, Material::stone);
    base.setExplodeable(10); // resistance 30
    base.setSoundType(Tile::SOUND_METAL);
    WallTile wall(251, &base);
    // Sound and material are carried over as they are, but the resistance is not: the base has 30
    // and the wall ends at 50.
    EXPECT_FLOAT_EQ(wall.destroyTime, 10.0f);
    EXPECT_FLOAT_EQ(wall.explosionResistance, 50.0f);
    EXPECT_EQ(wall.soundType, &Tile::SOUND_METAL);
    EXPECT_EQ(wall.material, Material::stone);

    for (int face = 0; face < 6; face++) {
        EXPECT_TRUE(tiles.textures.is(Tile::cobbleWall->getTexture(face, 1), "cobblestone_mossy", 0));
        EXPECT_TRUE(tiles.textures.is(Tile::cobbleWall->getTexture(face, 0), "cobblestone", 0));
    }
    // The item keeps the data, so a mossy wall gives back a mossy one.
    EXPECT_EQ(Tile::cobbleWall->getSpawnResourcesAuxValue(1), 1);
    setRaw(X, Y, Z, Tile::cobbleWall);
    setRaw(X, Y + 1, Z, Tile::rock);
    setRaw(X, Y - 1, Z, Tile::rock);
    // The position is that of the stone above. The wall's top is drawn even under a full block,
    // while its covered bottom is skipped.
    EXPECT_TRUE(Tile::cobbleWall->shouldRenderFace(level.get(), X, Y + 1, Z, 1)) << "top always";
    EXPECT_FALSE(Tile::cobbleWall->shouldRenderFace(level.get(), X, Y - 1, Z, 0));
}

TEST_F(WallWebCarpetTileTest, WebsSlowAndDropString) {
    setRaw(X, Y, Z, Tile::web);
    EXPECT_EQ(Tile::web->getAABB(level.get(), X, Y, Z), nullptr);
    Entity e;
    e.fallDistance = 5;
    // The flag is cleared before each pass to show that every call sets it again, not just the
    // first contact.
    for (int i = 0; i < 2; i++) {
        e.stuckInWeb = false;
        Tile::web->entityInside(level.get(), X, Y, Z, &e);
        EXPECT_TRUE(e.stuckInWeb) << i;
        EXPECT_FLOAT_EQ(e.fallDistance, 0.0f);
    }
    EXPECT_EQ(Tile::web->getResource(0, nullptr), Item::string->id);
    EXPECT_EQ(Tile::web->getRenderShape(), 1);
}

TEST_F(WallWebCarpetTileTest, CarpetsLieOnAnything) {
    auto* carpet = static_cast<WoolCarpetTile*>(Tile::woolCarpet);
    struct Row {
        const char* name;
        Tile** below;
        bool survives;
    } rows[] = {
        {"stone", &Tile::rock, true},
        {"fence", &Tile::fence, true},
        {"another carpet", &Tile::woolCarpet, true},
    };
    for (const Row& r : rows) {
        SetUp();
        setRaw(X, Y - 1, Z, *r.below);
        // Asked while the carpet's cell is still empty; the carpet is put there afterwards to test
        // the other half, staying when a neighbour changes.
        EXPECT_EQ(carpet->mayPlace(level.get(), X, Y, Z), r.survives) << r.name;
        setRaw(X, Y, Z, carpet, 14);
        carpet->neighborChanged(level.get(), X, Y, Z, X, Y - 1, Z, 0);
        EXPECT_EQ(level->getTile(X, Y, Z) == carpet->id, r.survives) << r.name;
    }
    EXPECT_FALSE(carpet->mayPlace(level.get(), X + 4, Y + 4, Z)) << "over air";

    SetUp();
    setRaw(X, Y - 1, Z, Tile::rock);
    setRaw(X, Y, Z, carpet, 14);
    set(X, Y - 1, Z, nullptr);
    EXPECT_EQ(level->getTile(X, Y, Z), 0);
    // Stops here if nothing dropped, since the loop below would then pass without checking an
    // item.
    ASSERT_EQ(dropEntities(), 1);
    for (Entity* e : level->entities) {
        auto* item = dynamic_cast<ItemEntity*>(e);
        if (item != nullptr) {
            EXPECT_EQ(item->item.getId(), carpet->id);
            EXPECT_EQ(item->item.getAuxValue(), 14) << "the aux is the tile's data";
        }
    }

    setRaw(X, Y, Z, carpet, 3);
    AABB* box = carpet->getAABB(level.get(), X, Y, Z);
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->minY, (float)Y);
    // The collision box has no height, although the drawn carpet is 0.0625 (one sixteenth) high.
    EXPECT_FLOAT_EQ(box->maxY, (float)Y) << "entities stand on the floor of the cell";
    carpet->updateShape(level.get(), X, Y, Z);
    EXPECT_FLOAT_EQ(carpet->maxY, 0.0625f);
    EXPECT_TRUE(Tile::shouldTick[carpet->id]);
    // The two helpers mirror the value around 15: 0 becomes 15 and 14 becomes 1. The drop above
    // kept 14, so it does not pass through them.
    EXPECT_EQ(WoolCarpetTile::getItemAuxValueForTileData(0), 15);
    EXPECT_EQ(WoolCarpetTile::getTileDataForItemAuxValue(14), 1);
    EXPECT_TRUE(tiles.textures.is(carpet->getTexture(1, 5), "wool", 0));
}

TEST_F(WallWebCarpetTileTest, WorkbenchAndTransparentTiles) {
    TestPlayer player;
    // No workbench stands at 4,5,6: use() just passes the position on to the player, who records
    // the call.
    EXPECT_TRUE(Tile::workBench->use(level.get(), 4, 5, 6, &player));
    EXPECT_EQ(player.calls, (std::vector<std::string>{"craft 4,5,6 1"}));
    struct Tex {
        int face;
        const char* name;
        int index;
    } texs[] = {{0, "planks", 0},         {1, "crafting_table", 0}, {2, "crafting_table", 2},
                {3, "crafting_table", 2}, {4, "crafting_table", 1}, {5, "crafting_table", 1}};
    for (const Tex& t : texs) {
        EXPECT_TRUE(tiles.textures.is(Tile::workBench->getTexture(t.face), t.name, t.index)) << t.face;
    }

    auto* glass = static_cast<TransparentTile*>(Tile::glass);
    setRaw(X, Y, Z, glass);
    setRaw(X + 1, Y, Z, glass);
    // Face 5 looks towards +x, where the neighbour is glass too, so the face between them is left
    // out unless drawSameFaces is set.
    EXPECT_FALSE(glass->shouldRenderFace(level.get(), X + 1, Y, Z, 5));
    glass->drawSameFaces = true;
    EXPECT_TRUE(glass->shouldRenderFace(level.get(), X + 1, Y, Z, 5));
    // The glass tile is shared with other tests, so the flag has to be put back.
    glass->drawSameFaces = false;
    EXPECT_TRUE(glass->shouldRenderFace(level.get(), X - 1, Y, Z, 4)) << "air beside";
    EXPECT_FALSE(Tile::solid[glass->id]);
}
