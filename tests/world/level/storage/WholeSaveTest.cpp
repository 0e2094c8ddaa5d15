/*
 * Checks that a save reaches the disk whole or not at all, on a small disk that fills up or turns
 * read-only. Each round of play stamps the same number into the level's time and into every chunk,
 * so files from different rounds can be told apart. A first round is saved, later rounds fail
 * while the files are compared with a snapshot, and then the disk is repaired. The world must open
 * again with the latest round throughout.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "world/level/storage/SaveJournal.h"
#include "world/level/storage/StorageNotices.h"
#include "world/support/PrivateDisk.h"
#include "world/support/StorageWorld.h"

namespace {

using testworld::FlatStorageTest;
using testworld::PrivateDisk;
namespace fs = std::filesystem;

constexpr int CHUNKS = 4;
// Marks run along x for the full width of a chunk, one cell per block.
constexpr int MARK_CELLS = 16;

class WholeSaveTest : public FlatStorageTest {
protected:
    // One moment of play: the level's time and a mark in every chunk.
    static void stamp(Level& level, int round) {
        level.getLevelData()->setTime(round);
        for (int c = 0; c < CHUNKS; c++) {
            // The world x is c * 16 + i, so chunk 2 gets its marks at 32 to 47. The round is taken
            // modulo 16 to fit a data value, while the time keeps the full number.
            for (int i = 0; i < MARK_CELLS; i++) level.setData(c * 16 + i, 10, 5, round % 16, 4);
        }
    }
    // "" when the world opens holding exactly that round everywhere.
    std::string opensAt(int round) {
        // Opens the folder anew, so the answer rests on what the files hold. The level's time is
        // checked first and every chunk is then held against it, which tells an old save from a
        // mixed one.
        auto storage = openStorage();
        LevelData* data = storage->prepareLevel(nullptr);
        if (data == nullptr) return "no level data";
        if (data->getTime() != round) return "level data of round " + std::to_string(data->getTime());
        auto level = openLevel(storage.get());
        for (int c = 0; c < CHUNKS; c++) {
            LevelChunk* chunk = level->getChunk(c, 0);
            for (int i = 0; i < MARK_CELLS; i++) {
                if (chunk->data.get(i, 10, 5) != round % 16) {
                    return "chunk " + std::to_string(c) + " of round " +
                           std::to_string(chunk->data.get(i, 10, 5)) + " with the level at " +
                           std::to_string(round);
                }
            }
        }
        return "";
    }
    static std::map<std::string, std::string> filesUnder(const std::string& dir) {
        std::map<std::string, std::string> out;
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            // Folders are kept as entries too, so a new empty folder also counts as a change.
            out[e.path().string()] = e.is_regular_file() ? readFile(e.path().string()) : "(folder)";
        }
        return out;
    }
};

TEST_F(WholeSaveTest, AFailedSaveWritesNothingUntilAWholeSaveCanBeWrittenAgain) {
    enum class Failure { FullDisk, ReadOnlyDisk };
    struct Row {
        const char* name;
        Failure failure;
        int error;
    };
    const Row rows[] = {
        {"a full disk", Failure::FullDisk, ENOSPC},
        {"a read-only disk", Failure::ReadOnlyDisk, EROFS},
    };
    for (const Row& r : rows) {
        const std::string disk = at(std::string("disk-") + (r.failure == Failure::FullDisk ? "full" : "ro"));
        fs::create_directories(disk);
        // The steps give back a text and not a gtest assertion, because the ASSERT macros return
        // nothing and can't be used in a function with a result. An empty text means that all went
        // well.
        const std::string answer = PrivateDisk::run(disk, 4u << 20, [&](PrivateDisk& d) -> std::string {
            folder = d.path() + "/world";
            auto storage = openStorage();
            auto level = openLevel(storage.get());
            for (int c = 0; c < CHUNKS; c++) level->getChunk(c, 0);
            stamp(*level, 1);
            level->saveGame();
            if (storage->getSaveError() != 0) return "the first save failed";
            const auto saved = filesUnder(folder);

            const std::string filler = d.path() + "/filler";
            if (r.failure == Failure::FullDisk) {
                // Leaves 8192 bytes free, so small writes may still succeed while a whole save
                // does not fit. That is the case where a half-written save could appear.
                writeFile(filler, std::string((size_t)(d.freeBytes() - 8192), 'x'));
            } else {
                // The world is opened again from a disk that is read-only.
                level.reset();
                storage.reset();
                if (!d.setReadOnly(true)) return "the disk could not be made read-only";
                storage = openStorage();
                level = openLevel(storage.get());
                for (int c = 0; c < CHUNKS; c++) level->getChunk(c, 0);
                level->loadEntities();
                if (level->getLevelData()->getTime() != 1) return "the read-only world did not open";
            }
            stamp(*level, 2);
            ::testing::internal::CaptureStderr();
            level->saveGame();
            if (storage->getSaveError() != r.error) {
                return "the failed save tells " + StorageNotices::reason(storage->getSaveError());
            }
            // Play goes on: more changes, every schedule's save tried.
            for (int t = 0; t < 3 * ExternalFileLevelStorage::ENTITY_SAVE_INTERVAL; t++) {
                // Round 3 is stamped while saving still fails. It is the round expected at the
                // end, so changes made during the failure must not be lost.
                if (t == 500) stamp(*level, 3);
                storage->tick();
                // Waits for the save a tick may have started, so its outcome is known before the
                // next tick.
                storage->finishSaving();
            }
            const std::string log = ::testing::internal::GetCapturedStderr();
            const auto after = filesUnder(folder);
            if (after != saved) {
                std::string changed;
                // Compared in both directions: the first loop finds new and altered files, the
                // second those that have disappeared.
                for (const auto& [name, bytes] : after) {
                    if (saved.count(name) == 0 || saved.at(name) != bytes) changed += " " + name;
                }
                for (const auto& [name, bytes] : saved) {
                    if (after.count(name) == 0) changed += " (gone) " + name;
                }
                return "the files changed while saves failed:" + changed;
            }
            if (log.find("could not be saved") == std::string::npos) return "nothing logged";
            // The first and the last place of the message are the same only if it was logged once,
            // however many saves were tried.
            if (log.find("could not be saved") != log.rfind("could not be saved")) {
                return "logged more than once: " + log;
            }
            if (storage->getSaveError() != r.error) return "saving works again by itself";

            if (r.failure == Failure::FullDisk) fs::remove(filler);
            else if (!d.setReadOnly(false)) return "the disk could not be made writable";
            // Ends at the first save that succeeds and gives up after one retry interval, so
            // recovery needs no call to saveGame.
            for (int t = 0; t <= ExternalFileLevelStorage::SAVE_RETRY_INTERVAL && storage->getSaveError() != 0;
                 t++) {
                storage->tick();
                storage->finishSaving();
            }
            if (storage->getSaveError() != 0) return "never saved again";
            const std::vector<std::string> notices = storage->takeNotices();
            // Exactly one notice is allowed: the player hears once that saving works again, and
            // nothing else is waiting.
            if (notices != std::vector<std::string>{StorageNotices::savedAgain()}) return "not told it saves again";
            // Everything is closed before the journal is looked for and the world is opened again,
            // so opensAt sees only finished files.
            level.reset();
            storage.reset();
            if (fs::exists(folder + "/" + SaveJournal::FILE_NAME)) return "a journal was left";
            return opensAt(3);
        });
        // Skipping leaves the whole test, so the second disk is not tried either.
        if (answer == "skipped") GTEST_SKIP() << "mounts need rights this test does not have";
        EXPECT_EQ(answer, "") << r.name;
    }
}

} // namespace
