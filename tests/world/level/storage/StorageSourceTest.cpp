/*
 * Checks the store that keeps worlds as folders: where they lie, which are listed, which ids are
 * accepted, and how worlds are opened, deleted and cached. The fixture writes level.dat files by
 * hand, the tests call the source, and then both its answers and the files on disk are compared. A
 * second fixture builds on the first and sends a world's chunk file through the compressed cache
 * and back. Much of the checking is about what must stay as it was: damaged worlds, files outside
 * the worlds folder and the targets of links.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "nbt/CompoundTag.h"
#include "util/BitStream.h"
#include "util/Compression.h"
#include "util/RakDataOutput.h"
#include "world/level/storage/ExternalFileLevelStorageSource.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/LevelStorage.h"
#include "world/level/storage/LevelSummary.h"
#include "world/support/StorageWorld.h"

namespace {

using testworld::putLE32;

namespace fs = std::filesystem;

// Each test gets its own source on a fresh folder. The worlds path is spelled out here and not
// taken from the source, so a change of the folder layout shows up as a failure.
class StorageSourceTest : public TempFolderTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the source and the worlds path are both built from
        // root.
        TempFolderTest::SetUp();
        source = std::make_unique<ExternalFileLevelStorageSource>(root, "");
        worlds = root + "/games/com.tarvok/cubeshireWorlds";
    }

    // A world folder whose level.dat says these things.
    void makeWorld(const std::string& id, const std::string& name, int lastPlayed, int seed = 1) {
        fs::create_directories(worlds + "/" + id);
        CompoundTag tag;
        tag.putString("LevelName", name);
        tag.putLong("LastPlayed", lastPlayed);
        tag.putLong("RandomSeed", seed);
        tag.putInt("GameType", 0);
        tag.putLong("SizeOnDisk", 321);
        BitStream stream;
        RakDataOutput out(&stream);
        Tag::writeNamedTag(&tag, &out);
        std::string f;
        // The file starts with eight bytes, the number 2 and the size of the tag data, both
        // little-endian. The size has to match the bytes appended below; the damaged worlds
        // further down are made by cutting a file of this form short.
        putLE32(f, 2);
        putLE32(f, (uint32_t)stream.getNumberOfBytesUsed());
        f.append((const char*)stream.getData(), stream.getNumberOfBytesUsed());
        writeFile(worlds + "/" + id + "/level.dat", f);
    }

    std::vector<std::string> listedIds() {
        std::vector<LevelSummary> list;
        source->getLevelList(list);
        // The source promises no order of its own here; the order comes from the comparison of
        // LevelSummary, which puts the latest LastPlayed first.
        std::sort(list.begin(), list.end());
        std::vector<std::string> ids;
        for (const LevelSummary& s : list) ids.push_back(s.levelId);
        return ids;
    }

    std::unique_ptr<ExternalFileLevelStorageSource> source;
    std::string worlds;
};

TEST_F(StorageSourceTest, FoldersLieUnderTheDataFolderNeverAtTheRoot) {
    EXPECT_EQ(source->getWorldsDir(), worlds);
    EXPECT_EQ(source->getInternalWorldsDir(), root + "/internal/games/com.tarvok/cubeshireWorlds");
    EXPECT_EQ(source->getCacheDir(), source->getInternalWorldsDir() + "/_LevelCache");
    EXPECT_TRUE(fs::is_directory(worlds));
    EXPECT_TRUE(fs::is_directory(source->getCacheDir()));
    // The name has to match as a whole to go to the internal folder: with an "x" in front it is an
    // ordinary world id again.
    EXPECT_EQ(source->getFullPath("_LastJoinedServer"),
              source->getInternalWorldsDir() + "/_LastJoinedServer");
    EXPECT_EQ(source->getFullPath("x_LastJoinedServer"), worlds + "/x_LastJoinedServer");
    EXPECT_EQ(source->getFullPath("Mine"), worlds + "/Mine");
    EXPECT_EQ(source->getName(), "External File Level Storage");

    // Equal bases keep everything in the one folder.
    ExternalFileLevelStorageSource same(root + "/other", root + "/other");
    EXPECT_EQ(same.getInternalWorldsDir(), same.getWorldsDir());
}

TEST_F(StorageSourceTest, TheListShowsWorldFoldersMostRecentFirst) {
    makeWorld("older", "Older", 1000, 5);
    makeWorld("newer", "Newer", 2000, -9);
    fs::create_directories(worlds + "/empty");   // no level files
    writeFile(worlds + "/plain-file", "x");       // not a folder
    makeWorld(".hidden", "Hidden", 3000);         // hidden
    fs::create_directories(worlds + "/broken");
    writeFile(worlds + "/broken/level.dat", "junk");
    fs::create_directories(worlds + "/onlyold");
    // makeWorld can only write level.dat, so the old copy is made in a helper world and moved. The
    // helper folder is then removed, or it would turn up in the list as well.
    makeWorld("onlyold-src", "Old copy", 500);
    fs::rename(worlds + "/onlyold-src/level.dat", worlds + "/onlyold/level.dat_old");
    fs::remove_all(worlds + "/onlyold-src");

    // The times give 2000, 1000 and 500. The broken world has no readable time and comes last. The
    // empty folder, the plain file and the hidden folder are missing, although the hidden one has
    // the latest time of all.
    EXPECT_EQ(listedIds(), (std::vector<std::string>{"newer", "older", "onlyold", "broken"}));
    std::vector<LevelSummary> list;
    // getLevelList adds to the vector and does not clear it, so two calls with four worlds give
    // eight entries. Callers that want a fresh list must pass an empty vector. After sorting, each
    // world stands twice in a row.
    source->getLevelList(list);
    source->getLevelList(list);
    EXPECT_EQ(list.size(), 8u) << "listing twice lists twice";
    std::sort(list.begin(), list.end());
    EXPECT_EQ(list[0].levelName, "Newer");
    EXPECT_EQ(list[0].seed, -9);
    EXPECT_EQ(list[0].gameType, 0);
    EXPECT_EQ(list[0].sizeOnDisk, 321);
    EXPECT_EQ(list[0].lastPlayed, 2000);
    const LevelSummary& broken = list.back();
    EXPECT_EQ(broken.levelId, "broken");
    EXPECT_TRUE(broken.damaged);
    EXPECT_EQ(broken.levelName, "broken") << "listed by its folder name";
    EXPECT_FALSE(list[0].damaged);
}

TEST_F(StorageSourceTest, AWorldWhoseLevelFilesCannotBeReadIsListedAsDamagedAndLeftAlone) {
    makeWorld("template", "Good", 1000);
    // Real bytes of a readable world. The rows cut them at chosen places: the first 8 bytes are
    // the header without any tag data, and 3 bytes less than the whole leave a header that claims
    // more than follows.
    const std::string good = readFile(worlds + "/template/level.dat");
    struct Row {
        const char* name;
        std::vector<std::pair<std::string, std::string>> files; // file, bytes
        bool damaged;
    };
    const Row rows[] = {
        {"junk level.dat", {{"level.dat", "junk"}}, true},
        {"empty level.dat", {{"level.dat", ""}}, true},
        {"header only", {{"level.dat", good.substr(0, 8)}}, true},
        {"cut payload", {{"level.dat", good.substr(0, good.size() - 3)}}, true},
        {"both copies junk", {{"level.dat", "junk"}, {"level.dat_old", "junk too"}}, true},
        {"old copy alone, junk", {{"level.dat_old", std::string(40, '\xff')}}, true},
        {"a damaged level.dat, a good old copy", {{"level.dat", "junk"}, {"level.dat_old", good}}, false},
        {"a good level.dat", {{"level.dat", good}}, false},
    };
    int n = 0;
    for (const Row& r : rows) {
        // The rows get the ids w0 to w7. Earlier folders stay in place, so the list grows with
        // every row and the entry has to be looked up by its id.
        const std::string id = "w" + std::to_string(n++);
        fs::create_directories(worlds + "/" + id);
        for (const auto& [file, bytes] : r.files) writeFile(worlds + "/" + id + "/" + file, bytes);
        writeFile(worlds + "/" + id + "/chunks.dat", "chunks");
        std::vector<LevelSummary> list;
        ::testing::internal::CaptureStderr();
        source->getLevelList(list);
        const auto it = std::find_if(list.begin(), list.end(),
                                     [&](const LevelSummary& l) { return l.levelId == id; });
        ASSERT_NE(it, list.end()) << r.name;
        EXPECT_EQ(it->damaged, r.damaged) << r.name;
        if (r.damaged) {
            // With no readable name the folder name stands in, so the player still sees an entry
            // for the world.
            EXPECT_EQ(it->levelName, id) << r.name;
            EXPECT_EQ(source->selectLevel(id, false), nullptr) << r.name << ": opened";
        } else {
            // The folder is called w6 or w7, so "Good" can only come from the level data. For w6
            // that means the old copy was used in place of the junk.
            EXPECT_EQ(it->levelName, "Good") << r.name;
        }
        ::testing::internal::GetCapturedStderr();
        // Listing and refusing to open write nothing into the folder.
        if (!r.damaged) continue;
        size_t files = 0;
        for (const auto& entry : fs::directory_iterator(worlds + "/" + id)) {
            (void)entry;
            files++;
        }
        // The one extra file is chunks.dat. Folders are counted too, so a players folder, which
        // selecting a new world creates, would be noticed here.
        EXPECT_EQ(files, r.files.size() + 1) << r.name << ": only its own files";
        for (const auto& [file, bytes] : r.files) {
            EXPECT_EQ(readFile(worlds + "/" + id + "/" + file), bytes) << r.name << ": " << file;
        }
        EXPECT_EQ(readFile(worlds + "/" + id + "/chunks.dat"), "chunks") << r.name;
    }
}

TEST_F(StorageSourceTest, WorldIdsThatAreNotPlainFolderNamesAreRefused) {
    makeWorld("victim", "Victim", 1);
    fs::create_directories(root + "/outside");
    writeFile(root + "/outside/level.dat", "keep");
    // The refused ids are empty, start with a dot, hold a slash, a backslash or a line break, or
    // name the cache folder, which lies among the internal worlds.
    const char* hostile[] = {"", ".", "..", ".hidden", "../outside", "a/b", "/tmp", "..\\x",
                             "a\nb", "../../../../etc", "_LevelCache"};
    for (const char* id : hostile) {
        EXPECT_FALSE(ExternalFileLevelStorageSource::isValidLevelId(id)) << id;
        EXPECT_FALSE(source->isNewLevelIdAcceptable(id)) << id;
        EXPECT_EQ(source->selectLevel(id, false), nullptr) << id;
        // Deleting gives no answer to check, so its effect is judged after the loop by the files
        // that must still be there.
        source->deleteLevel(id);
    }
    EXPECT_EQ(readFile(root + "/outside/level.dat"), "keep");
    EXPECT_TRUE(fs::exists(worlds + "/victim/level.dat"));
    // A dot inside a name is fine, only a leading one is refused. An underscore in front is no
    // reason to refuse either, as _LastJoinedServer shows.
    for (const char* fine : {"My World", "world-2", "a.b", "_LastJoinedServer"}) {
        EXPECT_TRUE(source->isNewLevelIdAcceptable(fine)) << fine;
    }
}

TEST_F(StorageSourceTest, SelectingOpensTheWorldOrRefusesADamagedOne) {
    makeWorld("good", "Good", 1, 77);
    // selectLevel hands over a raw pointer that the caller owns, hence the unique_ptr.
    std::unique_ptr<LevelStorage> storage(source->selectLevel("good", false));
    ASSERT_NE(storage, nullptr);
    LevelData* data = storage->prepareLevel(nullptr);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getSeed(), 77);

    // A null storage and null level data mean different things: an id without a folder still gives
    // a storage, and only prepareLevel returns null to say there is no level yet. A damaged world
    // gives no storage at all, so it can't be mistaken for a new one and overwritten.
    std::unique_ptr<LevelStorage> fresh(source->selectLevel("brand new", false));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->prepareLevel(nullptr), nullptr) << "a new world";
    EXPECT_TRUE(fs::is_directory(worlds + "/brand new/players"));

    fs::create_directories(worlds + "/damaged");
    writeFile(worlds + "/damaged/level.dat", "junk");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(source->selectLevel("damaged", false), nullptr);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(readFile(worlds + "/damaged/level.dat"), "junk");
}

TEST_F(StorageSourceTest, DeletingRemovesTheWorldButNothingItLinksTo) {
    makeWorld("doomed", "Doomed", 1);
    fs::create_directories(worlds + "/doomed/players");
    writeFile(worlds + "/doomed/players/alex.dat", "p");
    fs::create_directories(root + "/precious");
    writeFile(root + "/precious/file", "keep");
    // Two kinds of link lead to the same folder: one inside a world and one that is itself listed
    // as a world. Deleting must remove the links and not follow them.
    fs::create_directory_symlink(root + "/precious", worlds + "/doomed/link");
    fs::create_directory_symlink(root + "/precious", worlds + "/alias");

    source->deleteLevel("doomed");
    EXPECT_FALSE(fs::exists(worlds + "/doomed"));
    source->deleteLevel("alias");
    // symlink_status looks at the link itself; a plain exists follows it and would also say no for
    // a link whose target is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(worlds + "/alias")));
    EXPECT_EQ(readFile(root + "/precious/file"), "keep");
    source->deleteLevel("never-existed");
    EXPECT_TRUE(fs::is_directory(worlds));
}

class WorldCacheTest : public StorageSourceTest {
protected:
    void SetUp() override {
        StorageSourceTest::SetUp();
        // Seed and generator version together name the cache file: -17 and 1 give -17_1.cach1. The
        // world's id plays no part in it.
        data.setSeed(-17);
        data.setGeneratorVersion(1);
        fs::create_directories(worlds + "/joined");
    }
    std::string cacheFile() const { return source->getCacheDir() + "/-17_1.cach1"; }
    std::string chunks() const { return worlds + "/joined/chunks.dat"; }

    LevelData data;
};

TEST_F(WorldCacheTest, ChunkFilesGoIntoTheCacheAndComeBack) {
    EXPECT_EQ(ExternalFileLevelStorageSource::cacheFileName(&data), "-17_1.cach1");
    std::string content(100000, '\0');
    // Every seventh byte gets a value and the rest stay zero, which packs well but still shows a
    // shifted or lost piece when compared.
    for (size_t i = 0; i < content.size(); i += 7) content[i] = (char)(i % 251);
    writeFile(chunks(), content);
    source->storeToCache(&data, "joined");
    ASSERT_TRUE(fs::exists(cacheFile()));
    const std::string packed = readFile(cacheFile());
    EXPECT_LT(packed.size(), content.size());
    EXPECT_EQ((uint8_t)packed[0], 0x78) << "a zlib stream";

    // Stored again after the world changed: the cache follows.
    content[3] = 'z';
    writeFile(chunks(), content);
    source->storeToCache(&data, "joined");
    // The chunk file is removed first, so what is read afterwards can only come from the cache.
    fs::remove(chunks());
    source->loadFromCache(&data, "joined");
    EXPECT_EQ(readFile(chunks()), content);

    // Another seed has no cache: nothing happens.
    LevelData other;
    other.setSeed(5);
    fs::remove(chunks());
    source->loadFromCache(&other, "joined");
    EXPECT_FALSE(fs::exists(chunks()));
}

TEST_F(WorldCacheTest, ADamagedCacheIsDroppedWithWhatItRestored) {
    struct Row {
        const char* name;
        std::string cache;
    };
    std::vector<unsigned char> truncated;
    const std::string content(50000, 'q');
    ASSERT_TRUE(compression::gzip::compressBytes((const unsigned char*)content.data(),
                                                 content.size(), 1, truncated));
    // Half a stream begins correctly and breaks off, so the damage shows only after some data may
    // have been unpacked already.
    truncated.resize(truncated.size() / 2);
    const Row rows[] = {
        {"not zlib", "this is not a zlib stream"},
        {"cut short", std::string(truncated.begin(), truncated.end())},
        {"empty", ""},
    };
    for (const Row& r : rows) {
        // Both files are written anew for each row, since the row before ends with both gone.
        writeFile(cacheFile(), r.cache);
        writeFile(chunks(), "old chunks");
        ::testing::internal::CaptureStderr();
        source->loadFromCache(&data, "joined");
        ::testing::internal::GetCapturedStderr();
        EXPECT_FALSE(fs::exists(cacheFile())) << r.name;
        // The chunk file goes as well, even if it held older chunks: a partly restored file must
        // not be taken for a whole one.
        EXPECT_FALSE(fs::exists(chunks())) << r.name;
    }
}

} // namespace
