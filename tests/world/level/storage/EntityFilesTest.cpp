/*
 * Saves small worlds to a temporary folder, opens them again and checks that entities, tile
 * entities and players come back, also from files that are damaged, old or swapped. An inner block
 * often ends the first level and storage, so that what follows sees only the files. Entities
 * return through loadEntities, and wherever some are expected back the chunks are loaded first.
 * Several tests edit or replace entities.dat in between: a 12 byte header ending in the payload
 * length, then one named compound. Players take other paths: a file each, level.dat for the local
 * one, or the older player.dat.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "nbt/CompoundTag.h"
#include "nbt/FloatTag.h"
#include "nbt/ListTag.h"
#include "nbt/NbtIo.h"
#include "util/BitStream.h"
#include "util/RakDataInput.h"
#include "util/RakDataOutput.h"
#include "world/entity/item/FallingTile.h"
#include "world/entity/item/ItemEntity.h"
#include "world/entity/item/PrimedTnt.h"
#include "world/entity/player/Player.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/LevelStorageSource.h"
#include "world/level/storage/StorageNotices.h"
#include "world/support/StorageWorld.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/ChestTileEntity.h"

namespace {

using testworld::fileBytes;
using testworld::le32At;
using testworld::putLE32;
using testworld::RealStorageTest;

namespace fs = std::filesystem;

// Takes entities.dat apart and puts it together at byte level, so a test can inspect or alter what
// a level saved without using a level for it.
class EntityFilesTest : public RealStorageTest {
protected:
    int countType(Level& level, int type) {
        int n = 0;
        for (Entity* e : level.getAllEntities()) n += e->getEntityTypeId() == type ? 1 : 0;
        return n;
    }

    // The root compound of entities.dat.
    std::unique_ptr<CompoundTag> entitiesRoot() {
        // The header is stepped over and not checked, so the file must have at least its 12 bytes.
        // The check is an EXPECT because a fatal assertion cannot be used in a function that
        // returns a value.
        const std::vector<uint8_t> bytes = fileBytes(file("entities.dat"));
        EXPECT_GE(bytes.size(), 12u);
        BitStream stream(bytes.data() + 12, bytes.size() - 12);
        RakDataInput in(&stream);
        return NbtIo::read(&in);
    }

    // Builds the payload first, because the header before it needs the payload's length. Header
    // and length come out right, so a test using this spoils only what it changed in the tags.
    void writeEntitiesRoot(CompoundTag& root) {
        BitStream stream;
        RakDataOutput out(&stream);
        Tag::writeNamedTag(&root, &out);
        // A count of 4 takes in the literal's closing zero, which is the fourth magic byte.
        std::string f("ENT", 4);
        putLE32(f, 1);
        putLE32(f, (uint32_t)stream.getNumberOfBytesUsed());
        f.append((const char*)stream.getData(), stream.getNumberOfBytesUsed());
        writeFile(file("entities.dat"), f);
    }

    // Every regular file under the temporary folder.
    std::vector<std::string> allFiles() const {
        // Starts at the temporary root and not at the world's folder, so a file that landed beside
        // the world is found as well.
        std::vector<std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            if (e.is_regular_file()) out.push_back(e.path().string());
        }
        return out;
    }
};

TEST_F(EntityFilesTest, EntitiesAndTheirMountsGoThroughEntitiesDat) {
    {
        // The level is declared after its storage and therefore goes first when the block ends.
        // Keep this order: the level was given the storage's bare pointer.
        auto storage = openStorage();
        auto level = openLevel(storage.get());
        loadAllChunks(*level);
        level->addEntity(new PrimedTnt(level.get(), 10.5f, 70, 10.5f));
        auto* mount = new FallingTile(level.get(), 30.5f, 80, 30.5f, Tile::sand->id, 0);
        auto* rider = new PrimedTnt(level.get(), 30.5f, 81, 30.5f);
        level->addEntity(mount);
        level->addEntity(rider);
        // Riding links the two entities. On saving, the mount is then written inside the rider's
        // compound under "Riding" instead of as an entry of its own.
        rider->ride(mount);
        level->saveGame();
    }
    const std::vector<uint8_t> bytes = fileBytes(file("entities.dat"));
    ASSERT_GE(bytes.size(), 12u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8),
              (std::vector<uint8_t>{0x45, 0x4E, 0x54, 0x00, 0x01, 0x00, 0x00, 0x00}));
    // The length counts the payload only, so it is the file size less the 12 header bytes.
    EXPECT_EQ(le32At(bytes, 8), bytes.size() - 12);
    auto root = entitiesRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getList("Entities")->size(), 2) << "the mount is inside its rider";
    EXPECT_TRUE(root->contains("TileEntities", Tag::TAG_List));

    auto storage = openStorage();
    auto level = openLevel(storage.get());
    loadAllChunks(*level);
    level->loadEntities();
    // Two entries in the file become three entities again: the lone one, the rider and the mount
    // unpacked from it.
    EXPECT_EQ(countType(*level, PrimedTnt::TYPE_ID), 2);
    EXPECT_EQ(countType(*level, FallingTile::TYPE_ID), 1);
    for (Entity* e : level->getAllEntities()) {
        if (e->getEntityTypeId() == FallingTile::TYPE_ID) {
            // The link must be restored from the mount's side too; the counts alone would also be
            // right for two entities side by side.
            ASSERT_NE(e->rider, nullptr);
            EXPECT_EQ(e->rider->getEntityTypeId(), PrimedTnt::TYPE_ID);
        }
    }
}

TEST_F(EntityFilesTest, AWorldComesBackWholeAfterARestart) {
    {
        auto storage = openStorage();
        auto level = openLevel(storage.get(), 4321, 0);
        loadAllChunks(*level);
        cacheOf(*level)->saveAll(false); // a new world is saved whole
        // Changed after the full save, so the gold block reaches the disk only if the later save
        // of changed chunks picks this chunk up.
        level->setTile(100, 64, 120, Tile::goldBlock->id, 3);
        level->setTime(5555);
        level->setSpawnPos(Pos(90, 65, 91));
        level->addEntity(new PrimedTnt(level.get(), 200.5f, 70, 20.5f));
        cacheOf(*level)->saveAll(true); // leaving: the changed chunks
        level->saveGame();
    }
    // The counter is cleared after the first session, which had to generate its chunks. If it is
    // still 0 once all chunks are loaded, each of them came from storage.
    gen.made = 0;
    auto storage = openStorage();
    auto level = openLevel(storage.get(), 1, 1); // the settings of a new world do not apply
    loadAllChunks(*level);
    level->loadEntities();
    EXPECT_EQ(gen.made, 0);
    EXPECT_EQ(level->getTile(100, 64, 120), Tile::goldBlock->id);
    // The seed 4321 and game type 0 of the first opening must win over the 1 and 1 passed to the
    // second.
    EXPECT_EQ(level->getSeed(), 4321);
    EXPECT_EQ(level->getLevelData()->getGameType(), 0);
    EXPECT_EQ(level->getTime(), 5555);
    EXPECT_EQ(level->getSharedSpawnPos().x, 90);
    EXPECT_EQ(level->getSharedSpawnPos().z, 91);
    ASSERT_EQ(countType(*level, PrimedTnt::TYPE_ID), 1);
    EXPECT_FLOAT_EQ(level->getAllEntities()[0]->x, 200.5f);
}

TEST_F(EntityFilesTest, UnknownKindsAndBadFilesLoadNothingBroken) {
    {
        auto storage = openStorage();
        auto level = openLevel(storage.get());
        loadAllChunks(*level);
        auto* mount = new FallingTile(level.get(), 30.5f, 80, 30.5f, Tile::sand->id, 0);
        auto* rider = new PrimedTnt(level.get(), 30.5f, 81, 30.5f);
        level->addEntity(mount);
        level->addEntity(rider);
        rider->ride(mount);
        level->saveGame();
    }
    auto root = entitiesRoot();
    ASSERT_NE(root, nullptr);
    // The list holds a single entry, the rider, because its mount is nested in it. The pointer
    // leads into the tree, so the edit below changes what is written back.
    auto* riderTag = static_cast<CompoundTag*>(root->getList("Entities")->get(0));
    riderTag->getCompound("Riding")->putInt("id", 999);
    auto unknown = std::make_unique<CompoundTag>();
    // A second entry of an unknown kind, this time at the top level. It has to be skipped without
    // taking the good entry before it along.
    unknown->putInt("id", 250);
    root->getList("Entities")->add(std::move(unknown));
    writeEntitiesRoot(*root);
    {
        auto storage = openStorage();
        auto level = openLevel(storage.get());
        loadAllChunks(*level);
        level->loadEntities();
        // Of three entities in the file one is left: the unknown mount and the unknown entry are
        // dropped, and the rider stands on its own.
        ASSERT_EQ(level->getAllEntities().size(), 1u) << "the rider without its mount";
        EXPECT_FALSE(level->getAllEntities()[0]->isRiding());
    }

    // (name, file content): none of them loads anything.
    const std::pair<const char*, std::string> rows[] = {
        {"empty", ""},
        {"header only", std::string("ENT\0\1\0\0\0", 8)},
        {"length past the end", std::string("ENT\0\1\0\0\0\x50\0\0\0\x0a\0\0", 15)},
        {"not a compound", std::string("ENT\0\1\0\0\0\x04\0\0\0\x03\0\0\0", 16)},
        {"another magic", std::string("XYZ\0\1\0\0\0\x03\0\0\0\x0a\0\0\0", 15)},
    };
    // The strings carry explicit lengths because they contain zero bytes. "Length past the end"
    // promises 0x50 = 80 bytes and has 3, "not a compound" has a correct length of 4 but starts
    // with tag type 3 in place of 10, and "another magic" is wrong in its first bytes alone.
    for (const auto& [name, content] : rows) {
        writeFile(file("entities.dat"), content);
        auto storage = openStorage();
        auto level = openLevel(storage.get());
        level->loadEntities();
        EXPECT_TRUE(level->getAllEntities().empty()) << name;
    }
}

TEST_F(EntityFilesTest, ADamagedEntitiesFileIsLoggedAndKeptBesideTheWorld) {
    {
        auto storage = openStorage();
        auto level = openLevel(storage.get());
        loadAllChunks(*level);
        for (int i = 0; i < 5; i++) level->addEntity(new PrimedTnt(level.get(), 10.5f + i, 70, 10.5f));
        level->saveGame();
    }
    // Kept as the sound original from which the damaged contents are cut. The size check leaves
    // room for the cuts below, which must fall inside the payload or the header.
    const std::string whole = readFile(file("entities.dat"));
    ASSERT_GT(whole.size(), 40u);
    const std::pair<const char*, std::string> rows[] = {
        {"cut inside the payload", whole.substr(0, whole.size() - 7)},
        {"cut inside the header", whole.substr(0, 10)},
        {"empty", ""},
        {"another magic", "XYZ" + whole.substr(3)},
        {"not a compound", std::string("ENT\0\1\0\0\0\x04\0\0\0\x03\0\0\0", 16)},
    };
    for (const auto& [name, content] : rows) {
        writeFile(file("entities.dat"), content);
        // Each row starts without a kept copy. With one left from the row before, the new copy
        // would go to a numbered name and the checks below would look at the old one.
        std::filesystem::remove(file("entities.dat.damaged"));
        auto storage = openStorage();
        auto level = openLevel(storage.get());
        loadAllChunks(*level);
        ::testing::internal::CaptureStderr();
        level->loadEntities();
        const std::string log = ::testing::internal::GetCapturedStderr();
        // An unreadable file has to be reported, since an empty world by itself looks the same as
        // one that never had entities.
        EXPECT_NE(log.find("entities.dat could not be read"), std::string::npos) << name << ": " << log;
        EXPECT_TRUE(level->getAllEntities().empty()) << name;
        ASSERT_TRUE(has("entities.dat.damaged")) << name;
        // The copy must match byte for byte, so whatever is still readable in the damaged file is
        // not lost.
        EXPECT_EQ(readFile(file("entities.dat.damaged")), content) << name;

        // The next save writes the world's entities; the damaged file stays.
        level->addEntity(new PrimedTnt(level.get(), 20.5f, 70, 20.5f));
        // This save replaces the damaged entities.dat, which is why the copy has to exist by now.
        // The one entity just added is then all that the new file holds.
        level->saveGame();
        EXPECT_EQ(readFile(file("entities.dat.damaged")), content) << name;
        ASSERT_NE(entitiesRoot(), nullptr) << name;
        EXPECT_EQ(entitiesRoot()->getList("Entities")->size(), 1) << name;
    }

    // A second damaged file does not take the first one's place.
    writeFile(file("entities.dat"), whole.substr(0, 20));
    {
        auto storage = openStorage();
        auto level = openLevel(storage.get());
        ::testing::internal::CaptureStderr();
        level->loadEntities();
        const std::string log = ::testing::internal::GetCapturedStderr();
        // The last row's copy is still in place, so the next free name is used. Here the header is
        // whole, but only 8 of the promised payload bytes follow it.
        EXPECT_NE(log.find("entities.dat.damaged.2"), std::string::npos) << log;
    }
    EXPECT_EQ(readFile(file("entities.dat.damaged")), std::get<1>(rows[std::size(rows) - 1]));
    EXPECT_EQ(readFile(file("entities.dat.damaged.2")), whole.substr(0, 20));

    // A world without the file is not damaged.
    std::filesystem::remove(file("entities.dat"));
    // Removed so that its absence at the end proves no copy was made this time.
    std::filesystem::remove(file("entities.dat.damaged"));
    auto storage = openStorage();
    auto level = openLevel(storage.get());
    ::testing::internal::CaptureStderr();
    level->loadEntities();
    // Not a word may be logged: a missing file is a normal state, unlike an empty one, which
    // counts as damaged above.
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(has("entities.dat.damaged"));
}

TEST_F(EntityFilesTest, AWorldOpenedAsTheGameOpensItKeepsItsEntities) {
    {
        auto storage = openStorage();
        auto level = openLevel(storage.get());
        loadAllChunks(*level);
        for (int i = 0; i < 5; i++) level->addEntity(new PrimedTnt(level.get(), 10.5f + i, 70, 10.5f));
        level->saveGame();
    }
    // The preparation of an existing world saves its level data first,
    // then loads its entities; a save in between takes nothing away.
    for (int opening = 0; opening < 2; opening++) {
        auto storage = openStorage();
        auto level = openLevel(storage.get());
        loadAllChunks(*level);
        level->saveLevelData();
        // At this point the level has no entities, since loadEntities has not run. Writing that
        // empty list to entities.dat would wipe the five that are still only in the file.
        level->saveGame();
        level->loadEntities();
        EXPECT_EQ(countType(*level, 65), 5) << "opening " << opening;
        level->saveGame();
    }
}

TEST_F(EntityFilesTest, APlayerSavedWhereNoNumberIsStandsAtTheSpawn) {
    auto storage = openStorage();
    auto level = openLevel(storage.get());
    loadAllChunks(*level);
    // A player put at the spawn stands in the middle of the block and one above it: 90, 65, 91
    // becomes 90.5, 66, 91.5.
    level->setSpawnPos(Pos(90, 65, 91));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Row {
        const char* name;
        float pos[3];
        float expected[3];
    };
    // One bad axis is enough to give up the whole position. Mixing the two good axes with one from
    // the spawn would put the player at a place that was never saved. The last row shows that a
    // sound position is left as it is.
    const Row rows[] = {
        {"x not a number", {nan, 70, 50.5f}, {90.5f, 66, 91.5f}},
        {"y infinite", {40.5f, inf, 50.5f}, {90.5f, 66, 91.5f}},
        {"z below every number", {40.5f, 70, -inf}, {90.5f, 66, 91.5f}},
        {"y not a number", {40.5f, nan, 50.5f}, {90.5f, 66, 91.5f}},
        {"a position in the world", {40.5f, 70, 50.5f}, {40.5f, 70, 50.5f}},
    };
    for (const Row& r : rows) {
        Player saved(level.get());
        saved.name = "Alex";
        CompoundTag tag;
        saved.saveWithoutId(&tag);
        auto pos = std::make_unique<ListTag>();
        for (float v : r.pos) pos->add(std::make_unique<FloatTag>("", v));
        // Takes the place of the position saveWithoutId wrote, so the rest of the tag is that of a
        // normal save.
        tag.put("Pos", std::move(pos));

        Player back(level.get());
        back.load(&tag);
        const float got[3] = {back.x, back.y, back.z};
        // The last tick's position must follow as well, or a value that is not a number could live
        // on there after the current position is mended.
        const float last[3] = {back.lastTickX, back.lastTickY, back.lastTickZ};
        for (int i = 0; i < 3; i++) {
            EXPECT_FLOAT_EQ(got[i], r.expected[i]) << r.name << ", axis " << i;
            EXPECT_FLOAT_EQ(last[i], r.expected[i]) << r.name << ", axis " << i << " (last tick)";
        }
    }
}

TEST_F(EntityFilesTest, ATileEntityWhoseTileChangedKeepsItsContentsOnTheGround) {
    std::string oldEntities;
    {
        auto storage = openStorage();
        auto level = openLevel(storage.get());
        loadAllChunks(*level);
        cacheOf(*level)->saveAll(false);
        level->setTile(5, 64, 5, Tile::chest->id, 3);
        level->setTile(9, 64, 9, Tile::chest->id, 3);
        level->setTile(12, 64, 12, Tile::chest->id, 3); // empty
        auto* full = dynamic_cast<ChestTileEntity*>(level->getTileEntity(9, 64, 9));
        ASSERT_NE(full, nullptr);
        // 40 and 7 in separate slots, so the total of 47 is reached only if both slots are emptied
        // onto the ground.
        ItemInstance stones(Tile::rock, 40);
        ItemInstance more(Tile::rock, 7);
        full->setItem(0, &stones);
        full->setItem(5, &more);
        ASSERT_NE(level->getTileEntity(5, 64, 5), nullptr);
        level->saveGame();
        // Taken while all three chests still stand, so this file describes tile entities that two
        // of the positions no longer have later on.
        oldEntities = readFile(file("entities.dat"));
        // The chests at 9 and 12 become stone; the entities file of the
        // save before is put back, as a file swapped in from another save.
        level->setTile(9, 64, 9, Tile::rock->id, 4);
        level->setTile(12, 64, 12, Tile::rock->id, 4);
        level->saveGame();
    }
    // From here the chunks say stone at 9 and 12 while the entities file says chest. Only the
    // chest at 5 agrees with its tile.
    writeFile(file("entities.dat"), oldEntities);
    auto root = entitiesRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getList("TileEntities")->size(), 3);

    auto storage = openStorage();
    auto level = openLevel(storage.get());
    loadAllChunks(*level);
    ::testing::internal::CaptureStderr();
    level->loadEntities();
    ::testing::internal::GetCapturedStderr();
    EXPECT_NE(dynamic_cast<ChestTileEntity*>(level->getTileEntity(5, 64, 5)), nullptr);
    // Asked of the chunk itself. World and chunk coordinates are the same here, because 9 and 12
    // are below 16 and so lie in chunk 0, 0.
    EXPECT_EQ(level->getChunkAt(9, 9)->getTileEntity(9, 64, 9), nullptr);
    EXPECT_EQ(level->getChunkAt(12, 12)->getTileEntity(12, 64, 12), nullptr);
    // What the chest held lies where it stood, every item of it.
    int stonesOnTheGround = 0;
    for (Entity* e : level->getAllEntities()) {
        if (!e->isItemEntity()) continue;
        const ItemInstance& stack = static_cast<ItemEntity*>(e)->item;
        EXPECT_EQ(stack.getId(), Tile::rock->id);
        // Half a block either way of 9.5 is the chest's own block, from 9 to 10. The items may lie
        // anywhere inside it.
        EXPECT_NEAR(e->x, 9.5f, 0.5f);
        EXPECT_NEAR(e->z, 9.5f, 0.5f);
        // The count is summed over stacks, so the test does not depend on how many item entities
        // the contents are split into.
        stonesOnTheGround += stack.count;
    }
    EXPECT_EQ(stonesOnTheGround, 47);
    const std::vector<std::string> notices = storage->takeNotices();
    ASSERT_EQ(notices.size(), 1u);
    // Two chests were turned away but the notice says 1: the empty one had nothing to drop and is
    // not counted.
    EXPECT_EQ(notices[0], StorageNotices::tileEntitiesDropped(1));
}

TEST_F(EntityFilesTest, PlayersHaveOneFileEachNamedSafely) {
    auto storage = openStorage();
    auto level = openLevel(storage.get());
    loadAllChunks(*level);
    Player alex(level.get());
    alex.name = "Alex";
    alex.setPos(40.5f, 70, 50.5f);
    // The name is put in lower case to form the file name, hence alex.dat for "Alex".
    ASSERT_TRUE(storage->save(&alex));
    const std::vector<uint8_t> bytes = fileBytes(file("players/alex.dat"));
    ASSERT_GE(bytes.size(), 12u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8),
              (std::vector<uint8_t>{0x50, 0x4C, 0x52, 0x00, 0x01, 0x00, 0x00, 0x00}));
    EXPECT_EQ(le32At(bytes, 8), bytes.size() - 12);
    // No temporary file may be left beside the player's file once the save has succeeded.
    EXPECT_FALSE(has("players/alex.dat.tmp"));

    Player again(level.get());
    again.name = "ALEX"; // names differing only in case share a file
    ASSERT_TRUE(storage->load(&again));
    EXPECT_FLOAT_EQ(again.x, 40.5f);
    EXPECT_FLOAT_EQ(again.z, 50.5f);

    Player stranger(level.get());
    stranger.name = "Nobody";
    // A player without a file is reported with false, as is a null player, so a caller can tell a
    // newcomer from a returning one.
    EXPECT_FALSE(storage->load(&stranger));
    EXPECT_FALSE(storage->load(nullptr));
    EXPECT_FALSE(storage->save(nullptr));

    // Hostile names stay inside the players folder or are refused.
    for (const char* hostile : {"../../x/level", "A/B", "", "..", ".", "/etc/passwd", "a\\..\\b"}) {
        Player p(level.get());
        p.name = hostile;
        const bool saved = storage->save(&p);
        // Only the empty name is refused. The others are saved under a name that fits in the
        // folder, and loading must turn the same name into the same file.
        EXPECT_EQ(saved, std::string(hostile) != "") << hostile;
        if (saved) {
            Player back(level.get());
            back.name = hostile;
            EXPECT_TRUE(storage->load(&back)) << hostile;
        }
    }
    for (const std::string& f : allFiles()) {
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix. The slash keeps a sibling folder whose name merely begins alike from passing.
        EXPECT_EQ(f.rfind(folder + "/", 0), 0u) << f;
        if (f.find("/players/") != std::string::npos) {
            // The parent must be the players folder itself, so a name such as "A/B" may not create
            // a folder below it either.
            EXPECT_EQ(fs::path(f).parent_path().string(), folder + "/players") << f;
        }
    }

    // A damaged player file is read as no file.
    writeFile(file("players/alex.dat"), std::string("PLR\0\2\0\0\0\1\0\0\0\0", 13));
    EXPECT_FALSE(storage->load(&again));
}

TEST_F(EntityFilesTest, TheLocalPlayerTravelsInsideLevelDat) {
    {
        auto storage = openStorage();
        auto level = openLevel(storage.get());
        loadAllChunks(*level);
        auto* local = new Player(level.get());
        local->name = "Local";
        local->setPos(60.5f, 70, 70.5f);
        level->addEntity(local);
        level->saveGame();
    }
    EXPECT_FALSE(has("players/local.dat")) << "the local player has no file of its own";
    LevelData read;
    // Reads the header straight from the folder, without a storage or a level, so the player's tag
    // must really be in the file.
    ASSERT_TRUE(ExternalFileLevelStorage::readLevelData(folder, read));
    ASSERT_NE(read.getLoadedPlayerTag(), nullptr);

    // Saved again before the player is back, the world keeps its player.
    {
        auto storage = openStorage();
        LevelData* data = storage->prepareLevel(nullptr);
        ASSERT_NE(data, nullptr);
        // No player has joined at this point, so the tag can only come from the data just read. If
        // saving took it from the players present, the saved player would be erased.
        storage->saveLevelData(*data);
    }
    auto storage = openStorage();
    LevelData* data = storage->prepareLevel(nullptr);
    // Opened once more, because only a fresh read shows that the save above kept the tag.
    ASSERT_NE(data->getLoadedPlayerTag(), nullptr);
    auto level = openLevel(storage.get());
    Player back(level.get());
    back.load(level->getLevelData()->getLoadedPlayerTag());
    EXPECT_FLOAT_EQ(back.x, 60.5f);
    EXPECT_FLOAT_EQ(back.z, 70.5f);
    level->players.clear();
}

TEST_F(EntityFilesTest, AnOldWorldsPlayerFileIsApplied) {
    fs::create_directories(folder);
    LevelData header;
    header.setLevelName("old");
    // An ordinary header without a player, written first so that prepareLevel finds a world and
    // player.dat is the only source of a position.
    ASSERT_TRUE(ExternalFileLevelStorage::saveLevelData(folder, header, nullptr));
    std::string dat;
    putLE32(dat, 1);
    // 44 is the length of the record that follows; with the two numbers in front the file has 52
    // bytes.
    putLE32(dat, 44);
    std::string record(44, '\0');
    const float pos[3] = {100.5f, 70.0f, 120.5f};
    // The position is the first 12 bytes of the record, as three floats. The rest stays zero.
    std::memcpy(record.data(), pos, sizeof pos);
    writeFile(file("player.dat"), dat + record);

    auto storage = openStorage();
    LevelData* data = storage->prepareLevel(nullptr);
    ASSERT_NE(data, nullptr);
    // The 1 is the first number in player.dat, carried over into the level data.
    EXPECT_EQ(data->playerDataVersion, 1);
    auto level = openLevel(storage.get());
    Player p(level.get());
    level->getLevelData()->setLoadedPlayerTo(&p);
    EXPECT_FLOAT_EQ(p.x, 100.5f);
    EXPECT_FLOAT_EQ(p.z, 120.5f);
    Player untouched(level.get());
    // Remembered instead of assumed, since a new player's place is decided by its constructor.
    const float startX = untouched.x;
    LevelData none;
    none.setLoadedPlayerTo(&untouched);
    EXPECT_FLOAT_EQ(untouched.x, startX) << "without a record nothing moves";
}

TEST_F(EntityFilesTest, TheTemporaryWorldKeepsNoPlayers) {
    const std::string tempFolder = at("temp");
    ExternalFileLevelStorage temp(LevelStorageSource::TempLevelId, tempFolder);
    // Checked right after construction, which is when an ordinary world gets its players folder.
    EXPECT_FALSE(fs::exists(tempFolder + "/players"));
    Player p;
    p.name = "Alex";
    EXPECT_FALSE(temp.save(&p));
    // Only the exact id is the temporary world.
    ExternalFileLevelStorage lookalike("my_LastJoinedServer", at("lookalike"));
    // Nothing has been saved here, so the folder comes from opening the storage alone. It shows
    // that this id is treated as an ordinary world.
    EXPECT_TRUE(fs::exists(at("lookalike") + "/players"));
}

} // namespace
