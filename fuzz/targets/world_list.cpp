// The world list over a worlds folder of arbitrary folders: their names and
// the level files in them (level.dat, level.dat_old, level.dat_new, or a
// folder where one should be). Listing writes nothing; every listed world
// is one of those folders; one whose level files none parse is listed as
// damaged, by its folder name, and opening it is refused and touches
// nothing.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/FuzzBytes.h"
#include "support/FuzzCheck.h"
#include "support/FuzzFolderSnapshot.h"
#include "support/FuzzRegistry.h"
#include "support/FuzzTempFolder.h"
#include "support/FuzzWorldFolder.h"
#include "world/level/storage/ExternalFileLevelStorageSource.h"
#include "world/level/storage/LevelStorage.h"
#include "world/level/storage/LevelSummary.h"

namespace {
const char* const LEVEL_FILES[] = {"level.dat", "level.dat_old", "level.dat_new"};
constexpr int MAX_FOLDERS = 5;
constexpr size_t MAX_NAME = 24;
constexpr size_t MAX_FILE = 4096;
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzRegistry::build();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace fs = std::filesystem;
    FuzzBytes in(data, size);
    const std::string base = FuzzWorldFolder::fresh("list");
    ExternalFileLevelStorageSource source(base, base + "/internal");
    const std::string worlds = source.getWorldsDir();
    std::set<std::string> folders;
    const int count = in.byte() % (MAX_FOLDERS + 1);
    for (int i = 0; i < count; i++) {
        const std::string name = in.text(in.byte() % (MAX_NAME + 1));
        const uint8_t kinds = in.byte();
        // A name given again would write its files over folders made for it.
        if (!ExternalFileLevelStorageSource::isValidLevelId(name) || folders.count(name) != 0) continue;
        std::error_code ignored;
        fs::create_directories(worlds + "/" + name, ignored);
        if (!fs::is_directory(worlds + "/" + name)) continue;
        folders.insert(name);
        for (int f = 0; f < 3; f++) {
            const std::string path = worlds + "/" + name + "/" + LEVEL_FILES[f];
            if (kinds & (1 << f)) {
                const std::vector<uint8_t> bytes = in.run(in.u16() % (MAX_FILE + 1));
                FuzzTempFolder::write(path.substr(FuzzTempFolder::root().size() + 1), bytes.data(), bytes.size());
            } else if (kinds & (8 << f)) {
                fs::create_directories(path, ignored);
            }
        }
    }

    const auto before = folderSnapshot(worlds);
    std::vector<LevelSummary> list;
    source.getLevelList(list);
    FUZZ_CHECK(folderSnapshot(worlds) == before);
    for (const LevelSummary& world : list) {
        FUZZ_CHECK(folders.count(world.levelId) == 1);
        if (!world.damaged) continue;
        FUZZ_CHECK(world.levelName == world.levelId);
        std::unique_ptr<LevelStorage> storage(source.selectLevel(world.levelId, false));
        FUZZ_CHECK(storage == nullptr);
        FUZZ_CHECK(folderSnapshot(worlds) == before);
    }
    // The worlds that are not damaged open.
    for (const LevelSummary& world : list) {
        if (world.damaged) continue;
        std::unique_ptr<LevelStorage> storage(source.selectLevel(world.levelId, false));
        FUZZ_CHECK(storage != nullptr);
        FUZZ_CHECK(storage->prepareLevel(nullptr) != nullptr);
    }
    return 0;
}
