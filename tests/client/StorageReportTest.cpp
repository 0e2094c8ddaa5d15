/*
 * Checks what the player is told when saving fails or the storage has something to report. A fake
 * storage holds an error and a list of notices set by hand; StorageReport::tick reads them and
 * returns the lines due on that tick, pauseLine gives a text for the current error, and wrap
 * breaks text to a width. The report keeps its timing from one tick to the next, so the steps of
 * the first test depend on their order.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "client/StorageReport.h"
#include "world/level/storage/LevelStorage.h"
#include "world/level/storage/StorageNotices.h"

namespace {

// A storage whose save error and notices the test sets.
class ReportingStorage : public LevelStorage {
public:
    LevelData* prepareLevel(Level*) override { return nullptr; }
    ChunkStorage* createChunkStorage(Dimension*) override { return nullptr; }
    void saveLevelData(LevelData&, std::vector<Player*>*) override {}
    void closeAll() override {}
    int getSaveError() const override { return error; }
    // Swapping with an empty list hands the notices over and clears them in one go, so a second
    // call returns nothing until a test sets new ones.
    std::vector<std::string> takeNotices() override {
        std::vector<std::string> out;
        out.swap(notices);
        return out;
    }
    // Holds an errno value; 0 means that saving works.
    int error = 0;
    std::vector<std::string> notices;
};

TEST(StorageReportTest, AFailedSaveIsToldAtOnceThenOnceAMinuteWhileItLasts) {
    ReportingStorage storage;
    StorageReport report;
    struct Step {
        const char* name;
        int ticks;  // ticked this many times with `error` set
        int error;
        int lines;  // failure lines told over those ticks
    };
    // The first failing tick speaks, the next REPEAT_TICKS - 1 are silent, and the one after
    // speaks again. Three full periods then give three lines. The ten good ticks end the wait,
    // which is why the new error is told on its first tick and not a period later.
    const Step steps[] = {
        {"saving works", 3000, 0, 0},
        {"the disk fills", 1, ENOSPC, 1},
        {"within the minute", StorageReport::REPEAT_TICKS - 1, ENOSPC, 0},
        {"a minute on", 1, ENOSPC, 1},
        {"three more minutes", 3 * StorageReport::REPEAT_TICKS, ENOSPC, 3},
        {"mended", 10, 0, 0},
        {"failing again: told at once", 1, EROFS, 1},
    };
    for (const Step& s : steps) {
        storage.error = s.error;
        int told = 0;
        for (int i = 0; i < s.ticks; i++) {
            for (const std::string& line : report.tick(&storage)) {
                EXPECT_EQ(line, StorageNotices::saveFailed(s.error)) << s.name;
                told++;
            }
        }
        EXPECT_EQ(told, s.lines) << s.name;
        // pauseLine is static and sees just the storage, so it follows the current error even on
        // ticks where the report itself stays silent.
        EXPECT_EQ(StorageReport::pauseLine(&storage), s.error == 0 ? "" : StorageNotices::cannotSave(s.error))
            << s.name;
    }
    EXPECT_EQ(StorageReport::pauseLine(nullptr), "");
}

TEST(StorageReportTest, RepairsAreToldOnceAndFailuresInWords) {
    ReportingStorage storage;
    StorageReport report;
    storage.notices = {"first repair", "second repair"};
    EXPECT_EQ(report.tick(&storage), (std::vector<std::string>{"first repair", "second repair"}));
    EXPECT_TRUE(report.tick(&storage).empty());
    EXPECT_TRUE(report.tick(nullptr).empty());

    const std::pair<int, const char*> reasons[] = {
        {ENOSPC, "the disk is full"},
        {EROFS, "the disk is read-only"},
        {EACCES, "the world folder may not be written to"},
        {EDQUOT, "the disk quota is used up"},
        {EIO, "the disk reported an error"},
    };
    for (const auto& [error, words] : reasons) {
        // Only parts of the line are matched, which leaves the rest of the wording free to change.
        const std::string line = StorageNotices::saveFailed(error);
        EXPECT_NE(line.find("The world could not be saved"), std::string::npos) << words;
        EXPECT_NE(line.find(words), std::string::npos) << line;
    }
}

TEST(StorageReportTest, LongLinesAreBrokenBetweenWordsToTheChatsWidth) {
    // Each character counts as one unit, so the widths below are plain letter counts.
    const auto letters = [](const std::string& s) { return (int)s.size(); };
    struct Row {
        const char* name;
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    // "The world could not be saved:" has 29 letters and fits in 30, but adding " the" would make
    // 33, so the line breaks there. A word wider than the line is kept whole on its own line, and
    // runs of spaces shrink to one.
    const Row rows[] = {
        {"fits", "The world is saved again.", 40, {"The world is saved again."}},
        {"two lines", "The world could not be saved: the disk is full.", 30,
         {"The world could not be saved:", "the disk is full."}},
        {"a word wider than the line", "see players/a-very-long-name.dat.damaged now", 10,
         {"see", "players/a-very-long-name.dat.damaged", "now"}},
        {"spaces run together", "a  b   c", 3, {"a b", "c"}},
        {"empty", "", 10, {}},
    };
    for (const Row& r : rows) EXPECT_EQ(StorageReport::wrap(r.text, r.width, letters), r.lines) << r.name;
}

} // namespace
