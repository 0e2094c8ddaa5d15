// The tile registry: every tile kind with its id, static, hardness,
// sound, light, inventory categories and name, then the item of each tile.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "world/item/AuxDataTileItem.h"
#include "world/item/ClothTileItem.h"
#include "world/item/LeafTileItem.h"
#include "world/item/SaplingTileItem.h"
#include "world/item/StoneSlabTileItem.h"
#include "world/item/TileItem.h"
#include "world/material/Material.h"
#include "world/tile/BedTile.h"
#include "world/tile/BookshelfTile.h"
#include "world/tile/CactusTile.h"
#include "world/tile/CakeTile.h"
#include "world/tile/CarrotTile.h"
#include "world/tile/ChestTile.h"
#include "world/tile/ClayTile.h"
#include "world/tile/ClothTile.h"
#include "world/tile/CropTile.h"
#include "world/tile/DeadBush.h"
#include "world/tile/DirtTile.h"
#include "world/tile/DoorTile.h"
#include "world/tile/FarmTile.h"
#include "world/tile/FenceGateTile.h"
#include "world/tile/FenceTile.h"
#include "world/tile/FireTile.h"
#include "world/tile/FlowerTile.h"
#include "world/tile/FurnaceTile.h"
#include "world/tile/GlassTile.h"
#include "world/tile/GrassTile.h"
#include "world/tile/GravelTile.h"
#include "world/tile/HayBlockTile.h"
#include "world/tile/HeavyTile.h"
#include "world/tile/IceTile.h"
#include "world/tile/InvisibleTile.h"
#include "world/tile/LadderTile.h"
#include "world/tile/LeafTile.h"
#include "world/tile/LightGemTile.h"
#include "world/tile/LiquidTileDynamic.h"
#include "world/tile/LiquidTileStatic.h"
#include "world/tile/MelonTile.h"
#include "world/tile/MetalTile.h"
#include "world/tile/MultiTextureTile.h"
#include "world/tile/Mushroom.h"
#include "world/tile/NetherReactor.h"
#include "world/tile/ObsidianTile.h"
#include "world/tile/OreTile.h"
#include "world/tile/PotatoTile.h"
#include "world/tile/PoweredRailTile.h"
#include "world/tile/PumpkinTile.h"
#include "world/tile/QuartzBlockTile.h"
#include "world/tile/RailTile.h"
#include "world/tile/RedStoneOreTile.h"
#include "world/tile/ReedTile.h"
#include "world/tile/SandStoneTile.h"
#include "world/tile/Sapling.h"
#include "world/tile/SignTile.h"
#include "world/tile/SnowTile.h"
#include "world/tile/StairTile.h"
#include "world/tile/StemTile.h"
#include "world/tile/StoneSlabTile.h"
#include "world/tile/StoneTile.h"
#include "world/tile/StonecutterTile.h"
#include "world/tile/TallGrass.h"
#include "world/tile/ThinFenceTile.h"
#include "world/tile/Tile.h"
#include "world/tile/TntTile.h"
#include "world/tile/TopSnowTile.h"
#include "world/tile/TorchTile.h"
#include "world/tile/TrapDoorTile.h"
#include "world/tile/TreeTile.h"
#include "world/tile/WallTile.h"
#include "world/tile/WebTile.h"
#include "world/tile/WoodSlabTile.h"
#include "world/tile/WoodTile.h"
#include "world/tile/WoolCarpetTile.h"
#include "world/tile/WorkbenchTile.h"
#include "world/tile/BeetrootTile.h"

namespace {

using SoundType = Tile::SoundType;

// One tile of the table. A missing value means the registry makes no such
// call and the tile keeps what its constructor gave it.
struct TileRow {
    // The table is built before the tiles exist, so a row keeps the address of the static pointer
    // and not its value. initTiles writes the new tile through it and forgetNamedTiles writes null
    // through it. Both do so without a test, so a row must give a real address.
    Tile** slot;
    // Building the table only stores this factory; the tile is made when initTiles calls it. That
    // lets the stairs_wood lambda read Tile::wood, which may still be unset while the table is put
    // together. forgetNamedTiles walks the same rows but never calls it.
    std::function<Tile*()> make;
    // An explicit 0 is not the same as a missing value. The sapling row gives 0, so
    // setDestroyTime(0) is called, while the stairs rows give none and skip the call. The two
    // bedrock rows pass -1.
    std::optional<float> destroyTime;
    // Given values run from 5, as for the ores, up to 6000000 for the two bedrock rows. With none,
    // setExplodeable is not called at all.
    std::optional<float> explodeable;
    // Points at one of the static sound types of Tile, which the row does not own. Being a
    // pointer, it uses null where the other settings use an empty optional.
    const SoundType* sound;
    // Given values lie between 0.125 for the brown mushroom and 1.0 for tiles such as lava and
    // fire.
    std::optional<float> lightEmission;
    // Zero is a real setting here: the wool carpet row gives 0 and still has setLightBlock(0)
    // called. Lava is at the other end with 255.
    std::optional<int> lightBlock;
    // Each mask in the table is a single bit: 1, 2, 4 or 8. The plain items made at the end of
    // initTiles take their category from the tile, so a change here moves the item too. Tiles
    // listed in itemRows are the exception, as their items carry numbers of their own.
    std::optional<std::pair<int, int>> category; // tab, mask
    // This is not a unique key: water and calmWater are both "water", and the two furnaces share a
    // name as well. Null skips the call, as in the rows of invisible_bedrock and info_reserved6.
    const char* name;
};

// Fits the optional fields only. The sound and name fields are pointers, so a row leaves those out
// with NO_SOUND or nullptr instead.
constexpr std::nullopt_t none = std::nullopt;

// Gives a row one expression of pair type, which converts to the optional category field, so
// cat(1, 1) and none can stand in the same column.
std::pair<int, int> cat(int tab, int mask) { return {tab, mask}; }

// Each factory runs only when its row is reached, so a row may use the
// statics of the rows before it.
std::vector<TileRow> tileRows() {
    // Short names keep each row of the table on a few lines. Only addresses are taken here, so no
    // sound type is read until initTiles hands it to a tile.
    const SoundType* STONE = &Tile::SOUND_STONE;
    const SoundType* GRASS = &Tile::SOUND_GRASS;
    const SoundType* GRAVEL = &Tile::SOUND_GRAVEL;
    const SoundType* WOOD = &Tile::SOUND_WOOD;
    const SoundType* METAL = &Tile::SOUND_METAL;
    const SoundType* GLASS = &Tile::SOUND_GLASS;
    const SoundType* CLOTH = &Tile::SOUND_CLOTH;
    const SoundType* SAND = &Tile::SOUND_SAND;
    // This does not make a tile silent. It skips setSoundType, so the tile keeps the sound it
    // already has, as the liquids and the stairs do.
    const SoundType* NO_SOUND = nullptr;
    using S = std::string;

    // The order of the rows is the order in which the tiles are made, and it follows need rather
    // than id. A tile built from another must come after it: stairs_netherBricks (114) reads
    // Tile::netherBrick (112), and both stems read their fruit. The ids themselves may jump, as
    // with 134 to 136 standing before 109. A row moved above its base tile would read a slot that
    // this run has not filled yet.
    return {
        {&Tile::rock, [] { return new StoneTile(1, "stone"); },
         1, 10, STONE, none, none, cat(1, 1), "stone"},
        {&Tile::grass, [] { return new GrassTile(2); },
         0.6f, none, GRASS, none, none, cat(1, 1), "grass"},
        {&Tile::dirt, [] { return new DirtTile(3, "dirt", Material::dirt); },
         0.5f, none, GRAVEL, none, none, cat(1, 1), "dirt"},
        {&Tile::stoneBrick, [] { return new Tile(4, S("cobblestone"), Material::stone); },
         2, 10, STONE, none, none, cat(1, 1), "stonebrick"},
        {&Tile::wood, [] { return new WoodTile(5); },
         2, 5, WOOD, none, none, cat(1, 1), "wood"},
        {&Tile::sapling, [] { return new Sapling(6, "sapling"); },
         0, none, GRASS, none, none, cat(2, 1), "sapling"},
        {&Tile::unbreakable, [] { return new Tile(7, S("bedrock"), Material::stone); },
         -1, 6000000, STONE, none, none, cat(1, 1), "bedrock"},
        {&Tile::water,
         [] { return new LiquidTileDynamic(8, Material::water, "still_water", "flowing_water"); },
         100, none, NO_SOUND, none, 3, cat(1, 1), "water"},
        {&Tile::calmWater,
         [] { return new LiquidTileStatic(9, Material::water, "still_water", "flowing_water"); },
         100, none, NO_SOUND, none, 3, cat(1, 1), "water"},
        {&Tile::lava,
         [] { return new LiquidTileDynamic(10, Material::lava, "still_lava", "flowing_lava"); },
         0, none, NO_SOUND, 1.0f, 255, cat(1, 1), "lava"},
        {&Tile::calmLava,
         [] { return new LiquidTileStatic(11, Material::lava, "still_lava", "flowing_lava"); },
         100, none, NO_SOUND, 1.0f, 255, cat(1, 1), "lava"},
        {&Tile::sand, [] { return new HeavyTile(12, "sand"); },
         0.5f, none, SAND, none, none, cat(1, 1), "sand"},
        {&Tile::gravel, [] { return new GravelTile(13, "gravel"); },
         0.6f, none, GRAVEL, none, none, cat(1, 1), "gravel"},
        {&Tile::goldOre, [] { return new OreTile(14, "gold_ore"); },
         3, 5, STONE, none, none, cat(1, 8), "oreGold"},
        {&Tile::ironOre, [] { return new OreTile(15, "iron_ore"); },
         3, 5, STONE, none, none, cat(1, 8), "oreIron"},
        {&Tile::coalOre, [] { return new OreTile(16, "coal_ore"); },
         3, 5, STONE, none, none, cat(1, 1), "oreCoal"},
        {&Tile::treeTrunk, [] { return new TreeTile(17); },
         2, none, WOOD, none, none, cat(1, 1), "log"},
        {&Tile::leaves, [] { return new LeafTile(18, "leaves"); },
         0.2f, none, GRASS, none, 1, cat(2, 1), "leaves"},
        {&Tile::sponge, [] { return new Tile(19, S("sponge"), Material::dirt); },
         0.6f, none, GRASS, none, none, cat(2, 1), "sponge"},
        {&Tile::glass, [] { return new GlassTile(20, "glass", Material::glass); },
         0.3f, none, GLASS, none, none, cat(2, 1), "glass"},
        {&Tile::lapisOre, [] { return new OreTile(21, "lapis_ore"); },
         3, 5, STONE, none, none, cat(1, 1), "oreLapis"},
        {&Tile::lapisBlock, [] { return new Tile(22, S("lapis_block"), Material::stone); },
         3, 5, STONE, none, none, cat(2, 8), "blockLapis"},
        {&Tile::sandStone, [] { return new SandStoneTile(24, "sandstone"); },
         0.8f, none, STONE, none, none, cat(1, 1), "sandStone"},
        {&Tile::bed, [] { return new BedTile(26); },
         0.2f, none, NO_SOUND, none, none, cat(2, 1), "bed"},
        {&Tile::goldenRail, [] { return new PoweredRailTile(27); },
         0.7f, none, METAL, none, none, cat(3, 2), "goldenRail"},
        {&Tile::web, [] { return new WebTile(30, "web", Material::web); },
         4, none, NO_SOUND, none, 1, cat(2, 8), "web"},
        {&Tile::tallgrass, [] { return new TallGrass(31, "tallgrass"); },
         0, none, GRASS, none, none, cat(2, 8), "tallgrass"},
        {&Tile::deadBush, [] { return new DeadBush(32, "tallgrass"); },
         0, none, GRASS, none, none, cat(2, 1), "deadbush"},
        {&Tile::cloth, [] { return new ClothTile(35); },
         0.8f, none, CLOTH, none, none, cat(2, 1), "cloth"},
        {&Tile::flower, [] { return new FlowerTile(37, "flower_dandelion"); },
         0, none, GRASS, none, none, cat(2, 8), "flower"},
        {&Tile::rose, [] { return new FlowerTile(38, "flower_rose_blue"); },
         0, none, GRASS, none, none, cat(2, 8), "rose"},
        {&Tile::mushroom1, [] { return new Mushroom(39, "mushroom_brown"); },
         0, none, GRASS, 0.125f, none, cat(2, 8), "mushroom"},
        {&Tile::mushroom2, [] { return new Mushroom(40, "mushroom_red"); },
         0, none, GRASS, none, none, cat(2, 8), "mushroom"},
        {&Tile::goldBlock, [] { return new MetalTile(41, "gold_block"); },
         3, 10, METAL, none, none, cat(2, 8), "blockGold"},
        {&Tile::ironBlock, [] { return new MetalTile(42, "iron_block"); },
         5, 10, METAL, none, none, cat(2, 8), "blockIron"},
        {&Tile::stoneSlab, [] { return new StoneSlabTile(43, true); },
         2, 10, STONE, none, none, cat(1, 1), "stoneSlab"},
        {&Tile::stoneSlabHalf, [] { return new StoneSlabTile(44, false); },
         2, 10, STONE, none, none, cat(1, 1), "stoneSlab"},
        {&Tile::redBrick, [] { return new Tile(45, S("brick"), Material::stone); },
         2, 10, STONE, none, none, cat(1, 1), "brick"},
        {&Tile::tnt, [] { return new TntTile(46, "tnt_side"); },
         0, none, GRASS, none, none, cat(3, 2), "tnt"},
        {&Tile::bookshelf, [] { return new BookshelfTile(47, "bookshelf", Material::wood); },
         1.5f, none, WOOD, none, none, cat(2, 8), "bookshelf"},
        {&Tile::mossStone, [] { return new Tile(48, S("cobblestone_mossy"), Material::stone); },
         2, 10, STONE, none, none, cat(1, 1), "stoneMoss"},
        {&Tile::obsidian, [] { return new ObsidianTile(49, "obsidian", false); },
         10, 2000, STONE, none, none, cat(1, 1), "obsidian"},
        {&Tile::torch, [] { return new TorchTile(50, "torch_on", Material::decoration); },
         0, none, WOOD, 0.9375f, none, cat(3, 2), "torch"},
        {&Tile::stairs_wood, [] { return new StairTile(53, Tile::wood, 0); },
         none, none, NO_SOUND, none, none, cat(1, 1), "stairsWood"},
        {&Tile::chest, [] { return new ChestTile(54); },
         2.5f, none, WOOD, none, none, cat(2, 1), "chest"},
        {&Tile::emeraldOre, [] { return new OreTile(56, "diamond_ore"); },
         3, 5, STONE, none, none, cat(1, 8), "oreDiamond"},
        {&Tile::emeraldBlock, [] { return new MetalTile(57, "diamond_block"); },
         5, 10, METAL, none, none, cat(2, 8), "blockDiamond"},
        {&Tile::workBench, [] { return new WorkbenchTile(58); },
         2.5f, none, WOOD, none, none, cat(2, 1), "workbench"},
        {&Tile::crops, [] { return new CropTile(59, "wheat_stage_x"); },
         0, none, GRASS, none, none, cat(4, 1), "crops"},
        {&Tile::farmland, [] { return new FarmTile(60); },
         0.6f, none, GRAVEL, none, none, cat(1, 1), "farmland"},
        {&Tile::furnace, [] { return new FurnaceTile(61, false); },
         3.5f, none, STONE, none, none, cat(2, 1), "furnace"},
        {&Tile::furnace_lit, [] { return new FurnaceTile(62, true); },
         3.5f, none, STONE, 0.875f, none, cat(2, 1), "furnace"},
        {&Tile::sign, [] { return new SignTile(63, true); },
         1, none, WOOD, none, none, cat(2, 8), "sign"},
        {&Tile::door_wood, [] { return new DoorTile(64, Material::wood); },
         3, none, WOOD, none, none, cat(2, 1), "doorWood"},
        {&Tile::ladder, [] { return new LadderTile(65, "ladder", Material::decoration); },
         0.4f, none, WOOD, none, none, cat(2, 1), "ladder"},
        {&Tile::rail, [] { return new RailTile(66); },
         0.7f, none, METAL, none, none, cat(3, 2), "rail"},
        {&Tile::stairs_stone, [] { return new StairTile(67, Tile::stoneBrick, 0); },
         none, none, NO_SOUND, none, none, cat(1, 1), "stairsStone"},
        {&Tile::wallSign, [] { return new SignTile(68, false); },
         1, none, WOOD, none, none, cat(2, 8), "sign"},
        {&Tile::door_iron, [] { return new DoorTile(71, Material::metal); },
         5, none, METAL, none, none, cat(2, 1), "doorIron"},
        {&Tile::redStoneOre, [] { return new RedStoneOreTile(73, "redstone_ore", false); },
         3, 5, STONE, none, none, cat(1, 8), "oreRedstone"},
        {&Tile::redStoneOre_lit, [] { return new RedStoneOreTile(74, "redstone_ore", true); },
         3, 5, STONE, 0.625f, none, cat(2, 8), "oreRedstone"},
        {&Tile::topSnow, [] { return new TopSnowTile(78, "snow", Material::topSnow); },
         0.1f, none, CLOTH, none, none, cat(2, 1), "snow"},
        {&Tile::ice, [] { return new IceTile(79, "ice", Material::ice); },
         0.5f, none, GLASS, none, 3, cat(1, 1), "ice"},
        {&Tile::snow, [] { return new SnowTile(80, "snow", Material::snow); },
         0.2f, none, CLOTH, none, none, cat(1, 1), "snow"},
        {&Tile::cactus, [] { return new CactusTile(81); },
         0.4f, none, CLOTH, none, none, cat(2, 1), "cactus"},
        {&Tile::clay, [] { return new ClayTile(82, "clay", Material::clay); },
         0.6f, none, GRAVEL, none, none, cat(1, 1), "clay"},
        {&Tile::reeds, [] { return new ReedTile(83, "reeds", Material::plant); },
         0, none, GRASS, none, none, cat(2, 1), "reeds"},
        {&Tile::fence, [] { return new FenceTile(85, "planks", Material::wood); },
         2, 5, WOOD, none, none, cat(2, 1), "fence"},
        {&Tile::pumpkin, [] { return new PumpkinTile(86, false); },
         1, none, WOOD, none, none, cat(2, 1), "pumpkin"},
        {&Tile::netherrack, [] { return new Tile(87, S("netherrack"), Material::stone); },
         0.4f, none, STONE, none, none, cat(1, 1), "hellrock"},
        {&Tile::lightGem, [] { return new LightGemTile(89, "glowstone", Material::glass); },
         0.3f, none, GLASS, 1.0f, none, cat(2, 1), "lightgem"},
        {&Tile::litPumpkin, [] { return new PumpkinTile(91, true); },
         1, none, WOOD, 1.0f, none, cat(2, 1), "litpumpkin"},
        {&Tile::cake, [] { return new CakeTile(92); },
         0.5f, none, CLOTH, none, none, cat(2, 4), "cake"},
        {&Tile::invisible_bedrock, [] { return new InvisibleTile(95, "stone", Material::stone); },
         -1, 6000000, NO_SOUND, none, none, none, nullptr},
        {&Tile::trapdoor, [] { return new TrapDoorTile(96, Material::wood); },
         3, none, WOOD, none, none, cat(2, 1), "trapdoor"},
        {&Tile::stoneBrickSmooth,
         [] { return new MultiTextureTile(98, "stonebrick", Material::stone); },
         1.5f, 10, STONE, none, none, cat(1, 1), "stonebricksmooth"},
        {&Tile::ironFence,
         [] { return new ThinFenceTile(101, "iron_bars", "iron_bars", Material::metal, true); },
         5, 10, METAL, none, none, cat(2, 8), "fenceiro"},
        {&Tile::thinGlass,
         [] { return new ThinFenceTile(102, "glass", "glass_pane_top", Material::glass, false); },
         0.3f, none, GLASS, none, none, cat(2, 1), "thinGlass"},
        {&Tile::melon, [] { return new MelonTile(103); },
         1, none, WOOD, none, none, cat(2, 4), "melon"},
        {&Tile::pumpkinStem, [] { return new StemTile(104, Tile::pumpkin); },
         0, none, WOOD, none, none, cat(2, 4), "pumpkinStem"},
        {&Tile::melonStem, [] { return new StemTile(105, Tile::melon); },
         0, none, WOOD, none, none, cat(2, 4), "pumpkinStem"},
        {&Tile::fenceGate, [] { return new FenceGateTile(107, "planks", Material::wood); },
         2, 5, WOOD, none, none, cat(2, 1), "fenceGate"},
        {&Tile::stairs_brick, [] { return new StairTile(108, Tile::redBrick, 0); },
         none, none, NO_SOUND, none, none, cat(1, 1), "stairsBrick"},
        {&Tile::woodStairsDark, [] { return new StairTile(134, Tile::wood, 1); },
         none, none, NO_SOUND, none, none, cat(1, 1), "stairsWoodSpruce"},
        {&Tile::woodStairsBirch, [] { return new StairTile(135, Tile::wood, 2); },
         none, none, NO_SOUND, none, none, cat(1, 1), "stairsWoodBirch"},
        {&Tile::woodStairsJungle, [] { return new StairTile(136, Tile::wood, 3); },
         none, none, NO_SOUND, none, none, cat(1, 1), "stairsWoodJungle"},
        {&Tile::stairs_stoneBrickSmooth,
         [] { return new StairTile(109, Tile::stoneBrickSmooth, 0); },
         none, none, NO_SOUND, none, none, cat(1, 1), "stairsStoneBrickSmooth"},
        {&Tile::netherBrick, [] { return new Tile(112, S("nether_brick"), Material::stone); },
         2, 10, STONE, none, none, cat(1, 1), "netherBrick"},
        {&Tile::stairs_netherBricks, [] { return new StairTile(114, Tile::netherBrick, 0); },
         none, none, NO_SOUND, none, none, cat(1, 1), "stairsNetherBrick"},
        {&Tile::activatorRail, [] { return new CakeTile(126); },
         0.5f, none, CLOTH, none, none, cat(3, 4), "cake"},
        {&Tile::stairs_sandStone, [] { return new StairTile(128, Tile::sandStone, 0); },
         none, none, NO_SOUND, none, none, cat(1, 1), "stairsSandStone"},
        {&Tile::cobbleWall, [] { return new WallTile(139, Tile::stoneBrick); },
         none, none, NO_SOUND, none, none, cat(2, 1), "cobbleWall"},
        {&Tile::carrots, [] { return new CarrotTile(141); },
         0, none, NO_SOUND, none, none, cat(2, 4), "carrots"},
        {&Tile::potatoes, [] { return new PotatoTile(142); },
         0, none, NO_SOUND, none, none, cat(2, 4), "potatoes"},
        {&Tile::quartzBlock, [] { return new QuartzBlockTile(155); },
         0.8f, none, STONE, none, none, cat(1, 1), "quartzBlock"},
        {&Tile::stairs_quartz, [] { return new StairTile(156, Tile::quartzBlock, 0); },
         none, none, NO_SOUND, none, none, cat(1, 1), "stairsQuartz"},
        {&Tile::woodSlab, [] { return new WoodSlabTile(157, true); },
         2, 10, WOOD, none, none, cat(1, 1), "woodSlab"},
        {&Tile::woodSlabHalf, [] { return new WoodSlabTile(158, false); },
         2, 10, WOOD, none, none, cat(1, 1), "woodSlab"},
        {&Tile::hayBlock, [] { return new HayBlockTile(170); },
         0.5f, none, GRASS, none, none, cat(2, 8), "hayBlock"},
        {&Tile::woolCarpet, [] { return new WoolCarpetTile(171); },
         0.1f, none, CLOTH, none, 0, cat(2, 8), "woolCarpet"},
        {&Tile::coalBlock, [] { return new MetalTile(173, "coal_block"); },
         5, 10, STONE, none, none, cat(2, 8), "blockCoal"},
        {&Tile::beetroot, [] { return new BeetrootTile(244); },
         0, none, NO_SOUND, none, none, cat(2, 4), "beetroot"},
        {&Tile::stonecutterBench, [] { return new StonecutterTile(245); },
         2.5f, none, STONE, none, none, cat(2, 1), "stonecutter"},
        {&Tile::glowingObsidian, [] { return new ObsidianTile(246, "glowing_obsidian", true); },
         10, 2000, STONE, 0.875f, none, cat(2, 1), "glowingobsidian"},
        {&Tile::netherReactor,
         [] { return new NetherReactor(247, "reactor_core_stage_x", Material::metal); },
         3, none, METAL, none, none, cat(2, 1), "netherreactor"},
        {&Tile::info_updateGame1, [] { return new Tile(248, S("missing_tile"), Material::dirt); },
         1, none, GRAVEL, none, none, cat(1, 1), "info_update"},
        {&Tile::info_updateGame2, [] { return new Tile(249, S("missing_tile"), Material::dirt); },
         1, none, GRAVEL, none, none, cat(1, 1), "info_update"},
        {&Tile::info_reserved6, [] { return new Tile(255, Material::dirt); },
         none, none, NO_SOUND, none, none, none, nullptr},
        // Fire comes last: it reads many of the tiles above to fill its burn tables.
        {&Tile::fire, [] { return new FireTile(51, "fire"); },
         0, none, WOOD, 1.0f, none, cat(1, 1), "fire"},
    };
}

// One special tile item: the tile it stands for, how it is made, its tab,
// mask and name.
struct ItemRow {
    // Also an address, read only when the item is made, by which time the tile rows have filled
    // the slot. The const lets this table read the slot but not change it.
    Tile* const* tile;
    // The tile is passed in because the item's number is worked out from its id, so the id is
    // written down just once, in the tile table.
    std::function<Item*(Tile*)> make;
    // Plain numbers and not optionals, since every special item sets its own category.
    int tab, mask;
    // Passed on without a null test, unlike the name of a tile row, so each row must give one.
    const char* name;
};

// Lists the tiles that need something other than a plain TileItem. A tile left out of this list
// still gets an item from the last loop of initTiles. The category is stated again because it can
// differ from the tile's: the leaves tile has mask 1, but its item has mask 8.
std::vector<ItemRow> itemRows() {
    // Shared by the rows that need no item class of their own. It captures nothing, so it can be
    // copied into many rows and outlive this function. For the log, with id 17, the item
    // constructor gets 17 - 256 = -239 and the tile itself.
    auto aux = [](Tile* t) -> Item* { return new AuxDataTileItem(t->id - 256, t); };
    // Cloth, the stone slab half, the sapling and the leaves have their own item classes, whose
    // constructors take the number alone. The order of these rows does not matter, because every
    // tile exists by then and no row reads another row's item.
    return {
        {&Tile::cloth, [](Tile* t) -> Item* { return new ClothTileItem(t->id - 256); },
         2, 1, "cloth"},
        {&Tile::treeTrunk, aux, 1, 1, "log"},
        {&Tile::stoneBrickSmooth, aux, 1, 1, "stonebricksmooth"},
        {&Tile::stoneSlabHalf, [](Tile* t) -> Item* { return new StoneSlabTileItem(t->id - 256); },
         1, 1, "stoneSlab"},
        {&Tile::sapling, [](Tile* t) -> Item* { return new SaplingTileItem(t->id - 256); },
         2, 1, "sapling"},
        {&Tile::leaves, [](Tile* t) -> Item* { return new LeafTileItem(t->id - 256); },
         2, 8, "leaves"},
        {&Tile::sandStone, aux, 1, 1, "sandStone"},
        {&Tile::woodSlabHalf, aux, 1, 1, "woodSlab"},
        {&Tile::wood, aux, 1, 1, "wood"},
        {&Tile::quartzBlock, aux, 1, 1, "quartzBlock"},
        {&Tile::cobbleWall, aux, 2, 1, "cobbleWall"},
        {&Tile::tallgrass, aux, 2, 8, "tallgrass"},
        {&Tile::woolCarpet, aux, 2, 8, "woolCarpet"},
    };
}

// The tiles whose faces turn by a position-dependent quarter turn.
Tile** const RANDOMIZED_FACES[] = {&Tile::dirt,   &Tile::calmLava,   &Tile::sand,
                                   &Tile::sponge, &Tile::netherrack, &Tile::coalBlock};

} // namespace

// Walks the same table as initTiles, so a newly added row is reset here with no further change. It
// clears the named pointers only: it deletes no tile and leaves the tiles array as it is.
void Tile::forgetNamedTiles() {
    // Calling tileRows again makes no tiles, because the factories are not run. After this loop a
    // named tile such as Tile::wood is null until initTiles has run again.
    for (const TileRow& row : tileRows()) *row.slot = nullptr;
}

// Works in a fixed order: atlas, empty array, tiles, face turning, special items, plain items.
// Each step uses what the earlier ones left behind, so none can be moved up. Anything that reads a
// named tile has to wait until its row is done.
void Tile::initTiles(std::shared_ptr<TextureAtlas> terrainAtlas) {
    // The tile constructors read the atlas, so it comes first.
    _terrainTextureAtlas = std::move(terrainAtlas);
    // The slot is taken by reference, since a copy would leave the array unchanged. Entries left
    // from an earlier run would otherwise pass the null test in the last loop and be taken for
    // tiles of this run.
    for (Tile*& slot : tiles) slot = nullptr;

    // A tile is set up in full before its slot is written at the end of the pass. So when a later
    // factory reads a named tile, it gets one with its final hardness, sound and name, not a
    // half-made one.
    for (const TileRow& row : tileRows()) {
        // The factory may read the named tiles of earlier rows, so it must run inside this loop,
        // one row at a time. Making all the tiles first and storing them afterwards would hand the
        // stairs their base tile too early.
        Tile* tile = row.make();
        // Runs once the object is fully constructed, so virtual calls made from it reach the
        // subclass. It comes before the setters so that the values of the row have the last word
        // over anything it sets.
        tile->init();
        // The test asks whether a value is present, not whether it is nonzero, so a hardness of 0
        // is applied like any other. The same holds for the other optional fields below.
        if (row.destroyTime) tile->setDestroyTime(*row.destroyTime);
        // Stays after setDestroyTime, so that an explosion value given in the row stands whatever
        // the hardness setter does.
        if (row.explodeable) tile->setExplodeable(*row.explodeable);
        if (row.sound != nullptr) tile->setSoundType(*row.sound);
        if (row.lightEmission) tile->setLightEmission(*row.lightEmission);
        if (row.lightBlock) tile->setLightBlock(*row.lightBlock);
        if (row.category) tile->setCategory(row.category->first, row.category->second);
        // The null test matters because two rows have no name to give.
        if (row.name != nullptr) tile->setDescriptionId(row.name);
        *row.slot = tile;
    }
    // Has to follow the table loop, because the slots are read here without a null test. Each tile
    // in the list therefore needs a row in the table; coalBlock, for one, is filled only near its
    // end. The value replaces whatever the constructor chose.
    for (Tile** tile : RANDOMIZED_FACES) (*tile)->randomizedFaces = 255;

    // Must run after the tiles, since each factory reads the id of its tile, and before the plain
    // items, which are made only for ids that still have none.
    for (const ItemRow& row : itemRows()) {
        // The slot is read at this point, so the factory receives the tile made in this run. It
        // uses the pointer at once and must not be given null.
        Item* item = row.make(*row.tile);
        item->setCategory(row.tab, row.mask);
        item->setDescriptionId(row.name);
    }
    // Goes by id and not by table row, so it covers whatever the array holds. Ids without a tile,
    // such as 23, are passed over.
    for (int id = 0; id < NUM_TILES; id++) {
        // The second test protects the special items: without it, cloth (35) would get a plain
        // TileItem on top of its ClothTileItem. Item::items is not cleared in this function, so an
        // item already present for an id also stops a new one from being made. The lookup uses the
        // plain tile id, although the item constructors are given that id less 256.
        if (tiles[id] == nullptr || Item::items[id] != nullptr) continue;
        // Uses the same offset as the special items, so both kinds are numbered alike. Stone, with
        // id 1, gives 1 - 256 = -255.
        Item* item = new TileItem(id - 256);
        // Taken from the tile, so a plain item appears in the same place as its tile row says. For
        // a row without a category, these are the values the tile had from its own setup. No name
        // is set on the item here.
        item->setCategory(tiles[id]->creativeCategory, tiles[id]->craftingMask);
    }
}
