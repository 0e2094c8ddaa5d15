// The scheduled writes of a joined player's copy of the host's world: its
// chunks, two at a time as they change, its entities and its level data.
// Each is taken as bytes on the game's thread and written and flushed on
// the thread behind it, in the order asked.
#include "world/level/storage/ExternalFileLevelStorage.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "world/level/chunk/LevelChunk.h"
#include "world/level/storage/RegionFile.h"
#include "world/level/storage/StorageFile.h"

namespace {
constexpr int WORLD_CHUNKS = 16;

} // namespace

void ExternalFileLevelStorage::saveChunksBehind(int n) {
    if (!usable) return;
    if (savingBehind) {
        if (!savedBehind.load(std::memory_order_acquire)) return;
        endChunksBehind();
    }
    // Records written ahead are checked against their chunks before any
    // commit: that is done at once, as the chunks are saved there.
    if (!writtenAhead.empty()) {
        savePendingUnsavedChunks(n);
        return;
    }
    std::vector<LevelChunk*> due;
    while (!unsavedChunks.empty() && n != 0) {
        due.push_back(unsavedChunks.front().chunk);
        unsavedChunks.pop_front();
        if (n > 0) n--;
    }
    if (due.empty()) return;
    // Opened here, so the records it drops are told by this thread.
    if (regionFileForUse() == nullptr) {
        if (stageError == 0) {
            stageError = errno != 0 ? errno : EIO;
            std::fprintf(stderr, "%s: chunks.dat cannot be opened\n", levelPath.c_str());
        }
        requeueFirst(due);
        return;
    }
    pending.chunks.clear();
    takeRecords(due);
    pending.ok = false;
    pending.error = 0;
    startSaveBehind(&ExternalFileLevelStorage::writeChunksBehind);
}

void ExternalFileLevelStorage::writeChunksBehind() {
    // The game's thread leaves the chunk file alone until this is taken.
    RegionFile& file = *regionFile;
    const bool ok = stageRecords(file) && file.commit();
    pending.error = ok ? 0 : (errno != 0 ? errno : EIO);
    pending.ok = ok;
    if (ok) return;
    file.unstageAll();
    // Opened afresh for the next round: a disk made writable again is
    // written through a new handle.
    regionFile.reset();
}

void ExternalFileLevelStorage::endChunksBehind() {
    savingBehind = false;
    if (!pending.ok) {
        std::fprintf(stderr, "%s: %d chunks could not be written: %s\n", levelPath.c_str(),
                     (int)pending.chunks.size(), std::strerror(pending.error));
        requeueFirst(pending.chunks);
    }
    pending.chunks.clear();
    releaseSpareRecords(pending);
}

void ExternalFileLevelStorage::requeueFirst(const std::vector<LevelChunk*>& chunks) {
    for (auto it = chunks.rbegin(); it != chunks.rend(); ++it) {
        LevelChunk* chunk = *it;
        notWritten(chunk);
        const int index = chunk->z * WORLD_CHUNKS + chunk->x;
        bool queued = false;
        for (const QueuedChunk& q : unsavedChunks) queued = queued || q.index == index;
        if (!queued) unsavedChunks.push_front({index, chunk});
    }
}

void ExternalFileLevelStorage::placeBehind(const char* name, std::vector<uint8_t> bytes, const char* what) {
    filesBehind = true;
    saver.run([this, name, what, bytes = std::move(bytes)] {
        const bool ok = std::strcmp(name, "level.dat") == 0
                            ? placeLevelFile(levelPath, bytes)
                            : StorageFile::replace(levelPath + "/" + name, bytes.data(), bytes.size());
        if (!ok) std::fprintf(stderr, "%s: %s could not be saved\n", levelPath.c_str(), what);
    });
}
