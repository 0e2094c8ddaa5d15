/*
 * Builds working tiles of the natural kinds, with plain items to go with them, for tests that need
 * real tile behaviour in a level. The state lives in process-wide statics: the constructor wipes
 * the per-id tables, installs the atlas, then passes each tile through set(), which starts it,
 * takes ownership and notes which static it filled. Items are made after the tiles because they
 * take their ids from them. The destructor walks those notes to undo the statics before it frees
 * the objects, so two of these must not be alive at once.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "world/item/Item.h"
#include "world/material/Material.h"
#include "world/support/TestAtlas.h"
#include "world/tile/BookshelfTile.h"
#include "world/tile/CactusTile.h"
#include "world/tile/CarrotTile.h"
#include "world/tile/ClayTile.h"
#include "world/tile/ClothTile.h"
#include "world/tile/CropTile.h"
#include "world/tile/DeadBush.h"
#include "world/tile/DirtTile.h"
#include "world/tile/FarmTile.h"
#include "world/tile/FireTile.h"
#include "world/tile/FlowerTile.h"
#include "world/tile/GlassTile.h"
#include "world/tile/GrassTile.h"
#include "world/tile/GravelTile.h"
#include "world/tile/HayBlockTile.h"
#include "world/tile/HeavyTile.h"
#include "world/tile/IceTile.h"
#include "world/tile/InvisibleTile.h"
#include "world/tile/LeafTile.h"
#include "world/tile/LightGemTile.h"
#include "world/tile/LiquidTileDynamic.h"
#include "world/tile/LiquidTileStatic.h"
#include "world/tile/BeetrootTile.h"
#include "world/tile/MelonTile.h"
#include "world/tile/MetalTile.h"
#include "world/tile/MultiTextureTile.h"
#include "world/tile/Mushroom.h"
#include "world/tile/ObsidianTile.h"
#include "world/tile/OreTile.h"
#include "world/tile/PotatoTile.h"
#include "world/tile/PumpkinTile.h"
#include "world/tile/QuartzBlockTile.h"
#include "world/tile/RedStoneOreTile.h"
#include "world/tile/ReedTile.h"
#include "world/tile/SandStoneTile.h"
#include "world/tile/Sapling.h"
#include "world/tile/SnowTile.h"
#include "world/tile/StemTile.h"
#include "world/tile/StoneTile.h"
#include "world/tile/TallGrass.h"
#include "world/tile/Tile.h"
#include "world/tile/TntTile.h"
#include "world/tile/TopSnowTile.h"
#include "world/tile/TorchTile.h"
#include "world/tile/TreeTile.h"
#include "world/tile/WoodSlabTile.h"
#include "world/tile/WoodTile.h"

namespace testworld {

// The natural tile kinds built as the registry builds them (same ids and
// constructor arguments), over a test atlas, with a stand-in item for every
// named item and every tile id. Everything is undone on destruction.
class NaturalTiles {
public:
    // The order of the body matters: materials before the tiles that take them, the wipe before
    // any tile can write its properties, the atlas before any tile is built. The atlas itself is a
    // member, so it is ready before the body starts.
    NaturalTiles()
        : atlas({"stone", "dirt", "grass", "cobblestone", "planks", "sapling", "still_water",
                 "flowing_water", "still_lava", "flowing_lava", "sand", "gravel", "gold_ore",
                 "iron_ore", "coal_ore", "log", "leaves", "leaves_opaque", "sponge", "glass",
                 "lapis_ore", "sandstone", "tallgrass", "wool", "flower_dandelion",
                 "flower_rose_blue", "mushroom_brown", "mushroom_red", "gold_block", "tnt",
                 "bookshelf", "obsidian", "torch_on", "diamond_ore", "wheat_stage_x", "farmland",
                 "redstone_ore", "snow", "ice", "cactus", "clay", "reeds", "pumpkin", "netherrack",
                 "glowstone", "stonebrick", "melon", "melon_stem", "pumpkin_stem",
                 "carrots_stage_x", "potatoes_stage_x", "quartz_block", "hayblock", "coal_block",
                 "beetroot_stage_x", "glowing_obsidian", "fire"}) {
        // The tile constructors below are passed these material pointers by value, so they must be
        // set by now.
        Material::initMaterials();
        // Removes what an earlier suite left in the per-id tables. Run any later, it would also
        // wipe light values and flags that the new tiles had set.
        clear();
        // Shared with the Tile class before the first tile exists, so both a tile's constructor
        // and its init() can read it.
        Tile::_terrainTextureAtlas = atlas.atlas;
        using M = Material;
        set(Tile::rock, std::make_unique<StoneTile>(1, "stone"));
        set(Tile::grass, std::make_unique<GrassTile>(2));
        set(Tile::dirt, std::make_unique<DirtTile>(3, "dirt", M::dirt));
        set(Tile::stoneBrick, std::make_unique<Tile>(4, std::string("cobblestone"), M::stone));
        set(Tile::wood, std::make_unique<WoodTile>(5));
        set(Tile::sapling, std::make_unique<Sapling>(6, "sapling"));
        set(Tile::water, std::make_unique<LiquidTileDynamic>(8, M::water, "still_water", "flowing_water"))
            ->setLightBlock(3);
        set(Tile::calmWater, std::make_unique<LiquidTileStatic>(9, M::water, "still_water", "flowing_water"))
            ->setLightBlock(3);
        set(Tile::lava, std::make_unique<LiquidTileDynamic>(10, M::lava, "still_lava", "flowing_lava"))
            ->setLightEmission(1.0f)->setLightBlock(255);
        set(Tile::calmLava, std::make_unique<LiquidTileStatic>(11, M::lava, "still_lava", "flowing_lava"))
            ->setLightEmission(1.0f)->setLightBlock(255);
        set(Tile::sand, std::make_unique<HeavyTile>(12, "sand"));
        set(Tile::gravel, std::make_unique<GravelTile>(13, "gravel"));
        set(Tile::goldOre, std::make_unique<OreTile>(14, "gold_ore"));
        set(Tile::ironOre, std::make_unique<OreTile>(15, "iron_ore"));
        set(Tile::coalOre, std::make_unique<OreTile>(16, "coal_ore"));
        set(Tile::treeTrunk, std::make_unique<TreeTile>(17));
        set(Tile::leaves, std::make_unique<LeafTile>(18, "leaves"))->setLightBlock(1);
        set(Tile::sponge, std::make_unique<Tile>(19, std::string("sponge"), M::dirt));
        set(Tile::glass, std::make_unique<GlassTile>(20, "glass", M::glass));
        set(Tile::lapisOre, std::make_unique<OreTile>(21, "lapis_ore"));
        set(Tile::sandStone, std::make_unique<SandStoneTile>(24, "sandstone"));
        set(Tile::tallgrass, std::make_unique<TallGrass>(31, "tallgrass"));
        set(Tile::deadBush, std::make_unique<DeadBush>(32, "tallgrass"));
        set(Tile::cloth, std::make_unique<ClothTile>(35));
        set(Tile::flower, std::make_unique<FlowerTile>(37, "flower_dandelion"));
        set(Tile::rose, std::make_unique<FlowerTile>(38, "flower_rose_blue"));
        set(Tile::mushroom1, std::make_unique<Mushroom>(39, "mushroom_brown"))->setLightEmission(0.125f);
        set(Tile::mushroom2, std::make_unique<Mushroom>(40, "mushroom_red"));
        set(Tile::goldBlock, std::make_unique<MetalTile>(41, "gold_block"));
        set(Tile::tnt, std::make_unique<TntTile>(46, "tnt_side"));
        set(Tile::bookshelf, std::make_unique<BookshelfTile>(47, "bookshelf", M::wood));
        set(Tile::obsidian, std::make_unique<ObsidianTile>(49, "obsidian", false));
        set(Tile::torch, std::make_unique<TorchTile>(50, "torch_on", M::decoration))
            ->setLightEmission(0.9375f);
        set(Tile::emeraldOre, std::make_unique<OreTile>(56, "diamond_ore"));
        set(Tile::crops, std::make_unique<CropTile>(59, "wheat_stage_x"));
        set(Tile::farmland, std::make_unique<FarmTile>(60));
        set(Tile::redStoneOre, std::make_unique<RedStoneOreTile>(73, "redstone_ore", false));
        set(Tile::redStoneOre_lit, std::make_unique<RedStoneOreTile>(74, "redstone_ore", true))
            ->setLightEmission(0.625f);
        set(Tile::topSnow, std::make_unique<TopSnowTile>(78, "snow", M::topSnow));
        set(Tile::ice, std::make_unique<IceTile>(79, "ice", M::ice))->setLightBlock(3);
        set(Tile::snow, std::make_unique<SnowTile>(80, "snow", M::snow));
        set(Tile::cactus, std::make_unique<CactusTile>(81));
        set(Tile::clay, std::make_unique<ClayTile>(82, "clay", M::clay));
        set(Tile::reeds, std::make_unique<ReedTile>(83, "reeds", M::plant));
        set(Tile::pumpkin, std::make_unique<PumpkinTile>(86, false));
        set(Tile::netherrack, std::make_unique<Tile>(87, std::string("netherrack"), M::stone));
        set(Tile::lightGem, std::make_unique<LightGemTile>(89, "glowstone", M::glass))
            ->setLightEmission(1.0f);
        set(Tile::litPumpkin, std::make_unique<PumpkinTile>(91, true))->setLightEmission(1.0f);
        set(Tile::invisible_bedrock, std::make_unique<InvisibleTile>(95, "stone", M::stone));
        set(Tile::stoneBrickSmooth, std::make_unique<MultiTextureTile>(98, "stonebrick", M::stone));
        set(Tile::melon, std::make_unique<MelonTile>(103));
        set(Tile::pumpkinStem, std::make_unique<StemTile>(104, Tile::pumpkin));
        set(Tile::melonStem, std::make_unique<StemTile>(105, Tile::melon));
        set(Tile::carrots, std::make_unique<CarrotTile>(141));
        set(Tile::potatoes, std::make_unique<PotatoTile>(142));
        set(Tile::quartzBlock, std::make_unique<QuartzBlockTile>(155));
        set(Tile::hayBlock, std::make_unique<HayBlockTile>(170));
        set(Tile::coalBlock, std::make_unique<MetalTile>(173, "coal_block"));
        set(Tile::beetroot, std::make_unique<BeetrootTile>(244));
        set(Tile::glowingObsidian, std::make_unique<ObsidianTile>(246, "glowing_obsidian", true))
            ->setLightEmission(0.875f);
        set(Tile::woodSlab, std::make_unique<WoodSlabTile>(157, true));
        set(Tile::woodSlabHalf, std::make_unique<WoodSlabTile>(158, false));
        set(Tile::fire, std::make_unique<FireTile>(51, "fire"))->setLightEmission(1.0f);

        // Stand-in items: one per tile id, and the named items from id 300 up.
        for (auto& t : owned) tileItems.push_back(std::make_unique<Item>(t->id - 256));
        // The order here decides the ids, so a name put in the middle shifts all that follow;
        // adding at the end keeps the others as they are.
        Item** named[] = {&Item::seeds_wheat, &Item::wheat, &Item::seeds_beetroot, &Item::beetroot,
                          &Item::carrot, &Item::potato, &Item::seeds_melon, &Item::seeds_pumpkin,
                          &Item::melon, &Item::reeds, &Item::clay, &Item::book, &Item::yellowDust,
                          &Item::coal, &Item::emerald, &Item::dye_powder, &Item::apple,
                          &Item::shears, &Item::flint, &Item::redStone, &Item::snowBall,
                          &Item::flintAndSteel};
        // Item constructors take the id less 256, so n starts at 44 for id 300. The 22 names use
        // 44 to 65, giving ids 300 for seeds_wheat to 321 for flintAndSteel, all clear of the tile
        // ids, which stay below 256.
        int n = 300 - 256;
        for (Item** slot : named) {
            items.push_back(std::make_unique<Item>(n++));
            namedSlots.emplace_back(slot, *slot);
            *slot = items.back().get();
        }
    }

    // Clears each set of statics before freeing what it points at. The two kinds are treated
    // differently: item statics return to their earlier values, while tile statics become null,
    // because set() does not keep what they held. A suite that needs its own tiles afterwards has
    // to build them again.
    ~NaturalTiles() {
        // A process-wide item table built by other suites gets its items back.
        for (auto& [slot, previous] : namedSlots) *slot = previous;
        items.clear();
        tileItems.clear();
        for (Tile** slot : statics) *slot = nullptr;
        owned.clear();
        // Runs after the tiles are gone, so Tile::tiles is left with nulls instead of freed
        // pointers, and no light value or flag of theirs stays behind.
        clear();
        // Drops the share held by the Tile class; the member still holds its own until the body is
        // done.
        Tile::_terrainTextureAtlas.reset();
        // A process-wide switch that a test may have turned on; left on, it would change how sand
        // and gravel fall in later tests.
        HeavyTile::instaFall = false;
    }

    // The destructor resets process-wide statics and frees the tiles behind them, so it must run
    // once for each build.
    NaturalTiles(const NaturalTiles&) = delete;
    NaturalTiles& operator=(const NaturalTiles&) = delete;

    // Declared first, so it is made before the containers below and destroyed after them.
    TestAtlas atlas;

private:
    // Starts a tile, takes ownership and publishes it through its static. The static is filled at
    // once because later constructors may read it: the stem tiles are passed Tile::pumpkin and
    // Tile::melon, which therefore have to be set earlier. The raw pointer comes back so that
    // light values can be chained on, after init() has run.
    Tile* set(Tile*& slot, std::unique_ptr<Tile> tile) {
        Tile* raw = tile.get();
        raw->init();
        owned.push_back(std::move(tile));
        slot = raw;
        // The parameter is a reference, so this is the address of the static itself, which the
        // destructor needs in order to null it.
        statics.push_back(&slot);
        return raw;
    }

    // Sets each per-id table to the state of a registry with no tiles. It only overwrites pointers
    // and frees nothing, so the owner of the old tiles still has to delete them. Index 0 is the
    // one translucent entry; 1 and up start opaque until a tile says otherwise.
    static void clear() {
        for (int i = 0; i < Tile::NUM_TILES; i++) {
            Tile::tiles[i] = nullptr;
            Tile::lightBlock[i] = 0;
            Tile::lightEmission[i] = 0;
            Tile::solid[i] = false;
            Tile::translucent[i] = i == 0; // light passes the empty cell
            Tile::shouldTick[i] = false;
            Tile::isEntityTile[i] = false;
        }
    }

    // In order of creation, which is also the order in which the tile items are made. Growth moves
    // the owning pointers but not the tiles, so raw pointers stay good.
    std::vector<std::unique_ptr<Tile>> owned;
    // Addresses of static members of Tile, valid for the whole process.
    std::vector<Tile**> statics;
    // Kept apart from the named items below because no static points at these, so they need no
    // undo step.
    std::vector<std::unique_ptr<Item>> tileItems;
    std::vector<std::unique_ptr<Item>> items;
    // Each static's address with the value it had before, which may be null if no item table was
    // built.
    std::vector<std::pair<Item**, Item*>> namedSlots;
};

} // namespace testworld
