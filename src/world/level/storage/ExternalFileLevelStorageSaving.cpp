// Whole saves of a host's world: every file of a save written beside the
// last one, then put in place as one through the save's journal. The
// scheduled saves take their bytes on the game's thread and are written
// and flushed on a thread behind it.
#include "world/level/storage/ExternalFileLevelStorage.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <set>
#include <span>

#include "util/FileUtil.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/storage/ChunkRecord.h"
#include "world/level/storage/DiskCalls.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/LevelStorageSource.h"
#include "world/level/storage/RegionFile.h"
#include "world/level/storage/SaveJournal.h"
#include "world/level/storage/StorageFile.h"
#include "world/level/storage/StorageNotices.h"

namespace {
constexpr int WORLD_CHUNKS = 16;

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
    if (!beginWholeSave(lvl)) return false;
    takeWholeSave(lvl, asked, leaving);
    writeWholeSave();
    return endWholeSave();
}

void ExternalFileLevelStorage::saveWholeBehind() {
    if (!beginWholeSave(level)) return;
    takeWholeSave(level, {}, nullptr);
    startSaveBehind(&ExternalFileLevelStorage::writeWholeSave);
}

void ExternalFileLevelStorage::startSaveBehind(void (ExternalFileLevelStorage::*write)()) {
    savingBehind = true;
    savedBehind.store(false, std::memory_order_relaxed);
    saver.run([this, write] {
        (this->*write)();
        savedBehind.store(true, std::memory_order_release);
    });
}

void ExternalFileLevelStorage::finishSaving() {
    finishSaveInHand();
    if (!filesBehind) return;
    saver.waitForWrites();
    filesBehind = false;
}

void ExternalFileLevelStorage::finishSaveInHand() {
    if (!savingBehind) return;
    saver.waitForWrites();
    if (savesChunksAlone()) {
        endChunksBehind();
    } else {
        endWholeSave();
    }
}

bool ExternalFileLevelStorage::beginWholeSave(Level* lvl) {
    if (!usable || lvl == nullptr) return false;
    finishSaving();
    if (!entitiesLoaded) {
        std::fprintf(stderr, "%s: the world's entities are not loaded yet, so it is not saved\n",
                     levelPath.c_str());
        return false;
    }
    lastEntitySaveTick = tickCount;
    lastSaveAttemptTick = tickCount;
    levelDataDueBehind = false;
    return true;
}

void ExternalFileLevelStorage::takeWholeSave(Level* lvl, const std::vector<LevelChunk*>& asked,
                                             Player* leaving) {
    // The save before counts already and is carried out first, from its
    // journal, over a chunk file opened afresh: what was written ahead is
    // given up with the old one.
    if (journalPending) dropWrittenAhead();

    // The moment saved: the records written ahead that still hold their
    // chunks stay staged; every other changed chunk is copied as it is.
    const std::vector<LevelChunk*> chunks = settleWrittenAhead(changedChunks(lvl, asked));
    pending.chunks = stagedChunks;
    stagedChunks.clear();
    stagedRewrites = 0;
    takeRecords(chunks);

    pending.files.clear();
    pending.files.push_back({"entities.dat", entitiesFileBytes(lvl)});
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
            if (!name.empty()) pending.files.push_back({"players/" + name, playerFileBytes(p)});
        }
    }
    LevelData& data = *lvl->getLevelData();
    data.setStorageVersion(CURRENT_STORAGE_VERSION);
    pending.levelBytes = levelFileBytes(data, &lvl->players);
    pending.ok = false;
    pending.error = 0;
}

void ExternalFileLevelStorage::takeRecords(const std::vector<LevelChunk*>& chunks) {
    pending.recordCount = 0;
    for (LevelChunk* chunk : chunks) {
        if (!usable || chunk == nullptr || chunk->blocks == nullptr) continue;
        if (pending.records.size() <= pending.recordCount) pending.records.emplace_back();
        WholeSave::Record& record = pending.records[pending.recordCount++];
        record.x = chunk->x;
        record.z = chunk->z;
        record.payload.clear();
        const auto parts = ChunkRecord::parts(chunk);
        size_t size = 0;
        for (const std::span<const uint8_t>& part : parts) size += part.size();
        record.payload.reserve(size);
        for (const std::span<const uint8_t>& part : parts)
            record.payload.insert(record.payload.end(), part.begin(), part.end());
        pending.chunks.push_back(chunk);
    }
    // Saved as they are now; what changes meanwhile marks them again.
    for (LevelChunk* chunk : pending.chunks) chunk->unsaved = false;
}

bool ExternalFileLevelStorage::stageRecords(RegionFile& file) {
    const WholeSave& save = pending;
    // Records new to the file go past its end: room for all of them is set
    // aside at once.
    size_t fresh = 0;
    for (size_t i = 0; i < save.recordCount; i++) {
        if (file.getEntry(save.records[i].x, save.records[i].z) == 0) fresh++;
    }
    if (fresh > 1) file.reserve((int)(fresh * RegionFile::sectorsFor(ChunkRecord::PAYLOAD)));
    std::span<const uint8_t> parts[RegionFile::GATHERED_RECORDS];
    RegionFile::Record records[RegionFile::GATHERED_RECORDS];
    std::vector<bool> staged;
    for (size_t next = 0; next < save.recordCount; next += RegionFile::GATHERED_RECORDS) {
        const size_t count = std::min(save.recordCount - next, (size_t)RegionFile::GATHERED_RECORDS);
        for (size_t i = 0; i < count; i++) {
            const WholeSave::Record& r = save.records[next + i];
            parts[i] = r.payload;
            records[i] = {r.x, r.z, {&parts[i], 1}};
        }
        file.stageChunks({records, count}, staged);
        for (size_t i = 0; i < count; i++) {
            if (!staged[i]) return false;
        }
    }
    return true;
}

void ExternalFileLevelStorage::writeWholeSave() {
    WholeSave& save = pending;
    save.ok = false;
    save.error = 0;
    auto fail = [&save](int error) {
        save.error = error != 0 ? error : EIO;
        return;
    };
    if (journalPending) {
        regionFile.reset();
        if (!SaveJournal::recover(levelPath)) return fail(errno);
        SaveJournal::clearUnfinished(levelPath, false);
        journalPending = false;
    }
    if (regionFile == nullptr && save.recordCount > 0) {
        // Opened here, not through regionFileForUse: the records it drops
        // are told by the game's thread when it reads them.
        regionFile = std::make_unique<RegionFile>(levelPath);
        if (!regionFile->open()) {
            regionFile.reset();
            std::fprintf(stderr, "%s: chunks.dat cannot be opened\n", levelPath.c_str());
            return fail(errno);
        }
    }
    RegionFile* chunkFile = regionFile.get();
    bool ok = true;
    int error = 0;
    if (chunkFile != nullptr && save.recordCount > 0 && !stageRecords(*chunkFile)) {
        ok = false;
        error = errno;
    }
    if (ok && chunkFile != nullptr && chunkFile->getStagedCount() > 0 && !chunkFile->flushStaged()) {
        ok = false;
        error = errno;
    }
    std::vector<std::string> written;
    for (const WholeSave::File& f : save.files) {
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
        if (StorageFile::writeSynced(nextLevel, save.levelBytes.data(), save.levelBytes.size())) {
            written.push_back(nextLevel);
        } else {
            ok = false;
            error = errno;
        }
    }
    SaveJournal journal;
    if (chunkFile != nullptr) journal.entries = chunkFile->stagedEntries();
    for (const WholeSave::File& f : save.files) journal.files.push_back(f.name);
    journal.levelFingerprint = SaveJournal::fingerprint(save.levelBytes);
    if (ok && !journal.write(levelPath)) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        // Nothing of this save takes the last one's place. The chunk file
        // is opened afresh for the next try: a disk made writable again is
        // written through a new handle.
        for (const std::string& path : written) DiskCalls::remove(path.c_str());
        if (chunkFile != nullptr) chunkFile->unstageAll();
        regionFile.reset();
        return fail(error);
    }
    // From here the save counts: a crash now is finished at the next opening.
    save.ok = true;
    if (!journal.apply(levelPath, chunkFile)) {
        journalPending = true;
        save.error = errno != 0 ? errno : EIO;
    }
}

bool ExternalFileLevelStorage::endWholeSave() {
    savingBehind = false;
    WholeSave& save = pending;
    releaseSpareRecords(save);
    if (!save.ok) {
        for (LevelChunk* chunk : save.chunks) notWritten(chunk);
        save.chunks.clear();
        // The records written ahead went with the chunk file.
        if (regionFile == nullptr) {
            writtenAhead.clear();
            aheadSinceFlush = 0;
        }
        saveFailedWith(save.error);
        return false;
    }
    save.chunks.clear();
    if (save.error != 0) {
        // It counts, but its journal is still to be carried out.
        saveFailedWith(save.error);
        return true;
    }
    if (saveError != 0) note(StorageNotices::savedAgain());
    saveError = 0;
    return true;
}

void ExternalFileLevelStorage::releaseSpareRecords(WholeSave& save) {
    // Saves come seconds apart and copy a few chunks, the first of a new
    // world every one of them: the copies go back once written, rather than
    // staying for the rest of the game.
    save.records.clear();
    save.records.shrink_to_fit();
    save.recordCount = 0;
    save.files.clear();
    save.files.shrink_to_fit();
    save.levelBytes.clear();
    save.levelBytes.shrink_to_fit();
}
