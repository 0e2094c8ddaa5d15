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
    std::vector<std::string> takeNotices() override {
        std::vector<std::string> out;
        out.swap(notices);
        return out;
    }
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
        EXPECT_EQ(StorageReport::pauseLine(&storage), s.error == 0 ? "" : StorageNotices::saveFailed(s.error))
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
        const std::string line = StorageNotices::saveFailed(error);
        EXPECT_NE(line.find("The world could not be saved"), std::string::npos) << words;
        EXPECT_NE(line.find(words), std::string::npos) << line;
    }
}

} // namespace
