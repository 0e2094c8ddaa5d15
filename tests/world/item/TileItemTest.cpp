/*
 * Checks the items that stand for tiles: the id and icon they take from their tile, the data they
 * place, their names by variant, and whether they glow. SetUp puts VariantTiles into the Tile
 * statics and the Tile::tiles registry, and TearDown puts the saved entries back. The textures of
 * a VariantTile carry their face and data in width and height, so a test can read from an icon
 * which texture the item asked for. Items are created through make() after SetUp, when the tiles
 * they look up are in place.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/I18n.h"
#include "world/item/AuxDataTileItem.h"
#include "world/item/ClothTileItem.h"
#include "world/item/ItemInstance.h"
#include "world/item/LeafTileItem.h"
#include "world/item/SaplingTileItem.h"
#include "world/item/StoneSlabTileItem.h"
#include "world/item/TileItem.h"
#include "world/item/TilePlanterItem.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"

namespace {

// A tile whose texture tells the face and data it was asked for (width =
// face, height = data), carried textures add 100 to the width, and whose
// data variants have words.
class VariantTile : public Tile {
public:
    // Fills both tables up front, because the texture getters return references into them.
    VariantTile(int id, std::vector<std::string> words)
        : Tile(id, Material::stone), words(std::move(words)) {
        for (int f = 0; f < 6; f++) {
            for (int d = 0; d < 16; d++) {
                sets[f][d] = TextureUVCoordinateSet(0, 0, 1, 1, (float)f, (float)d);
                carried[f][d] = TextureUVCoordinateSet(0, 0, 1, 1, 100.0f + f, (float)d);
            }
        }
    }
    // Without a data value the texture for data 0 is used, so its height is 0.
    const TextureUVCoordinateSet& getTexture(int face) override { return sets[face][0]; }
    // The data is masked to 0 to 15, so -1 reads entry 15 and 17 entry 1. The face is not masked
    // and must be 0 to 5.
    const TextureUVCoordinateSet& getTexture(int face, int data) override {
        return sets[face][data & 15];
    }
    const TextureUVCoordinateSet& getCarriedTexture(int face, int data) override {
        return carried[face][data & 15];
    }
    // Data outside the word list, negative values included, gives an empty string, which is how a
    // tile says that it has no word for a variant.
    std::string getTypeDescriptionId(int data) override {
        return data >= 0 && data < (int)words.size() ? words[(size_t)data] : std::string();
    }

    std::vector<std::string> words;
    TextureUVCoordinateSet sets[6][16];
    TextureUVCoordinateSet carried[6][16];
};

class TileItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come first, since the VariantTile constructor passes Material::stone on to Tile.
        Material::initMaterials();
        // Paired by index with ids below, so both arrays must keep the same order and length.
        Tile** statics[] = {&Tile::wood, &Tile::cloth, &Tile::stoneSlabHalf, &Tile::leaves,
                            &Tile::sapling, &Tile::torch, &Tile::lightGem,
                            &Tile::glowingObsidian, &Tile::rock, &Tile::reeds};
        const int ids[] = {5, 35, 44, 18, 6, 50, 89, 246, 1, 83};
        for (size_t i = 0; i < std::size(ids); i++) {
            // Both the static pointer and the registry entry are saved before the new tile is
            // built and put in their place.
            saved.push_back({statics[i], *statics[i], ids[i], Tile::tiles[ids[i]]});
            std::vector<std::string> words;
            // Tile 5 alone gets words, for data 0 to 2; the others answer with an empty string for
            // any data.
            if (ids[i] == 5) words = {"oak", "spruce", "birch"};
            auto tile = std::make_unique<VariantTile>(ids[i], words);
            Tile::tiles[ids[i]] = tile.get();
            *statics[i] = tile.get();
            // The raw pointers are handed out above, before this move leaves tile empty.
            tiles.push_back(std::move(tile));
        }
        // Set on the new tiles, since the statics were redirected in the loop.
        Tile::wood->setDescriptionId("wood");
        Tile::cloth->setDescriptionId("cloth");
        Tile::stoneSlabHalf->setDescriptionId("stoneSlab");
    }
    void TearDown() override {
        // Items go first, while their tiles still exist. The statics and the registry are then put
        // back before the tiles are freed, so neither is left pointing at a freed tile.
        items.clear();
        for (const Saved& s : saved) {
            *s.target = s.value;
            Tile::tiles[s.id] = s.entry;
        }
        tiles.clear();
    }

    // The fixture owns the item, and the returned pointer is good until TearDown. Arguments are
    // taken by value.
    template <typename T, typename... A>
    T* make(A... args) {
        auto item = std::make_unique<T>(args...);
        T* raw = item.get();
        items.push_back(std::move(item));
        return raw;
    }

    // A static and registry entry to put back.
    struct Saved {
        // The address of the static itself, so that TearDown can write the old pointer back
        // through it.
        Tile** target;
        Tile* value;
        int id;
        Tile* entry;
    };

    std::vector<Saved> saved;
    std::vector<std::unique_ptr<Tile>> tiles;
    std::vector<std::unique_ptr<Item>> items;
};

TEST_F(TileItemTest, TileItemTakesTheTilesIdAndFaceTwo) {
    // The constructor argument is the id minus 256: 1 - 256 = -255 becomes item id 1, the same as
    // the tile's.
    TileItem* stone = make<TileItem>(1 - 256);
    EXPECT_EQ(stone->id, 1);
    EXPECT_EQ(stone->tileId, 1);
    EXPECT_EQ(Item::items[1], stone);
    EXPECT_EQ(stone->icon.width, 2.0f) << "the face-2 texture";
    // Set after the item was made, yet the item reports it, so the description is read from the
    // tile when asked and not copied at construction.
    Tile::rock->setDescriptionId("stone");
    EXPECT_EQ(stone->getDescriptionId(), "tile.stone");
    // The trailing < shows that no translation was found for the key.
    EXPECT_EQ(stone->getName(nullptr), "tile.stone.name<");
    // A plain tile item ignores the aux and places data 0.
    EXPECT_EQ(stone->getLevelDataForAuxValue(7), 0);
    EXPECT_FALSE(stone->isStackedByData());
}

TEST_F(TileItemTest, VariantIconsAndPlacedData) {
    AuxDataTileItem* planks = make<AuxDataTileItem>(5 - 256, Tile::wood);
    ClothTileItem* wool = make<ClothTileItem>(35 - 256);
    LeafTileItem* leaves = make<LeafTileItem>(18 - 256);
    SaplingTileItem* sapling = make<SaplingTileItem>(6 - 256);
    StoneSlabTileItem* slab = make<StoneSlabTileItem>(44 - 256);
    struct Row {
        const char* name;
        Item* item;
        int aux;
        float width, height;  // which texture: face (+100 carried), data
        int levelData;
    };
    // Planks ask for the carried texture, so face 2 shows as 100 + 2 = 102. Leaves add bit 8 to
    // what they place: 2 | 8 = 10. In the other rows the aux is placed unchanged.
    const std::vector<Row> rows = {
        {"planks show the carried face 2", planks, 2, 102, 2, 2},
        {"wool face 2", wool, 14, 2, 14, 14},
        {"leaves face 0, placed with the player bit", leaves, 2, 0, 2, 10},
        {"sapling face 0", sapling, 1, 0, 1, 1},
        {"slab face 2", slab, 3, 2, 3, 3},
    };
    for (const Row& r : rows) {
        const TextureUVCoordinateSet* icon = r.item->getIcon(r.aux, 0, false);
        EXPECT_EQ(icon->width, r.width) << r.name;
        EXPECT_EQ(icon->height, r.height) << r.name;
        EXPECT_EQ(r.item->getLevelDataForAuxValue(r.aux), r.levelData) << r.name;
        EXPECT_TRUE(r.item->isStackedByData()) << r.name;
        EXPECT_EQ(r.item->getMaxDamage(), 0) << r.name;
    }
}

TEST_F(TileItemTest, VariantNames) {
    AuxDataTileItem* planks = make<AuxDataTileItem>(5 - 256, Tile::wood);
    ClothTileItem* wool = make<ClothTileItem>(35 - 256);
    StoneSlabTileItem* slab = make<StoneSlabTileItem>(44 - 256);
    // Must come before the rows are built, because the names are worked out as the table is
    // filled. This one key gets a translation; the untranslated names below end in <.
    I18n::fillTranslationsFromText("tile.wood.spruce.name=Spruce Planks\n");
    struct Row {
        const char* name;
        std::string actual;
        std::string expected;
    };
    // plainWood has aux 7, beyond the three words of tile 5, so its name falls back to the plain
    // tile name. oddSlab and negativeSlab lie outside the slab kinds on either side and are named
    // as stone.
    const ItemInstance spruce(Tile::wood, 1, 1), plainWood(Tile::wood, 1, 7),
        red(Tile::cloth, 1, 14), white(Tile::cloth, 1, 0), black(Tile::cloth, 1, 15),
        cobbleSlab(Tile::stoneSlabHalf, 1, 3), oddSlab(Tile::stoneSlabHalf, 1, 9),
        negativeSlab(Tile::stoneSlabHalf, 1, -1);
    // getDescription gives the bare key, while getName adds .name and looks up the translation.
    // The last row starts from the stack and reaches the slab item made above.
    const std::vector<Row> rows = {
        {"planks variant name", planks->getName(&spruce), "Spruce Planks"},
        {"planks variant description", planks->getDescription(&spruce), "tile.wood.spruce"},
        {"no word falls back", planks->getName(&plainWood), "tile.wood.name<"},
        {"wool aux 14 is red", wool->getDescription(&red), "tile.cloth.red"},
        {"wool aux 0 is white", wool->getName(&white), "tile.cloth.white.name<"},
        {"wool aux 15 is black", wool->getDescription(&black), "tile.cloth.black"},
        {"slab kind 3", slab->getDescriptionId(&cobbleSlab), "tile.stoneSlab.cobble"},
        {"slab kind 9 falls back to stone", slab->getName(&oddSlab),
         "tile.stoneSlab.stone.name<"},
        {"negative slab kind", slab->getDescriptionId(&negativeSlab), "tile.stoneSlab.stone"},
        {"stack key through the slab", cobbleSlab.getDescriptionId(), "tile.stoneSlab.cobble"},
    };
    for (const Row& r : rows) EXPECT_EQ(r.actual, r.expected) << r.name;
}

TEST_F(TileItemTest, LightGivingTilesAreEmissive) {
    struct Row {
        const char* name;
        Item* item;
        bool emissive;
    };
    // These VariantTiles are built alike apart from their id, so an item can't tell a glowing one
    // by anything else set on the tile. A planter has an item id of its own and follows the tile
    // it plants: torches glow and reeds do not.
    const std::vector<Row> rows = {
        {"torch", make<TileItem>(50 - 256), true},
        {"glowstone", make<TileItem>(89 - 256), true},
        {"glowing obsidian", make<TileItem>(246 - 256), true},
        {"stone", make<TileItem>(1 - 256), false},
        {"planter of reeds", make<TilePlanterItem>(82, Tile::reeds), false},
        {"planter of torches", make<TilePlanterItem>(193, Tile::torch), true},
    };
    for (const Row& r : rows) EXPECT_EQ(r.item->isEmissive(0), r.emissive) << r.name;
    // A planter without a tile keeps tile id 0.
    EXPECT_EQ(make<TilePlanterItem>(194, nullptr)->tileId, 0);
}

} // namespace
