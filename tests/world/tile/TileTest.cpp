/*
 * Exercises the base tile class: setters and the static per-id tables they write, digging speed,
 * face culling, ray clipping, drops, id replacement and texture lookup. Most tests get a fresh
 * level from the fixture and either use a registered tile or build a local one with an id of its
 * own. Constructing a tile does not put it in the table; init does, and it also derives the light
 * and solidity entries. Expected values sit in row tables whose name is printed on failure. The
 * first texture test works without the fixture because it controls the terrain atlas itself.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "world/TestWorld.h"
#include "world/support/TestAtlas.h"
#include "math/Vec3.h"
#include "world/entity/item/ItemEntity.h"
#include "world/entity/player/Player.h"

using namespace testworld;

namespace {

class TileTest : public WorldTest {
protected:
    void SetUp() override { level = makeLevel(); }

    // Counts by dynamic_cast, so entities of other kinds in the level are ignored. Tests compare
    // the count before and after a call instead of clearing the list.
    int itemEntities() const {
        int n = 0;
        for (Entity* e : level->entities) n += dynamic_cast<ItemEntity*>(e) != nullptr ? 1 : 0;
        return n;
    }

    std::unique_ptr<Level> level;
};

// Replaces both questions a tile asks about the player's tool, so DestroyProgress can set the
// answers directly without an inventory or a held item.
class Digger : public Player {
public:
    bool canDestroy(Tile*) override { return harvests; }
    float getDestroySpeed(Tile*) override { return speed; }
    bool harvests = true;
    float speed = 1.0f;
};

// A tile filling only the lower half of its cell. It is the counterpart to the full cube: its top
// at 0.5 does not touch the cell above, and it reports that it does not render solid, which init
// must honour in the tables.
class HalfTile : public Tile {
public:
    HalfTile(int id) : Tile(id, Material::stone) { setShape(0, 0, 0, 1, 0.5f, 1); }
    bool isSolidRender() override { return false; }
};

} // namespace

TEST_F(TileTest, SoundTypeTable) {
    struct Row {
        const char* name;
        // A reference, so the row refers to the shared record itself and makes no copy.
        const Tile::SoundType& sound;
        const char* breakSound;
        const char* stepSound;
        float volume, pitch;
    } rows[] = {
        {"normal", Tile::SOUND_NORMAL, "step.stone", "step.stone", 1.0f, 1.0f},
        {"wood", Tile::SOUND_WOOD, "step.wood", "step.wood", 1.0f, 1.0f},
        {"gravel", Tile::SOUND_GRAVEL, "step.gravel", "step.gravel", 1.0f, 1.0f},
        {"grass", Tile::SOUND_GRASS, "step.grass", "step.grass", 0.5f, 1.0f},
        {"stone", Tile::SOUND_STONE, "step.stone", "step.stone", 1.0f, 1.0f},
        {"metal", Tile::SOUND_METAL, "step.stone", "step.stone", 1.0f, 1.5f},
        {"glass", Tile::SOUND_GLASS, "random.glass", "step.stone", 1.0f, 1.0f},
        {"cloth", Tile::SOUND_CLOTH, "step.cloth", "step.cloth", 1.0f, 1.0f},
        {"sand", Tile::SOUND_SAND, "step.gravel", "step.sand", 1.0f, 1.0f},
        {"silent", Tile::SOUND_SILENT, "step.", "step.", 0.0f, 0.0f},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.sound.breakSound, r.breakSound) << r.name;
        EXPECT_EQ(r.sound.stepSound, r.stepSound) << r.name;
        EXPECT_EQ(r.sound.volume, r.volume) << r.name;
        EXPECT_EQ(r.sound.pitch, r.pitch) << r.name;
    }
    // Identity matters because tiles store a pointer to one of these records; other tests tell the
    // default from the stone sound by address alone.
    EXPECT_NE(&Tile::SOUND_NORMAL, &Tile::SOUND_STONE) << "two records with the same values";
    const std::string woods[4] = {"oak", "spruce", "birch", "jungle"};
    for (int i = 0; i < 4; i++) EXPECT_EQ(Tile::WOOD_NAMES[i], woods[i]);
    EXPECT_EQ(Tile::TILE_DESCRIPTION_PREFIX, "tile.");

    Tile t(120, Material::wood);
    EXPECT_EQ(t.soundType, &Tile::SOUND_NORMAL);
    // Setters return the tile itself so that calls can be chained, as the description check below
    // does.
    EXPECT_EQ(t.setSoundType(Tile::SOUND_WOOD), &t);
    EXPECT_EQ(t.soundType, &Tile::SOUND_WOOD) << "a pointer to the shared record";
    EXPECT_EQ(t.setDescriptionId("stone")->getDescriptionId(), "tile.stone");
    EXPECT_EQ(t.getTypeDescriptionId(3), "");
}

TEST_F(TileTest, SettersAndTables) {
    Tile t(121, Material::stone);
    EXPECT_EQ(t.explosionResistance, 0.0f);
    // Five times 2 gives 10, which is above the 0 stored so far, so the resistance rises.
    t.setDestroyTime(2);
    EXPECT_EQ(t.explosionResistance, 10.0f) << "raised to five times the destroy time";
    // The value is stored times three, 10 as 30, and the getter answers a fifth of what is stored,
    // 30 / 5 = 6. With destroy time 1 the floor would be 5, which is below 30, so the stored value
    // stays.
    t.setExplodeable(10);
    EXPECT_EQ(t.explosionResistance, 30.0f);
    EXPECT_EQ(t.getExplosionResistance(nullptr), 6.0f);
    t.setDestroyTime(1);
    EXPECT_EQ(t.explosionResistance, 30.0f) << "never lowered";

    // The stored level fits 15 times the input with the fraction cut off: 0.9375 gives 14.06 and
    // so 14, 0.125 gives 1.875 and so 1, 0.99 gives 14.85 and so 14. Rounding to nearest would
    // fail on the last two.
    struct Emission {
        float f;
        int stored;
    } emissions[] = {{0.9375f, 14}, {0.125f, 1}, {1.0f, 15}, {0.0f, 0}, {0.99f, 14}};
    for (const Emission& e : emissions) {
        t.setLightEmission(e.f);
        EXPECT_EQ(Tile::lightEmission[121], e.stored) << e.f;
    }

    // The emission checks above work before this call, but the slot, light block, solid and
    // translucent entries are expected only once init has run.
    t.init();
    EXPECT_EQ(Tile::tiles[121], &t);
    EXPECT_EQ(Tile::lightBlock[121], 255) << "a solid cube blocks light";
    EXPECT_TRUE(Tile::solid[121]);
    EXPECT_FALSE(Tile::translucent[121]) << "stone blocks light";

    HalfTile half(122);
    half.init();
    EXPECT_EQ(Tile::lightBlock[122], 0);
    EXPECT_FALSE(Tile::solid[122]);
    EXPECT_EQ(half.maxY, 0.5f) << "init keeps the shape";
    // init writes a light value derived from the shape, here 0. A tile that wants another value
    // must set it after init, or it would be overwritten.
    half.setLightBlock(3);
    EXPECT_EQ(Tile::lightBlock[122], 3) << "setters after init win";
    half.setTicking(true);
    EXPECT_TRUE(Tile::shouldTick[122]);
    half.setCategory(2, 8);
    EXPECT_EQ(half.creativeCategory, 2);
    EXPECT_EQ(half.craftingMask, 8);
}

TEST_F(TileTest, DestroyProgress) {
    Tile t(123, Material::stone);
    Digger player;
    // With the right tool the progress per step is speed / destroyTime / 30, so 4 / 1.5 / 30 is
    // about 0.089. Without it the speed of 4 is ignored and the divisor is 100: 1 / 1.5 / 100,
    // about 0.0067. A negative destroy time gives 0 whichever tool is used.
    struct Row {
        const char* name;
        float destroyTime;
        bool harvests;
        float speed;
        float progress;
    } rows[] = {
        {"unbreakable", -1, true, 8, 0},
        {"unbreakable without the right tool", -1, false, 8, 0},
        {"harvestable", 1.5f, true, 4, 4 / 1.5f / 30},
        {"not harvestable", 1.5f, false, 4, 1 / 1.5f / 100},
    };
    for (const Row& r : rows) {
        t.setDestroyTime(r.destroyTime);
        player.harvests = r.harvests;
        player.speed = r.speed;
        EXPECT_FLOAT_EQ(t.getDestroyProgress(&player), r.progress) << r.name;
        EXPECT_EQ(t.isUnbreakable(), r.destroyTime < 0) << r.name;
    }
    // Floating-point division by zero yields infinity, which is more than any progress needed. The
    // player still has the settings of the last row.
    t.setDestroyTime(0);
    EXPECT_TRUE(std::isinf(t.getDestroyProgress(&player))) << "breaks at once";
}

TEST_F(TileTest, FaceCulling) {
    Tile* stone = Tile::tiles[STONE];
    // These are the neighbours of a tile at 5, 64, 5: top snow above it, stone on the +x side and
    // glass on the +z side.
    level->setTileNoUpdate(5, 65, 5, TOPSNOW);
    level->setTileNoUpdate(6, 64, 5, STONE);
    level->setTileNoUpdate(5, 64, 6, GLASS);
    HalfTile half(124);
    half.init();
    // The coordinates name the cell the face looks into, not the tile's own cell. For a tile at 5,
    // 64, 5 the top face 1 asks about 5, 65, 5, face 3 about 5, 64, 6 and face 5 about 6, 64, 5.
    // An x of 256 is already outside the level, so that face is hidden.
    struct Row {
        const char* name;
        Tile* tile;
        int x, y, z, face;
        bool drawn;
    } rows[] = {
        {"top snow above hides the top", stone, 5, 65, 5, 1, false},
        {"air above shows the top", stone, 7, 65, 7, 1, true},
        {"a half-height tile always draws its top", &half, 5, 65, 5, 1, true},
        {"solid neighbour hides", stone, 6, 64, 5, 5, false},
        {"transparent neighbour shows", stone, 5, 64, 6, 3, true},
        {"top snow only hides a top face", stone, 5, 65, 5, 3, true},
        {"below the world hides", stone, 5, -1, 5, 0, false},
        {"past the world's edge hides", stone, 256, 64, 5, 5, false},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.tile->shouldRenderFace(level.get(), r.x, r.y, r.z, r.face), r.drawn) << r.name;
    }
}

TEST_F(TileTest, ClipAgainstTheShape) {
    Tile* stone = Tile::tiles[STONE];
    // The ray runs level at y 66.5, above the cell that spans 64 to 65, so nothing is hit. Type 2
    // stands for no hit and type 0 for a hit on a tile.
    HitResult miss = stone->clip(level.get(), 5, 64, 5, Vec3(3.5f, 66.5f, 3.5f),
                                 Vec3(9.5f, 66.5f, 9.5f));
    EXPECT_EQ(miss.type, 2);
    // A straight drop from 70 to 60 enters through the top at y 65. The uneven x and z, 5.25 and
    // 5.75, would expose swapped axes or an offset left in tile-local coordinates.
    HitResult top = stone->clip(level.get(), 5, 64, 5, Vec3(5.25f, 70.0f, 5.75f),
                                Vec3(5.25f, 60.0f, 5.75f));
    EXPECT_EQ(top.type, 0);
    EXPECT_EQ(top.face, 1);
    EXPECT_EQ(top.x, 5);
    EXPECT_EQ(top.y, 64);
    EXPECT_FLOAT_EQ(top.pos.x, 5.25f);
    EXPECT_FLOAT_EQ(top.pos.y, 65.0f) << "hit point in world coordinates";
    EXPECT_FLOAT_EQ(top.pos.z, 5.75f);

    // init is not called, since clipping depends on the object's own shape and not on the tables.
    // The surface lies at 64 + 0.5 = 64.5, so the level ray at 64.75 passes over it although it
    // crosses the cell.
    HalfTile half(125);
    HitResult low = half.clip(level.get(), 5, 64, 5, Vec3(5.5f, 70, 5.5f), Vec3(5.5f, 60, 5.5f));
    EXPECT_FLOAT_EQ(low.pos.y, 64.5f) << "the shape, not the cell";
    HitResult side = half.clip(level.get(), 5, 64, 5, Vec3(0, 64.75f, 5.5f),
                               Vec3(9, 64.75f, 5.5f));
    EXPECT_EQ(side.type, 2) << "above the half shape";
}

TEST_F(TileTest, DropsOnHostOnly) {
    Tile* stone = Tile::tiles[STONE];
    stone->spawnResources(level.get(), 10, 64, 12, 0);
    ASSERT_EQ(itemEntities(), 1);
    auto* drop = dynamic_cast<ItemEntity*>(level->entities.back());
    EXPECT_EQ(drop->pickupDelay, 10);
    // The item appears at a random point at least 0.15 inside each side of the cell, so x lies
    // between 10.15 and 10.85. The bounds hold for every draw and need no fixed seed.
    EXPECT_GE(drop->x, 10.15f);
    EXPECT_LE(drop->x, 10.85f);
    EXPECT_GE(drop->y, 64.15f);
    EXPECT_LE(drop->y, 64.85f);
    EXPECT_GE(drop->z, 12.15f);
    EXPECT_LE(drop->z, 12.85f);

    // A thousand trials at one half give 500 on average with a standard deviation of about 16. The
    // limits lie 70 away, more than four deviations, so chance alone hardly ever fails this test.
    int dropped = 0;
    for (int i = 0; i < 1000; i++) {
        const int before = itemEntities();
        stone->spawnResources(level.get(), 10, 64, 12, 0, 0.5f);
        dropped += itemEntities() - before;
    }
    EXPECT_GT(dropped, 430) << "about half at odds 0.5";
    EXPECT_LT(dropped, 570);

    // A second level that differs in being a client. Both ways of dropping are tried on it, and
    // its entity list must stay empty.
    auto client = makeLevel(true);
    stone->spawnResources(client.get(), 10, 64, 12, 0);
    stone->popResource(client.get(), 10, 64, 12, ItemInstance());
    EXPECT_TRUE(client->entities.empty()) << "a client drops nothing";

    // Counted anew because the trials above have left hundreds of items in the level. Switching
    // the game type comes last, as it affects every later pop in this level.
    const int before = itemEntities();
    stone->popResource(level.get(), 10, 64, 12, ItemInstance());
    EXPECT_EQ(itemEntities(), before + 1) << "survival pops the stack";
    level->getLevelData()->setGameType(1);
    stone->popResource(level.get(), 10, 64, 12, ItemInstance());
    EXPECT_EQ(itemEntities(), before + 1) << "creative pops nothing";
}

TEST_F(TileTest, IdsWithoutTileMapToPlaceholdersOrAir) {
    // The choice between the two placeholders follows the parity of the position: 1 + 2 + 4 = 7 is
    // odd and gives 248, 1 + 2 + 3 = 6 is even and gives 249. Id 300 lies beyond the table and
    // must be treated as an id without a tile, not used as an index.
    struct Row {
        const char* name;
        int id, x, y, z;
        bool placeholders;
        int expected;
    } rows[] = {
        {"air stays", 0, 1, 2, 4, true, 0},
        {"a known tile stays", STONE, 1, 2, 4, true, STONE},
        {"odd position", NO_TILE, 1, 2, 4, true, 248},
        {"even position", NO_TILE, 1, 2, 3, true, 249},
        {"no placeholders registered: air", NO_TILE, 1, 2, 4, false, 0},
        {"out of range ids", 300, 0, 0, 1, true, 248},
    };
    for (const Row& r : rows) {
        // The placeholders are locals of this iteration, so the statics pointing to them have to
        // be cleared before the loop body ends.
        Tile one(248, Material::stone), two(249, Material::stone);
        Tile::info_updateGame1 = r.placeholders ? &one : nullptr;
        Tile::info_updateGame2 = r.placeholders ? &two : nullptr;
        EXPECT_EQ(Tile::transformToValidBlockId(r.id, r.x, r.y, r.z), r.expected) << r.name;
        Tile::info_updateGame1 = Tile::info_updateGame2 = nullptr;
    }
    // The form without a position has no parity to go by and answers with the second placeholder,
    // which is why only that one is set. Id 0 is still air.
    Tile two(249, Material::stone);
    Tile::info_updateGame2 = &two;
    EXPECT_EQ(Tile::transformToValidBlockId(NO_TILE), 249);
    EXPECT_EQ(Tile::transformToValidBlockId(0), 0);
    Tile::info_updateGame2 = nullptr;
}

TEST_F(TileTest, TakenSlotIsReportedOnce) {
    // The constructor does the reporting, so the capture must start before the tile is built.
    testing::internal::CaptureStdout();
    Tile second(STONE, Material::stone);
    const std::string out = testing::internal::GetCapturedStdout();
    // rfind with start position 0 can match only at the very beginning, which makes it a
    // starts-with test. The rest of the line is left open, and counting newlines shows that one
    // message was printed.
    EXPECT_EQ(out.rfind("Slot 1 is already occupied by ", 0), 0u) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1);
    EXPECT_NE(Tile::tiles[STONE], &second) << "the slot is taken only by init";
}

TEST_F(TileTest, BaseBehaviour) {
    Tile* stone = Tile::tiles[STONE];
    EXPECT_TRUE(stone->mayPlace(level.get(), 3, 64, 3)) << "air";
    level->setTileNoUpdate(3, 64, 3, TALLGRASS);
    EXPECT_TRUE(stone->mayPlace(level.get(), 3, 64, 3)) << "replaceable plant";
    level->setTileNoUpdate(3, 64, 3, STONE);
    EXPECT_FALSE(stone->mayPlace(level.get(), 3, 64, 3, 1));
    EXPECT_EQ(stone->getResource(0, nullptr), STONE);
    EXPECT_EQ(stone->getResourceCount(nullptr), 1);
    // The clicked face and hit point have no influence in the base class: the 9 passed in comes
    // back unchanged.
    EXPECT_EQ(stone->getPlacementDataValue(level.get(), 0, 0, 0, 1, 0, 0, 0, nullptr, 9), 9);
    EXPECT_EQ(stone->getColor(3), -1);
    EXPECT_EQ(stone->getColor(level.get(), 0, 0, 0), 0xFFFFFF);
    EXPECT_EQ(stone->getTickDelay(), 10);
    EXPECT_FALSE(stone->isPathfindable(level.get(), 0, 0, 0));
    EXPECT_TRUE(Tile::tiles[TALLGRASS]->isPathfindable(level.get(), 0, 0, 0));
    // The box is in world coordinates and one cell wide, so z runs from 4 to 5.
    const AABB box = stone->getTileAABB(level.get(), 2, 3, 4);
    EXPECT_EQ(box.minX, 2.0f);
    EXPECT_EQ(box.maxZ, 5.0f);
    testing::internal::CaptureStdout();
    EXPECT_EQ(Tile::getIDByName("stone", false), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Tile::getIDByName - not implemented\n");
}

TEST(TileTextureTest, NamedTexturesComeFromTheTerrainAtlas) {
    TestAtlas atlas({"stone", "dirt", "grass"});
    Material::initMaterials();
    TestTiles::clearTables();
    // The atlas must be in place before the named tile is built, because the constructor looks the
    // texture up and stores the result.
    Tile::_terrainTextureAtlas = atlas.atlas;
    Tile named(STONE, std::string("dirt"), Material::stone);
    Tile plain(RECORDER, Material::stone);
    const TextureUVCoordinateSet given(0.25f, 0.25f, 0.5f, 0.5f, 7, 9);
    Tile copied(GLASS, given, Material::glass);
    // In these rows the atlas marks each set by its size: width is 100 plus the UV index, height
    // the place of the name in the list counted from one. Index 0 of "dirt" is 100 by 2 and index
    // 3 of "grass" is 103 by 3. Index 40 is clamped to the last set, 7, hence 107.
    struct Row {
        const char* name;
        TextureUVCoordinateSet got;
        float width, height, u0;
    } rows[] = {
        {"named form takes UV 0", named.tex, 100, 2, 0.001f},
        {"getTexture(face)", named.getTexture(3), 100, 2, 0.001f},
        {"getTexture(face, data)", named.getTexture(1, 9), 100, 2, 0.001f},
        {"carried texture", named.getCarriedTexture(0, 4), 100, 2, 0.001f},
        {"texture num", named.getTextureNum(5), 100, 2, 0.001f},
        {"material form is all zero", plain.tex, 0, 0, 0},
        {"copied set", copied.getTexture(2), 7, 9, 0.25f},
        {"lookup by name and index", Tile::getTextureUVCoordinateSet("grass", 3), 103, 3,
         0.001f},
        {"index past the last set gives the last", Tile::getTextureUVCoordinateSet("grass", 40),
         107, 3, 0.001f},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(r.got.width, r.width) << r.name;
        EXPECT_EQ(r.got.height, r.height) << r.name;
        EXPECT_NEAR(r.got.u0, r.u0, 1e-6) << r.name;
    }
    Tile::_terrainTextureAtlas.reset();
    // Without an atlas every lookup answers the atlas's default item.
    EXPECT_EQ(Tile::getTextureItem("stone").getName(), "error");
    // A u0 of -1 identifies the default set. A tile built by name without an atlas has to end up
    // with it too, instead of failing in its constructor.
    EXPECT_EQ(Tile::getTextureUVCoordinateSet("stone", 0).u0, -1.0f);
    Tile orphan(LEAVES, std::string("stone"), Material::stone);
    EXPECT_EQ(orphan.tex.u0, -1.0f);
    TestTiles::clearTables();
}

TEST_F(TileTest, TextureAtAPositionReadsTheDataThere) {
    // Overriding one getTexture hides the other overloads of that name; the using-declaration
    // brings them back, and the test needs the one that takes a position.
    class ByData : public Tile {
    public:
        explicit ByData(int id) : Tile(id, Material::stone) {
            // The width doubles as a label: set i has width i, so the result shows which data
            // value was used.
            for (int i = 0; i < 4; i++) sets[i] = TextureUVCoordinateSet(0, 0, 0, 0, (float)i, 0);
        }
        using Tile::getTexture;
        // The mask keeps the index within the four sets whatever data arrives.
        const TextureUVCoordinateSet& getTexture(int, int data) override { return sets[data & 3]; }
        TextureUVCoordinateSet sets[4];
    };
    // The fixture's collection takes over ownership, and the raw pointer is kept only for calling
    // the tile.
    ByData* t = static_cast<ByData*>(tiles.add(std::make_unique<ByData>(BEDROCK)));
    level->setTileAndData(4, 70, 4, BEDROCK, 2, 3);
    EXPECT_EQ(t->getTexture(level.get(), 4, 70, 4, 1).width, 2.0f);
    // Changing just the data must change the answer, which proves that the position form reads the
    // level at each call.
    level->setData(4, 70, 4, 3, 3);
    EXPECT_EQ(t->getTexture(level.get(), 4, 70, 4, 1).width, 3.0f);
}
