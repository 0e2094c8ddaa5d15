// A world whose files come from different saves: level.dat, level.dat_old,
// level.dat_new, chunks.dat, entities.dat (and its .tmp) and a player file,
// each from one of three saves of the same world or missing, with a save
// journal that is the one an interrupted save left, missing, or the input's
// own bytes, and one byte of one file changed. The world opens as the game
// opens it and plays; a save of it that succeeds opens again.
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/FuzzBytes.h"
#include "support/FuzzCheck.h"
#include "support/FuzzRegistry.h"
#include "support/FuzzWorld.h"
#include "support/FuzzWorldFolder.h"
#include "world/entity/item/PrimedTnt.h"
#include "world/entity/player/Player.h"
#include "world/item/ItemInstance.h"
#include "world/level/storage/RegionFile.h"
#include "world/level/storage/SaveJournal.h"
#include "world/level/storage/StorageFile.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/ChestTileEntity.h"

namespace {
const char* const FILES[] = {"level.dat",    "level.dat_old",    "level.dat_new", "chunks.dat",
                             "entities.dat", "entities.dat.tmp", "players/alex.dat"};
constexpr int ROUNDS = 3;

// The files of each save, by name.
std::vector<std::map<std::string, std::vector<uint8_t>>> saves;
std::vector<uint8_t> interruptedJournal;

std::vector<uint8_t> fileOf(const std::string& path) {
    std::vector<uint8_t> bytes;
    StorageFile::read(path, bytes, 64u << 20);
    return bytes;
}

// Three saves of one world, each changing its tiles, a chest's contents,
// its entities and a remote player.
void makeSaves() {
    const std::string folder = FuzzWorldFolder::fresh("saves");
    FuzzWorld world(folder);
    Level& level = world.level;
    auto* host = new Player(&level);
    host->name = "Host";
    level.addEntity(host);
    auto* alex = new Player(&level);
    alex->name = "Alex";
    level.addEntity(alex);
    for (int round = 1; round <= ROUNDS; round++) {
        for (int i = 0; i < 8 * round; i++) level.setTile(10 + i, 70, 10 + round, Tile::rock->id, 3);
        level.setTile(40 + round, 70, 40, Tile::chest->id, 3);
        if (auto* chest = dynamic_cast<ChestTileEntity*>(level.getTileEntity(40 + round, 70, 40))) {
            ItemInstance stones(Tile::rock, 10 * round);
            chest->setItem(round, &stones);
        }
        level.addEntity(new PrimedTnt(&level, 20.5f + (float)round, 72.0f, 20.5f));
        alex->setPos(30.5f + (float)round, 72.0f, 30.5f);
        level.getLevelData()->setTime(1000 * round);
        level.saveGame();
        std::map<std::string, std::vector<uint8_t>> files;
        for (const char* name : FILES) files[name] = fileOf(folder + "/" + name);
        files["level.dat_new"] = files["level.dat"];
        files["entities.dat.tmp"] = files["entities.dat"];
        saves.push_back(files);
    }
    // The journal a save cut short after it counted leaves: the last save's
    // table entries and files.
    SaveJournal journal;
    RegionFile chunks(folder);
    if (chunks.open()) {
        for (int i = 0; i < RegionFile::SECTOR_INTS; i++) {
            const int entry = chunks.getEntry(i % RegionFile::SIDE, i / RegionFile::SIDE);
            if (entry != 0) journal.entries.emplace_back(i, entry);
        }
    }
    journal.files = {"entities.dat", "players/alex.dat"};
    journal.levelFingerprint = SaveJournal::fingerprint(saves.back()["level.dat"]);
    interruptedJournal = journal.bytes();
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzRegistry::build();
    makeSaves();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzBytes in(data, size);
    const std::string folder = FuzzWorldFolder::fresh("world");
    std::map<std::string, std::vector<uint8_t>> files;
    for (const char* name : FILES) {
        const int from = in.byte() % (ROUNDS + 1);
        if (from > 0) files[name] = saves[(size_t)from - 1].at(name);
    }
    const int journal = in.byte() % 3;
    // One byte of one file changed.
    const int changed = in.byte() % (int)(sizeof FILES / sizeof FILES[0]);
    const unsigned offset = in.u16() | (unsigned)in.byte() << 16;
    const uint8_t flip = in.byte();
    auto target = files.find(FILES[changed]);
    if (target != files.end() && !target->second.empty()) {
        target->second[offset % target->second.size()] ^= flip;
    }
    if (journal == 1) files[SaveJournal::FILE_NAME] = interruptedJournal;
    if (journal == 2) files[SaveJournal::FILE_NAME] = in.rest();
    for (const auto& [name, bytes] : files) FuzzWorldFolder::put("world", name, bytes.data(), bytes.size());

    {
        FuzzWorld world(folder);
        if (!world.storage.isUsable()) return 0;
        world.play();
        world.level.saveGame();
        if (world.storage.getSaveError() != 0) return 0;
    }
    FuzzWorld again(folder);
    FUZZ_CHECK(again.storage.isUsable());
    FUZZ_CHECK(again.storage.prepareLevel(nullptr) != nullptr);
    again.play();
    return 0;
}
