/*
 * Maps world ids to folders and works on the files there. The constructor creates the folder trees
 * and sets the three paths the other methods build on. An id goes through isValidLevelId before
 * getFullPath joins it to a path, since getFullPath itself checks nothing. Listing reads each
 * world's header straight from its folder, while opening builds an ExternalFileLevelStorage. The
 * cache methods move one chunk file between a world's folder and the cache folder, and they meet
 * on the same file only if seed and generator version agree.
 */
#include "world/level/storage/ExternalFileLevelStorageSource.h"

#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>

#include "util/Compression.h"
#include "util/FileUtil.h"
#include "world/level/storage/ExternalFileLevelStorage.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/StorageFile.h"

namespace {
// Each part brings its own slash, so the parts can be appended to a base as they stand. The count
// 3 passed to createTree must match this list.
const char* const WORLD_FOLDERS[] = {"/games", "/com.tarvok", "/cubeshireWorlds"};

// A base of "/data" gives "/data/games/com.tarvok/cubeshireWorlds".
std::string worldsUnder(const std::string& base) {
    std::string path = base;
    for (const char* part : WORLD_FOLDERS) path += part;
    return path;
}

// True for a real folder, never for a link to one.
bool isFolder(const std::string& path) {
    // lstat looks at the link itself where stat would follow it. A path that does not exist fails
    // the call and so counts as no folder.
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
} // namespace

ExternalFileLevelStorageSource::ExternalFileLevelStorageSource(const std::string& externalBase,
                                                               const std::string& internalBase) {
    // The internal folders never lie at the root of the file system.
    const std::string internal =
        internalBase.empty() ? externalBase + INTERNAL_FOLDER : internalBase;
    // The two are equal only when the caller passes the same path twice; one tree then serves both
    // and the second is not made.
    basesDiffer = internal != externalBase;
    createTree(externalBase.c_str(), WORLD_FOLDERS, 3);
    if (basesDiffer) {
        createFolderIfNotExists(internal.c_str());
        createTree(internal.c_str(), WORLD_FOLDERS, 3);
    }
    worldsDir = worldsUnder(externalBase);
    internalWorldsDir = worldsUnder(internal);
    // The cache lies inside the internal worlds folder, so that tree has to exist before this
    // folder is made.
    cacheDir = internalWorldsDir + "/" + CACHE_FOLDER;
    createFolderIfNotExists(cacheDir.c_str());
}

std::string ExternalFileLevelStorageSource::getName() { return "External File Level Storage"; }

bool ExternalFileLevelStorageSource::isValidLevelId(const std::string& levelId) {
    // Refusing a leading dot also refuses "." and "..", which would lead out of the worlds folder.
    if (levelId.empty() || levelId[0] == '.' || levelId.size() > 255) return false;
    // The cache's folder is no world, even where it shares the worlds folder.
    if (levelId == CACHE_FOLDER) return false;
    for (char c : levelId) {
        // Where char is signed, bytes from 0x80 up are negative and would fall below 0x20. The
        // cast lets names in UTF-8 pass.
        const auto u = (unsigned char)c;
        if (c == '/' || c == '\\' || u < 0x20 || u == 0x7f) return false;
    }
    return true;
}

std::string ExternalFileLevelStorageSource::getFullPath(const std::string& levelId) const {
    return (levelId == TempLevelId ? internalWorldsDir : worldsDir) + "/" + levelId;
}

std::string ExternalFileLevelStorageSource::cacheFileName(const LevelData* data) {
    // Seed 12 with generator version 1 gives "12_1.cach1". Worlds that share both numbers share
    // one cache file. The data must not be null.
    return std::to_string(data->getSeed()) + "_" + std::to_string(data->getGeneratorVersion()) +
           ".cach1";
}

void ExternalFileLevelStorageSource::getLevelList(std::vector<LevelSummary>& out) {
    DIR* dir = ::opendir(worldsDir.c_str());
    // Without a readable worlds folder the list stays as the caller passed it.
    if (dir == nullptr) return;
    while (dirent* entry = ::readdir(dir)) {
        // ".", ".." and hidden entries are not worlds.
        if (!isValidLevelId(entry->d_name)) continue;
        if (!isFolder(worldsDir + "/" + entry->d_name)) continue;
        addLevelSummaryIfExists(out, entry->d_name);
    }
    ::closedir(dir);
}

void ExternalFileLevelStorageSource::addLevelSummaryIfExists(std::vector<LevelSummary>& out,
                                                             const char* folderName) {
    LevelData data;
    bool parsed = false;
    // There are three outcomes: false leaves the folder out of the list, true with parsed unset
    // lists it as damaged, and true with parsed set lists it from its header.
    if (!ExternalFileLevelStorage::readLevelData(worldsDir + "/" + folderName, data, &parsed)) {
        return;
    }
    LevelSummary summary;
    summary.levelId = folderName;
    if (!parsed) {
        // Nothing of its level data can be trusted: it is shown by the name
        // it has on the disk, as damaged, played longest ago.
        summary.levelName = folderName;
        // lastPlayed keeps its default of 0, which places the entry behind worlds with a later
        // time when the list is sorted.
        summary.damaged = true;
        out.push_back(summary);
        return;
    }
    summary.levelName = data.getLevelName();
    summary.lastPlayed = data.getLastPlayed();
    summary.gameType = data.getGameType();
    summary.seed = data.getSeed();
    summary.sizeOnDisk = data.getSizeOnDisk();
    out.push_back(summary);
}

CompoundTag* ExternalFileLevelStorageSource::getDataTagFor(const std::string&) { return nullptr; }

LevelStorage* ExternalFileLevelStorageSource::selectLevel(const std::string& levelId, bool) {
    if (!isValidLevelId(levelId)) return nullptr;
    auto* storage = new ExternalFileLevelStorage(levelId, getFullPath(levelId));
    // Whether the level files can be read is known only once the storage is built, so an unusable
    // one is deleted again here.
    if (!storage->isUsable()) {
        delete storage;
        return nullptr;
    }
    return storage;
}

bool ExternalFileLevelStorageSource::isNewLevelIdAcceptable(const std::string& levelId) {
    return isValidLevelId(levelId);
}

void ExternalFileLevelStorageSource::clearAll() {}

void ExternalFileLevelStorageSource::deleteLevel(const std::string& levelId) {
    // This check must come first: an empty id would give the path of the worlds folder itself, and
    // the delete below would take all the worlds in it.
    if (!isValidLevelId(levelId)) return;
    const std::string path = getFullPath(levelId);
    // A link in the worlds folder is removed itself; what it points at stays.
    if (!isFolder(path)) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) std::remove(path.c_str());
        return;
    }
    DeleteDirectory(path, true);
}

void ExternalFileLevelStorageSource::renameLevel(const std::string&, const std::string&) {
    std::printf("ExternalFileLevelStorageSource::renameLevel - not implemented\n");
}

bool ExternalFileLevelStorageSource::isConvertible(const std::string&) { return false; }

bool ExternalFileLevelStorageSource::requiresConversion(const std::string&) { return false; }

bool ExternalFileLevelStorageSource::convertLevel(const std::string&, ProgressListener*) {
    return false;
}

void ExternalFileLevelStorageSource::storeToCache(LevelData* data, const std::string& levelId) {
    if (data == nullptr || !isValidLevelId(levelId)) return;
    std::vector<uint8_t> chunks;
    // The limit is the same one loadFromCache sets for inflating. A failed read or compression
    // returns before the replace, so an older cached copy stays.
    if (!StorageFile::read(getFullPath(levelId) + "/chunks.dat", chunks, MAX_CACHE_BYTES)) return;
    std::vector<unsigned char> packed;
    if (!compression::gzip::compressBytes(chunks.data(), chunks.size(), 1, packed)) return;
    StorageFile::replace(cacheDir + "/" + cacheFileName(data), packed.data(), packed.size());
}

void ExternalFileLevelStorageSource::loadFromCache(LevelData* data, const std::string& levelId) {
    if (data == nullptr || !isValidLevelId(levelId)) return;
    const std::string cachePath = cacheDir + "/" + cacheFileName(data);
    const std::string target = getFullPath(levelId) + "/chunks.dat";
    std::vector<uint8_t> packed;
    if (!StorageFile::read(cachePath, packed, MAX_CACHE_BYTES)) return;
    std::vector<unsigned char> chunks;
    // The world's folder may not exist yet, and the chunk file needs it. It is made only after a
    // cached copy was read.
    createFolderIfNotExists(getFullPath(levelId).c_str());
    if (!compression::gzip::decompressBytes(packed.data(), packed.size(), MAX_CACHE_BYTES, chunks) ||
        !StorageFile::replace(target, chunks.data(), chunks.size())) {
        // A copy that does not inflate, or cannot be written out, is dropped so that it is not
        // tried again. The target goes too, including a chunk file that was there before.
        std::remove(cachePath.c_str());
        std::remove(target.c_str());
    }
}

void ExternalFileLevelStorageSource::clearCache() {}
