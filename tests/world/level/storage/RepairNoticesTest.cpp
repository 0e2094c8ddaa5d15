/*
 * Damages the files of a saved world, opens the world again through real storage, and checks which
 * repair notices come back. Notices gather in the storage object while the level, its chunks, its
 * entities or a player are loaded, and takeNotices hands them over and empties the list. The first
 * test runs a table of damages, each on a fresh world; the second follows one player file from a
 * failed load to a new save. In both, the world must be saved and closed before its files are
 * damaged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "world/entity/item/PrimedTnt.h"
#include "world/entity/player/Player.h"
#include "world/level/storage/RegionFile.h"
#include "world/level/storage/StorageNotices.h"
#include "world/support/StorageWorld.h"

namespace {

using testworld::RealStorageTest;
namespace fs = std::filesystem;

class RepairNoticesTest : public RealStorageTest {
protected:
    // A world saved twice (so level.dat_old is there) with a few entities.
    void saveWorld() {
        auto storage = openStorage();
        auto level = openLevel(storage.get());
        loadAllChunks(*level);
        cacheOf(*level)->saveAll(false);
        level->addEntity(new PrimedTnt(level.get(), 10.5f, 70, 10.5f));
        level->saveGame();
        level->saveGame();
        // Drops anything noted while saving.
        storage->takeNotices();
    }
    // Breaks the length of the chunk's record so that it cannot be read.
    void breakRecord(int x, int z) {
        // The whole file is read first and written back only after the region is closed, so the
        // two never hold it for writing at once.
        std::string bytes = readFile(file("chunks.dat"));
        RegionFile region(folder);
        ASSERT_TRUE(region.open());
        // The entry keeps the first sector above its low 8 bits: an entry of 0x0201 gives sector
        // 2, so the record starts at byte 2 * SECTOR_BYTES.
        const size_t at = (size_t)(region.getEntry(x, z) >> 8) * RegionFile::SECTOR_BYTES;
        region.close();
        bytes.replace(at, 4, std::string("\xff\xff\xff\x7f", 4));
        writeFile(file("chunks.dat"), bytes);
    }
};

TEST_F(RepairNoticesTest, RepairsMadeWhileAWorldOpensAreToldOnce) {
    struct Row {
        const char* name;
        std::function<void()> damage;
        std::vector<std::string> told;
    };
    const std::vector<Row> rows = {
        {"nothing damaged", [] {}, {}},
        {"level.dat damaged", [this] { writeFile(file("level.dat"), "junk"); },
         {StorageNotices::levelDataFromOld()}},
        {"entities.dat damaged", [this] { writeFile(file("entities.dat"), "ENT"); },
         {StorageNotices::entitiesKeptAside("entities.dat.damaged")}},
        {"two chunk records damaged",
         [this] {
             // Two broken records must give a single notice carrying the count 2, not one notice
             // each.
             breakRecord(0, 0);
             breakRecord(3, 2);
         },
         {StorageNotices::chunksMadeAgain(2)}},
    };
    for (const Row& r : rows) {
        // Damage and set-aside files from the previous row must not leak into this one.
        fs::remove_all(folder);
        saveWorld();
        r.damage();
        auto storage = openStorage();
        auto level = openLevel(storage.get());
        ::testing::internal::CaptureStderr();
        loadAllChunks(*level);
        level->loadEntities();
        ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(storage->takeNotices(), r.told) << r.name;
        // The first call must have emptied the list.
        EXPECT_TRUE(storage->takeNotices().empty()) << r.name << ": told twice";
        if (std::string(r.name) == "entities.dat damaged") {
            EXPECT_EQ(readFile(file("entities.dat.damaged")), "ENT");
        }
    }
}

TEST_F(RepairNoticesTest, ADamagedPlayerFileIsKeptAsideAndNeverWrittenOver) {
    saveWorld();
    auto storage = openStorage();
    auto level = openLevel(storage.get());
    loadAllChunks(*level);
    level->loadEntities();
    auto* host = new Player(level.get());
    host->name = "Host";
    level->addEntity(host);
    // The explicit length 14 keeps the embedded zero bytes; without it the string would end after
    // "PLR".
    const std::string damaged("PLR\0\1\0\0\0\x40\0\0\0\x0a\0", 14);
    writeFile(file("players/alex.dat"), damaged);

    auto* alex = new Player(level.get());
    alex->name = "Alex";
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(storage->load(alex));
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(storage->takeNotices(),
              (std::vector<std::string>{StorageNotices::playerKeptAside("Alex", "players/alex.dat.damaged")}));
    EXPECT_EQ(readFile(file("players/alex.dat.damaged")), damaged);
    EXPECT_FALSE(has("players/alex.dat"));

    // Alex plays on and is saved; the damaged file stays beside the new one.
    alex->setPos(40.5f, 70, 50.5f);
    level->addEntity(alex);
    level->saveGame();
    EXPECT_TRUE(has("players/alex.dat"));
    EXPECT_EQ(readFile(file("players/alex.dat.damaged")), damaged);
    Player back(level.get());
    // The lower-case name must find the file saved for "Alex".
    back.name = "alex";
    EXPECT_TRUE(storage->load(&back));
    EXPECT_FLOAT_EQ(back.x, 40.5f);
    EXPECT_TRUE(storage->takeNotices().empty());
}

} // namespace
