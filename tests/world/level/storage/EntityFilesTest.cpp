#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "nbt/CompoundTag.h"
#include "nbt/ListTag.h"
#include "nbt/NbtIo.h"
#include "util/BitStream.h"
#include "util/RakDataInput.h"
#include "util/RakDataOutput.h"
#include "world/entity/item/FallingTile.h"
#include "world/entity/item/PrimedTnt.h"
#include "world/entity/player/Player.h"
#include "world/level/storage/LevelStorageSource.h"
#include "world/support/StorageWorld.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/ChestTileEntity.h"

namespace {

using testworld::fileBytes;
using testworld::le32At;
using testworld::putLE32;
using testworld::RealStorageTest;

namespace fs = std::filesystem;

class EntityFilesTest : public RealStorageTest {
protected:
    int countType(Level& level, int type) {
        int n = 0;
        for (Entity* e : level.getAllEntities()) n += e->getEntityTypeId() == type ? 1 : 0;
        return n;
    }

    // The root compound of entities.dat.
    std::unique_ptr<CompoundTag> entitiesRoot() {
        const std::vector<uint8_t> bytes = fileBytes(file("entities.dat"));
        EXPECT_GE(bytes.size(), 12u);
        BitStream stream(bytes.data() + 12, bytes.size() - 12);
        RakDataInput in(&stream);
        return NbtIo::read(&in);
    }

    void writeEntitiesRoot(CompoundTag& root) {
        BitStream stream;
        RakDataOutput out(&stream);
        Tag::writeNamedTag(&root, &out);
        std::string f("ENT", 4);
        putLE32(f, 1);
        putLE32(f, (uint32_t)stream.getNumberOfBytesUsed());
        f.append((const char*)stream.getData(), stream.getNumberOfBytesUsed());
        writeFile(file("entities.dat"), f);
    }

    // Every regular file under the temporary folder.
    std::vector<std::string> allFiles() const {
        std::vector<std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(root)) {
            if (e.is_regular_file()) out.push_back(e.path().string());
        }
        return out;
    }
};

TEST_F(EntityFilesTest, EntitiesAndTheirMountsGoThroughEntitiesDat) {
    {
        auto storage = openStorage();
        auto level = openLevel(storage.get());
        loadAllChunks(*level);
        level->addEntity(new PrimedTnt(level.get(), 10.5f, 70, 10.5f));
        auto* mount = new FallingTile(level.get(), 30.5f, 80, 30.5f, Tile::sand->id, 0);
        auto* rider = new PrimedTnt(level.get(), 30.5f, 81, 30.5f);
        level->addEntity(mount);
        level->addEntity(rider);
        rider->ride(mount);
        level->saveGame();
    }
    const std::vector<uint8_t> bytes = fileBytes(file("entities.dat"));
    ASSERT_GE(bytes.size(), 12u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8),
              (std::vector<uint8_t>{0x45, 0x4E, 0x54, 0x00, 0x01, 0x00, 0x00, 0x00}));
    EXPECT_EQ(le32At(bytes, 8), bytes.size() - 12);
    auto root = entitiesRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getList("Entities")->size(), 2) << "the mount is inside its rider";
    EXPECT_TRUE(root->contains("TileEntities", Tag::TAG_List));

    auto storage = openStorage();
    auto level = openLevel(storage.get());
    loadAllChunks(*level);
    level->loadEntities();
    EXPECT_EQ(countType(*level, PrimedTnt::TYPE_ID), 2);
    EXPECT_EQ(countType(*level, FallingTile::TYPE_ID), 1);
    for (Entity* e : level->getAllEntities()) {
        if (e->getEntityTypeId() == FallingTile::TYPE_ID) {
            ASSERT_NE(e->rider, nullptr);
            EXPECT_EQ(e->rider->getEntityTypeId(), PrimedTnt::TYPE_ID);
        }
    }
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
    auto* riderTag = static_cast<CompoundTag*>(root->getList("Entities")->get(0));
    riderTag->getCompound("Riding")->putInt("id", 999);
    auto unknown = std::make_unique<CompoundTag>();
    unknown->putInt("id", 250);
    root->getList("Entities")->add(std::move(unknown));
    writeEntitiesRoot(*root);
    {
        auto storage = openStorage();
        auto level = openLevel(storage.get());
        loadAllChunks(*level);
        level->loadEntities();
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
    for (const auto& [name, content] : rows) {
        writeFile(file("entities.dat"), content);
        auto storage = openStorage();
        auto level = openLevel(storage.get());
        level->loadEntities();
        EXPECT_TRUE(level->getAllEntities().empty()) << name;
    }
}

TEST_F(EntityFilesTest, TileEntitiesStayOnlyWhereTheirTileStillIs) {
    {
        auto storage = openStorage();
        auto level = openLevel(storage.get());
        loadAllChunks(*level);
        cacheOf(*level)->saveAll(false);
        level->setTile(5, 64, 5, Tile::chest->id, 3);
        level->setTile(9, 64, 9, Tile::chest->id, 3);
        ASSERT_NE(level->getTileEntity(5, 64, 5), nullptr);
        ASSERT_NE(level->getTileEntity(9, 64, 9), nullptr);
        cacheOf(*level)->saveAll(true);
        level->saveGame();
        // The second chest's tile becomes stone in the chunk file only.
        level->setTile(9, 64, 9, Tile::rock->id, 4);
        cacheOf(*level)->saveAll(true);
    }
    auto root = entitiesRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getList("TileEntities")->size(), 2);

    auto storage = openStorage();
    auto level = openLevel(storage.get());
    loadAllChunks(*level);
    level->loadEntities();
    EXPECT_NE(dynamic_cast<ChestTileEntity*>(level->getTileEntity(5, 64, 5)), nullptr);
    EXPECT_EQ(level->getChunkAt(9, 9)->getTileEntity(9, 64, 9), nullptr);
}

TEST_F(EntityFilesTest, PlayersHaveOneFileEachNamedSafely) {
    auto storage = openStorage();
    auto level = openLevel(storage.get());
    loadAllChunks(*level);
    Player alex(level.get());
    alex.name = "Alex";
    alex.setPos(40.5f, 70, 50.5f);
    ASSERT_TRUE(storage->save(&alex));
    const std::vector<uint8_t> bytes = fileBytes(file("players/alex.dat"));
    ASSERT_GE(bytes.size(), 12u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8),
              (std::vector<uint8_t>{0x50, 0x4C, 0x52, 0x00, 0x01, 0x00, 0x00, 0x00}));
    EXPECT_EQ(le32At(bytes, 8), bytes.size() - 12);
    EXPECT_FALSE(has("players/alex.dat.tmp"));

    Player again(level.get());
    again.name = "ALEX"; // names differing only in case share a file
    ASSERT_TRUE(storage->load(&again));
    EXPECT_FLOAT_EQ(again.x, 40.5f);
    EXPECT_FLOAT_EQ(again.z, 50.5f);

    Player stranger(level.get());
    stranger.name = "Nobody";
    EXPECT_FALSE(storage->load(&stranger));
    EXPECT_FALSE(storage->load(nullptr));
    EXPECT_FALSE(storage->save(nullptr));

    // Hostile names stay inside the players folder or are refused.
    for (const char* hostile : {"../../x/level", "A/B", "", "..", ".", "/etc/passwd", "a\\..\\b"}) {
        Player p(level.get());
        p.name = hostile;
        const bool saved = storage->save(&p);
        EXPECT_EQ(saved, std::string(hostile) != "") << hostile;
        if (saved) {
            Player back(level.get());
            back.name = hostile;
            EXPECT_TRUE(storage->load(&back)) << hostile;
        }
    }
    for (const std::string& f : allFiles()) {
        EXPECT_EQ(f.rfind(folder + "/", 0), 0u) << f;
        if (f.find("/players/") != std::string::npos) {
            EXPECT_EQ(fs::path(f).parent_path().string(), folder + "/players") << f;
        }
    }

    // A damaged player file is read as no file.
    writeFile(file("players/alex.dat"), std::string("PLR\0\2\0\0\0\1\0\0\0\0", 13));
    EXPECT_FALSE(storage->load(&again));
}

TEST_F(EntityFilesTest, TheTemporaryWorldKeepsNoPlayers) {
    const std::string tempFolder = at("temp");
    ExternalFileLevelStorage temp(LevelStorageSource::TempLevelId, tempFolder);
    EXPECT_FALSE(fs::exists(tempFolder + "/players"));
    Player p;
    p.name = "Alex";
    EXPECT_FALSE(temp.save(&p));
    // Only the exact id is the temporary world.
    ExternalFileLevelStorage lookalike("my_LastJoinedServer", at("lookalike"));
    EXPECT_TRUE(fs::exists(at("lookalike") + "/players"));
}

} // namespace
