// Whole saves of a host's world: every file of a save written beside the
// last one, then put in place as one through the save's journal.
#include "world/level/storage/ExternalFileLevelStorage.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <set>

#include "util/FileUtil.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/storage/ChunkRecord.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/LevelStorageSource.h"
#include "world/level/storage/RegionFile.h"
#include "world/level/storage/SaveJournal.h"
#include "world/level/storage/StorageFile.h"
#include "world/level/storage/StorageNotices.h"

namespace {
constexpr int WORLD_CHUNKS = 16;

// One file of a save, written beside its place until the save counts.
struct SavedFile {
    std::string name; // inside the world folder
    std::vector<uint8_t> bytes;
};
} // namespace

std::vector<LevelChunk*> ExternalFileLevelStorage::changedChunks(Level* lvl,
                                                                 const std::vector<LevelChunk*>& asked) {
    std::vector<LevelChunk*> out;
    std::set<LevelChunk*> seen;
    auto add = [&](LevelChunk* chunk) {
        if (chunk != nullptr && chunk->blocks != nullptr && seen.insert(chunk).second) out.push_back(chunk);
    };
    for (LevelChunk* chunk : asked) add(chunk);
    for (const QueuedChunk& q : unsavedChunks) add(q.chunk);
    unsavedChunks.clear();
    for (int z = 0; z < WORLD_CHUNKS; z++) {
        for (int x = 0; x < WORLD_CHUNKS; x++) {
            if (!lvl->hasChunk(x, z)) continue;
            LevelChunk* chunk = lvl->getChunk(x, z);
            if (chunk != nullptr && chunk->shouldSave(false)) add(chunk);
        }
    }
    return out;
}

bool ExternalFileLevelStorage::stageForSave(const std::vector<LevelChunk*>& chunks) {
    stageError = 0;
    if (chunks.empty()) return true;
    RegionFile* file = regionFileForUse();
    // Records new to the file go past its end: room for all of them is set
    // aside at once.
    size_t fresh = 0;
    for (const LevelChunk* chunk : chunks) {
        if (file != nullptr && file->getEntry(chunk->x, chunk->z) == 0) fresh++;
    }
    if (file != nullptr && fresh > 1) {
        file->reserve((int)(fresh * RegionFile::sectorsFor(ChunkRecord::PAYLOAD)));
    }
    for (size_t next = 0; next < chunks.size(); next += RegionFile::GATHERED_RECORDS) {
        const size_t count = std::min(chunks.size() - next, (size_t)RegionFile::GATHERED_RECORDS);
        stagedRewrites += stageChunks({chunks.data() + next, count});
    }
    return stageError == 0;
}

void ExternalFileLevelStorage::dropStaged() {
    if (regionFile != nullptr) regionFile->unstageAll();
    for (LevelChunk* chunk : stagedChunks) notWritten(chunk);
    stagedChunks.clear();
    stagedRewrites = 0;
}

void ExternalFileLevelStorage::saveFailedWith(int error) {
    if (error == 0) error = EIO;
    // Once per spell of failures, not once per chunk or per try.
    if (saveError == 0) {
        std::fprintf(stderr, "%s: %s\n", levelPath.c_str(), StorageNotices::saveFailed(error).c_str());
    }
    saveError = error;
}

bool ExternalFileLevelStorage::saveWhole(Level* lvl, const std::vector<LevelChunk*>& asked,
                                         Player* leaving) {
    if (lvl == nullptr) lvl = level;
    if (!usable || lvl == nullptr) return false;
    if (!entitiesLoaded) {
        std::fprintf(stderr, "%s: the world's entities are not loaded yet, so it is not saved\n",
                     levelPath.c_str());
        return false;
    }
    lastEntitySaveTick = tickCount;
    lastSaveAttemptTick = tickCount;
    if (journalPending) {
        // The save before counts already: it is carried out first, from its
        // journal, over a chunk file opened afresh.
        dropWrittenAhead();
        regionFile.reset();
        if (!SaveJournal::recover(levelPath)) {
            saveFailedWith(errno);
            return false;
        }
        SaveJournal::clearUnfinished(levelPath, false);
        journalPending = false;
    }

    // The moment saved: the chunks' records are staged first (each read
    // where it lies), then the small files are made from the same state.
    const std::vector<LevelChunk*> chunks = settleWrittenAhead(changedChunks(lvl, asked));
    bool ok = stageForSave(chunks);
    int error = stageError;

    std::vector<SavedFile> files;
    files.push_back({"entities.dat", entitiesFileBytes(lvl)});
    if (levelId != LevelStorageSource::TempLevelId) {
        // The first player travels inside level.dat; the others have files.
        std::vector<Player*> remote;
        for (Player* p : lvl->players) {
            if (p != nullptr && !p->isLocalPlayer() && p != lvl->players.front()) remote.push_back(p);
        }
        if (leaving != nullptr && !leaving->isLocalPlayer() &&
            std::find(remote.begin(), remote.end(), leaving) == remote.end()) {
            remote.push_back(leaving);
        }
        for (Player* p : remote) {
            const std::string name = playerFileName(p->name);
            if (!name.empty()) files.push_back({"players/" + name, playerFileBytes(p)});
        }
    }
    LevelData& data = *lvl->getLevelData();
    data.setStorageVersion(CURRENT_STORAGE_VERSION);
    const std::vector<uint8_t> levelBytes = levelFileBytes(data, &lvl->players);

    RegionFile* chunkFile = regionFile.get();
    if (ok && chunkFile != nullptr && chunkFile->getStagedCount() > 0 && !chunkFile->flushStaged()) {
        ok = false;
        error = errno;
    }
    std::vector<std::string> written;
    for (const SavedFile& f : files) {
        if (!ok) break;
        const std::string tmp = levelPath + "/" + f.name + ".tmp";
        if (!StorageFile::writeSynced(tmp, f.bytes.data(), f.bytes.size())) {
            ok = false;
            error = errno;
            break;
        }
        written.push_back(tmp);
    }
    const std::string nextLevel = levelPath + "/level.dat_new";
    if (ok) {
        if (StorageFile::writeSynced(nextLevel, levelBytes.data(), levelBytes.size())) {
            written.push_back(nextLevel);
        } else {
            ok = false;
            error = errno;
        }
    }
    SaveJournal journal;
    if (chunkFile != nullptr) journal.entries = chunkFile->stagedEntries();
    for (const SavedFile& f : files) journal.files.push_back(f.name);
    journal.levelFingerprint = SaveJournal::fingerprint(levelBytes);
    if (ok && !journal.write(levelPath)) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        // Nothing of this save takes the last one's place.
        for (const std::string& path : written) std::remove(path.c_str());
        dropStaged();
        // Opened afresh for the next try: a disk made writable again is
        // written through a new handle.
        dropWrittenAhead();
        regionFile.reset();
        saveFailedWith(error);
        return false;
    }

    // From here the save counts: a crash now is finished at the next opening.
    for (LevelChunk* chunk : stagedChunks) chunk->unsaved = false;
    stagedChunks.clear();
    stagedRewrites = 0;
    if (!journal.apply(levelPath, chunkFile)) {
        journalPending = true;
        saveFailedWith(errno);
        return true;
    }
    if (saveError != 0) note(StorageNotices::savedAgain());
    saveError = 0;
    return true;
}
