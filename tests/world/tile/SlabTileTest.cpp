/*
 * Checks the stone slab in its half and double forms: the data chosen on placement, its shape and
 * support, the faces it hides, its drops and its textures. In a half slab's data the low three
 * bits are the type and 8 marks the upper half; the double slab keeps the type but ignores the 8
 * for its shape. Shape tests first write a slab into the level with setRaw(), because the tile
 * object reads its data from there, whereas placement, drop and texture tests pass the data in
 * directly.
 */
#include <string>

#include <gtest/gtest.h>

#include "world/support/BuiltWorld.h"
#include "world/tile/SlabTile.h"
#include "world/tile/StoneSlabTile.h"

using namespace testworld;

namespace {

constexpr int X = 10, Y = 2, Z = 10;

class SlabTileTest : public BuiltWorldTest {
protected:
    // The cast is unchecked, so Tile::stoneSlabHalf has to point to a real StoneSlabTile; the same
    // holds for full().
    StoneSlabTile* half() { return static_cast<StoneSlabTile*>(Tile::stoneSlabHalf); }
    StoneSlabTile* full() { return static_cast<StoneSlabTile*>(Tile::stoneSlab); }
};

} // namespace

TEST_F(SlabTileTest, PlacementHalf) {
    struct Row {
        int face;
        // Height of the click within the cell, which matters on side faces only. Above 0.5 gives
        // the upper half, so 0.51 adds 8, while exactly 0.5 stays lower. Face 0 adds 8 even at
        // height 0, and face 1 keeps the item value even at 0.9.
        float hitY;
        int itemValue;
        int expected;
    } rows[] = {
        {0, 0.0f, 3, 3 | 8}, {0, 0.2f, 0, 8},     {1, 0.9f, 3, 3}, {1, 0.0f, 8, 8},
        {2, 0.75f, 1, 1 | 8}, {5, 0.51f, 0, 8},   {3, 0.5f, 4, 4}, {4, 0.1f, 6, 6},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(half()->getPlacementDataValue(level.get(), X, Y, Z, r.face, 0.5f, r.hitY, 0.5f,
                                                nullptr, r.itemValue),
                  r.expected)
            << "face " << r.face << " hitY " << r.hitY;
        EXPECT_EQ(full()->getPlacementDataValue(level.get(), X, Y, Z, r.face, 0.5f, r.hitY, 0.5f,
                                                nullptr, r.itemValue),
                  r.itemValue)
            << "a double slab takes the item value";
    }
}

TEST_F(SlabTileTest, ShapesAndSupport) {
    setRaw(X, Y, Z, half(), 8 | 2);
    // updateShape() stores the bounds in the tile object, which serves all slabs of this kind, so
    // they describe the last cell asked about and must be refreshed before being read.
    half()->updateShape(level.get(), X, Y, Z);
    EXPECT_FLOAT_EQ(half()->minY, 0.5f);
    EXPECT_FLOAT_EQ(half()->maxY, 1.0f);
    EXPECT_FALSE(SlabTile::isBottomSlab(level.get(), X, Y, Z));
    EXPECT_TRUE(level->isTopSolidBlocking(X, Y, Z)) << "an upper slab carries things";

    setRaw(X, Y, Z, half(), 2);
    std::vector<AABB> out;
    // Large enough to take in the whole cell, so the slab's box cannot be missed for lying outside
    // it.
    AABB all(0, 0, 0, 64, 64, 64);
    half()->addAABBs(level.get(), X, Y, Z, &all, out);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_FLOAT_EQ(out[0].maxY, Y + 0.5f);
    EXPECT_TRUE(SlabTile::isBottomSlab(level.get(), X, Y, Z));
    EXPECT_FALSE(level->isTopSolidBlocking(X, Y, Z));

    setRaw(X, Y, Z, full(), 8);
    full()->updateShape(level.get(), X, Y, Z);
    EXPECT_FLOAT_EQ(full()->minY, 0.0f);
    EXPECT_FLOAT_EQ(full()->maxY, 1.0f) << "a double slab ignores the upper bit";
    EXPECT_TRUE(Tile::solid[full()->id]);
    EXPECT_FALSE(Tile::solid[half()->id]);
    EXPECT_EQ(Tile::lightBlock[half()->id], 0) << "init() replaces the constructor's 255";
}

TEST_F(SlabTileTest, FaceCulling) {
    // The slab under test at (X, Y, Z); the neighbour across the face.
    struct Row {
        const char* name;
        int data;
        int face;
        // Address of the static pointer, dereferenced after the row's SetUp(), so the row uses the
        // tile registered at that moment.
        Tile** neighbour;
        // Beside another half slab the upper bit decides, not the type: 8 next to 8 | 3 hides the
        // face, 0 next to 8 leaves it drawn.
        int neighbourData;
        bool drawn;
    } rows[] = {
        {"lower beside lower", 0, 5, &Tile::stoneSlabHalf, 0, false},
        {"lower beside upper", 0, 5, &Tile::stoneSlabHalf, 8, true},
        {"upper beside upper", 8, 2, &Tile::stoneSlabHalf, 8 | 3, false},
        {"lower beside stone", 0, 4, &Tile::rock, 0, false},
        {"lower beside air", 0, 4, nullptr, 0, true},
        {"lower's bottom on stone", 0, 0, &Tile::rock, 0, true},
        {"lower's bottom on a lower slab", 0, 0, &Tile::stoneSlabHalf, 0, true},
        {"lower's bottom on an upper slab", 0, 0, &Tile::stoneSlabHalf, 8, true},
        {"lower's top under stone", 0, 1, &Tile::rock, 0, true},
        {"upper's bottom over stone", 8, 0, &Tile::rock, 0, true},
        {"upper's top under stone", 8, 1, &Tile::rock, 0, true},
        {"upper's top under a lower slab", 8, 1, &Tile::stoneSlabHalf, 0, true},
    };
    // Step to the neighbour for each face number: down, up, -z, +z, -x, +x.
    const int sx[6] = {0, 0, 0, 0, -1, 1}, sy[6] = {-1, 1, 0, 0, 0, 0}, sz[6] = {0, 0, -1, 1, 0, 0};
    for (const Row& r : rows) {
        // Sets the fixture up afresh, so that a neighbour from an earlier row cannot decide this
        // one.
        SetUp();
        setRaw(X, Y + 3, Z, half(), r.data);
        // The slab stands at Y + 3, which is 5, so face 0 looks at height 4 and face 1 at height
        // 6. shouldRenderFace() takes these neighbour coordinates.
        const int nx = X + sx[r.face], ny = Y + 3 + sy[r.face], nz = Z + sz[r.face];
        if (r.neighbour != nullptr) setRaw(nx, ny, nz, *r.neighbour, r.neighbourData);
        EXPECT_EQ(half()->shouldRenderFace(level.get(), nx, ny, nz, r.face), r.drawn) << r.name;
    }
    setRaw(X, Y, Z, full());
    setRaw(X + 1, Y, Z, Tile::rock);
    EXPECT_FALSE(full()->shouldRenderFace(level.get(), X + 1, Y, Z, 5)) << "the base rule";
}

TEST_F(SlabTileTest, DropsAndTextures) {
    struct Row {
        Tile** tile;
        int data;
        int dropId;
        int count;
        int aux;
    } rows[] = {
        {&Tile::stoneSlab, 3, 44, 2, 3},     {&Tile::stoneSlab, 2, 158, 2, 0},
        {&Tile::stoneSlabHalf, 8 | 5, 44, 1, 5}, {&Tile::stoneSlabHalf, 8 | 2, 158, 1, 0},
        {&Tile::stoneSlabHalf, 6, 44, 1, 6},
    };
    // Type 2 is the wooden one and drops the wooden half slab, id 158, with aux 0, so
    // Tile::woodSlabHalf must point to a tile with that id before getResource() is called.
    Tile woodHalf(158, Material::wood);
    woodHalf.init();
    Tile::woodSlabHalf = &woodHalf;
    for (const Row& r : rows) {
        auto* slab = static_cast<StoneSlabTile*>(*r.tile);
        EXPECT_EQ(slab->getResource(r.data, nullptr), r.dropId) << r.data;
        EXPECT_EQ(slab->getResourceCount(nullptr), r.count);
        EXPECT_EQ(slab->getSpawnResourcesAuxValue(r.data), r.aux) << r.data;
    }
    // woodHalf dies with this function, so the static pointer must not keep its address. The
    // checks in between are EXPECTs, which do not return early, so this line is reached even when
    // one fails.
    Tile::woodSlabHalf = nullptr;

    struct Tex {
        // The upper bit is dropped before the type is looked up: 8 | 3 is 11 and shows cobblestone
        // like 3. Type 0 has separate end and side textures, while 7 shows index 0 on both.
        int data, face;
        const char* name;
        int index;
    } texs[] = {
        {0, 1, "stone_slab", 0}, {0, 3, "stone_slab", 1}, {1, 0, "sandstone", 3},
        {1, 1, "sandstone", 3},  {1, 4, "sandstone", 0},  {2, 2, "planks", 0},
        {3, 0, "cobblestone", 0}, {4, 5, "brick", 0},     {5, 1, "stonebrick", 0},
        {6, 2, "quartz_block", 0}, {7, 1, "stone_slab", 0}, {7, 3, "stone_slab", 0},
        {8 | 3, 2, "cobblestone", 0},
    };
    for (const Tex& t : texs) {
        EXPECT_TRUE(tiles.textures.is(half()->getTexture(t.face, t.data), t.name, t.index))
            << "data " << t.data << " face " << t.face;
    }
    EXPECT_EQ(StoneSlabTile::SLAB_NAMES[5], "smoothStoneBrick");
}

TEST_F(SlabTileTest, BreakingADoubleSlabDropsTwoHalves) {
    set(X, Y, Z, full(), 3);
    full()->spawnResources(level.get(), X, Y, Z, 3);
    EXPECT_EQ(drops(half()->id), 2);
    // The count above does not cover the type, so each dropped item is checked for aux 3; entities
    // that are not items come out of the cast as null and are skipped.
    for (Entity* e : level->entities) {
        auto* item = dynamic_cast<ItemEntity*>(e);
        if (item != nullptr) {
            EXPECT_EQ(item->item.getAuxValue(), 3);
        }
    }
}
