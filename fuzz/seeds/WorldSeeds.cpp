/*
 * Builds seeds for the readers of saved worlds by filling a level, saving it through the game's
 * storage code and filing the resulting bytes. Entities and tile entities are saved together in
 * entities.dat and then one by one as compounds; chunks, the player and the level data follow. The
 * order in writeWorld matters: entities.dat is taken before the player joins the level, and
 * level.dat is rewritten along the way, so each state is copied out before the next save replaces
 * it.
 */
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "nbt/NbtTestTrees.h"
#include "seeds/SeedFolder.h"
#include "seeds/Seeds.h"
#include "support/FuzzLevel.h"
#include "support/FuzzWorld.h"
#include "support/FuzzWorldFolder.h"
#include "util/Compression.h"
#include "util/RakDataOutput.h"
#include "world/entity/Entity.h"
#include "world/entity/Mob.h"
#include "world/entity/MobFactory.h"
#include "world/entity/decoration/Painting.h"
#include "world/entity/item/FallingTile.h"
#include "world/entity/item/ItemEntity.h"
#include "world/entity/item/Minecart.h"
#include "world/entity/item/PrimedTnt.h"
#include "world/entity/player/Player.h"
#include "world/entity/projectile/Arrow.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/storage/ChunkRecord.h"
#include "world/level/storage/ExternalFileLevelStorage.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/LevelSettings.h"
#include "world/level/storage/RegionFile.h"
#include "world/level/storage/StorageFile.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/ChestTileEntity.h"
#include "world/tile/entity/FurnaceTileEntity.h"
#include "world/tile/entity/NetherReactorTileEntity.h"
#include "world/tile/entity/SignTileEntity.h"

namespace {
const int MOB_TYPES[] = {10, 11, 12, 13, 32, 33, 34, 35, 36};

Bytes fileOf(const std::string& path) {
    std::vector<uint8_t> bytes;
    StorageFile::read(path, bytes, 64u << 20);
    return bytes;
}

// A level full of what entities.dat can hold: every mob kind, the other
// entity kinds, a rider on its mount, and every tile entity kind.
void populate(Level& level) {
    // The mobs stand in a row three blocks apart, so the nine kinds run from x = 20.5 to 44.5.
    float x = 20.5f;
    for (int type : MOB_TYPES) {
        Mob* mob = MobFactory::CreateMob(type, &level);
        mob->setPos(x, 70.0f, 20.5f);
        level.addEntity(mob);
        x += 3.0f;
    }
    ItemInstance apples(Item::apple, 3);
    level.addEntity(new ItemEntity(&level, 30.5f, 70.0f, 30.5f, apples));
    level.addEntity(new FallingTile(&level, 31.5f, 80.0f, 30.5f, Tile::sand->id, 0));
    level.addEntity(new PrimedTnt(&level, 32.5f, 70.0f, 30.5f));
    level.addEntity(new Arrow(&level, 33.5f, 70.0f, 30.5f));
    level.addEntity(new Painting(&level, 34, 70, 30, 0));
    level.addEntity(Minecart::createMinecart(&level, 35.5f, 70.0f, 30.5f, 0));
    Mob* mount = MobFactory::CreateMob(12, &level);
    Mob* rider = MobFactory::CreateMob(34, &level);
    mount->setPos(40.5f, 70.0f, 40.5f);
    rider->setPos(40.5f, 71.0f, 40.5f);
    level.addEntity(mount);
    level.addEntity(rider);
    // Both mobs are placed and in the level before they are joined, the rider one block above its
    // mount.
    rider->ride(mount);

    // The tile entities are made with new and handed to the level by setTileEntity below; nothing
    // here deletes them.
    auto* chest = new ChestTileEntity();
    ItemInstance stones(Tile::rock, 64);
    ItemInstance bow(Item::bow, 1, 17);
    // The filled slots, 0 and 5, leave a gap between them, so the saved list has to carry slot
    // numbers to be read back correctly.
    chest->setItem(0, &stones);
    chest->setItem(5, &bow);
    auto* furnace = new FurnaceTileEntity();
    ItemInstance ore(Tile::ironOre, 4);
    furnace->setItem(0, &ore);
    auto* sign = new SignTileEntity();
    sign->lines[0] = "Welcome";
    sign->lines[2] = "to the seeds";
    struct Placed {
        Tile* tile;
        TileEntity* entity;
    };
    int px = 50;
    for (const Placed& p : {Placed{Tile::chest, chest}, Placed{Tile::furnace, furnace},
                            Placed{Tile::sign, sign},
                            Placed{Tile::netherReactor, new NetherReactorTileEntity()}}) {
        // The tile is set before its entity, so the entity is attached to a cell that already
        // holds the matching tile.
        level.setTileNoUpdate(px, 70, 50, p.tile->id);
        level.setTileEntity(px, 70, 50, p.entity);
        px += 2;
    }
}

// Every entity's and tile entity's own compound, and the trees around them.
void writeCompounds(SeedFolder& out, Level& level) {
    int n = 0;
    for (Entity* e : level.getAllEntities()) {
        CompoundTag tag;
        // An entity whose save returns false gets no seed and uses up no number, so the names stay
        // consecutive.
        if (!e->save(&tag)) continue;
        const Bytes bytes = namedTagBytes(tag);
        out.put("entity_compound", "entity" + std::to_string(n++), bytes);
        // n has already moved on in the line above, so the same bytes are entity0 for the compound
        // target and entity1 for this one.
        out.put("nbt_read", "entity" + std::to_string(n), bytes);
    }
    n = 0;
    for (TileEntity* te : level.tileEntityList) {
        CompoundTag tag;
        if (!te->save(&tag)) continue;
        out.put("tile_entity_compound", "tile" + std::to_string(n++), namedTagBytes(tag));
    }
    out.put("nbt_read", "every_tag", namedTagBytes(*sampleTree()));
    for (int type : MOB_TYPES) {
        // These mobs exist only for their synchronised data. They are never added to the level, so
        // the unique_ptr is their sole owner and frees them each round.
        std::unique_ptr<Mob> mob(MobFactory::CreateMob(type, &level));
        out.put("synched_data", "mob" + std::to_string(type),
                writtenBy([&](IDataOutput& o) { mob->getEntityData()->packAll(&o); }));
    }
}

Bytes oldPlayerRecord() {
    // The oldest worlds' record: position, motion, angles, fall distance,
    // fire and air ticks and the ground flag, little-endian.
    const float numbers[] = {128.5f, 70.0f, 120.5f, 0.1f, -0.08f, 0.0f, 90.0f, 10.0f, 0.0f};
    // The nine floats fill bytes 0 to 35 of the 44. Bytes 36 and 37, the fire ticks, stay zero,
    // and so do the last three.
    std::vector<uint8_t> record(44, 0);
    std::memcpy(record.data(), numbers, sizeof numbers);
    // Low byte first: 44 + 1 * 256 = 300.
    record[38] = 44; // air supply 300
    record[39] = 1;
    // The ground flag, set.
    record[40] = 1;
    return StorageFile::frame(nullptr, 1, record);
}

void writeChunks(SeedFolder& out, Level& level) {
    // Tiles that tick once the chunk is in play: liquids above air, sand
    // and gravel in the air, fire, crops, a sapling.
    const std::pair<Tile*, int> ticking[] = {{Tile::water, 0}, {Tile::lava, 0}, {Tile::sand, 0},
                                             {Tile::gravel, 0}, {Tile::fire, 0}, {Tile::crops, 3},
                                             {Tile::sapling, 1}, {Tile::calmWater, 0}};
    // Eight tiles two apart take x = 1, 3 and so on up to 15, which keeps them all inside chunk
    // (0, 0), the one recorded below.
    int x = 1;
    for (const auto& [tile, data] : ticking) {
        level.setTileAndDataNoUpdate(x, 80, 5, tile->id, data);
        x += 2;
    }
    std::vector<uint8_t> payload;
    ChunkRecord::write(level.getChunk(0, 0), payload);
    out.put("chunk_in_level", "ticking", payload);
    // The buffer is used again for a second chunk; the ticking seed has already been written from
    // it.
    ChunkRecord::write(level.getChunk(1, 1), payload);
    out.put("chunk_record", "current", [&] {
        // This target's input has one byte ahead of the record, so the payload is copied behind
        // it.
        Bytes b{2};
        b.insert(b.end(), payload.begin(), payload.end());
        return b;
    }());
    out.put("chunk_record", "oldest", Bytes{0, 1, 1, 0, 3, 3});

    // chunks.dat with small records, as a save leaves them after growing.
    const std::string folder = FuzzWorldFolder::fresh("chunks");
    {
        RegionFile file(folder);
        file.open();
        const std::vector<uint8_t> small(100, 7), larger(5000, 3);
        file.writeChunk(0, 0, small.data(), small.size());
        file.writeChunk(3, 1, larger.data(), larger.size());
        file.writeChunk(31, 31, small.data(), small.size());
        // Chunk (0, 0) is written a second time, growing from 100 bytes to 5000, so the file shows
        // what a rewrite with a larger record leaves behind.
        file.writeChunk(0, 0, larger.data(), larger.size());
    }
    const Bytes chunks = fileOf(folder + "/chunks.dat");
    out.put("chunks_dat", "three", chunks);
    std::vector<unsigned char> packed;
    // The level cache seed is the same chunks.dat, packed as a whole.
    compression::gzip::compressBytes(chunks.data(), chunks.size(), 1, packed);
    out.put("level_cache", "three", packed);
}
} // namespace

void seeds::writeWorld(SeedFolder& out) {
    const std::string folder = FuzzWorldFolder::fresh("world");
    FuzzWorld world(folder);
    Level& level = world.level;
    populate(level);
    // entities.dat is read only after this save has put the populated level on disk.
    world.storage.saveGame(&level);
    out.put("entities_dat", "everything", fileOf(folder + "/entities.dat"));
    writeCompounds(out, level);
    writeChunks(out, level);

    auto* player = new Player(&level);
    player->name = "Wanderer";
    player->setPos(100.5f, 72.0f, 90.5f);
    ItemInstance torches(Tile::torch, 20);
    player->inventory->add(&torches);
    // The level gets the player only now, after the entity seeds were made. The same pointer is
    // used again below for the player file and level.dat, so it has to stay alive until the end.
    level.addEntity(player);
    world.storage.save(player);
    out.put("player_file", "wanderer",
            fileOf(ExternalFileLevelStorage::playerFilePath(folder + "/players", player->name)));

    // level.dat with its player, in the current form and in the oldest.
    LevelData data(LevelSettings(123456, 0), "Seed world", 1);
    data.setSpawn(128, 70, 128);
    data.setTime(5000);
    std::vector<Player*> players{player};
    ExternalFileLevelStorage::saveLevelData(folder, data, &players);
    out.put("level_dat", "tagged", fileOf(folder + "/level.dat"));
    // The same data and player as in the tagged level.dat, but as a bare tag tree without the file
    // around it.
    std::unique_ptr<CompoundTag> root(data.createTag(players));
    out.put("nbt_read", "level", namedTagBytes(*root));
    LevelData creative(LevelSettings(-99, 1), "Creative", 1);
    // Replaces the level.dat written above, this time with no player.
    ExternalFileLevelStorage::saveLevelData(folder, creative, nullptr);
    out.put("level_dat", "creative", fileOf(folder + "/level.dat"));
    // Changes data itself, so it has to come after the seeds in the current form. The old form
    // goes into a file of its own and leaves level.dat alone.
    data.setStorageVersion(1);
    ExternalFileLevelStorage::writeLevelData(folder + "/old.dat", data, nullptr);
    out.put("level_dat", "oldest", fileOf(folder + "/old.dat"));
    out.put("player_dat", "record", oldPlayerRecord());

    // The world list: a good world, one whose two level files are junk.
    const Bytes tagged = fileOf(folder + "/level.dat");
    // A name follows its length, and a file follows its size in two bytes, low byte first: 300
    // bytes would be 44, 1. In the damaged world 4, 0 stands before "junk" and 2, 0 before "no".
    Bytes list{2, 4, 'g', 'o', 'o', 'd', 1, (uint8_t)tagged.size(), (uint8_t)(tagged.size() >> 8)};
    list.insert(list.end(), tagged.begin(), tagged.end());
    const Bytes junk{2, 3, 'b', 'a', 'd', 3, 4, 0, 'j', 'u', 'n', 'k', 2, 0, 'n', 'o'};
    list.insert(list.end(), junk.begin(), junk.end());
    out.put("world_list", "good-and-damaged", list);

    // Files of one save, of several, and a save cut short after it counted.
    out.put("mixed_saves", "one-save", Bytes{3, 3, 0, 3, 3, 0, 3, 0, 0, 0, 0, 0, 0});
    out.put("mixed_saves", "three-saves", Bytes{1, 2, 0, 3, 2, 0, 1, 0, 0, 0, 0, 0, 0});
    out.put("mixed_saves", "cut-short", Bytes{2, 2, 3, 3, 2, 3, 2, 1, 0, 0, 0, 0, 0});
}
