#include "world/level/storage/ExternalFileLevelStorage.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <span>

#include "nbt/CompoundTag.h"
#include "nbt/NbtIo.h"
#include "util/BitStream.h"
#include "util/FileUtil.h"
#include "util/RakDataInput.h"
#include "util/RakDataOutput.h"
#include "util/Util.h"
#include "world/level/Level.h"
#include "world/level/UsableCores.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/storage/ChunkRecord.h"
#include "world/level/storage/DiskCalls.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/LevelStorageSource.h"
#include "world/level/storage/RegionFile.h"
#include "world/level/storage/SaveJournal.h"
#include "world/level/storage/StorageNotices.h"
#include "world/level/storage/StorageFile.h"

namespace {
// Larger level files are not ours; the level data with a player is a few KiB.
constexpr size_t MAX_LEVEL_FILE = 16u << 20;
constexpr size_t MAX_PLAYER_DAT = 1u << 20;
constexpr int WORLD_CHUNKS = 16;

const char* const LEVEL_FILES[] = {"level.dat", "level.dat_old", "level.dat_new"};

uint32_t readLE32(const uint8_t* p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

float readFloat(const uint8_t* p) {
    const uint32_t bits = readLE32(p);
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

short readShort(const uint8_t* p) { return (short)(uint16_t)(p[0] | p[1] << 8); }

// True when the file's payload holds level data, read into data.
bool parseLevelFile(const std::vector<uint8_t>& file, LevelData& data) {
    std::vector<uint8_t> payload;
    if (!StorageFile::unframe(file, nullptr, -1, payload)) return false;
    const int version = (int)readLE32(file.data());
    if (version < 1) return false;
    BitStream stream(payload.data(), payload.size());
    if (version == 1) {
        data.v1_read(stream, 1);
        return true;
    }
    RakDataInput in(&stream);
    std::unique_ptr<CompoundTag> root = NbtIo::read(&in);
    if (root == nullptr) return false;
    data.getTagData(root.get());
    return true;
}

float clampPosition(float v, float low, float high) {
    if (!(v >= low)) return low;
    return v > high ? high : v;
}
} // namespace

ExternalFileLevelStorage::ExternalFileLevelStorage(const std::string& id, const std::string& path)
    : levelId(id), levelPath(path), playerDir(path + "/players") {
    levelData = std::make_unique<LevelData>();
    // A save cut short by a crash after it counted is finished first.
    if (exists(levelPath.c_str()) && !SaveJournal::recover(levelPath)) {
        std::fprintf(stderr, "%s: the last save could not be finished\n", levelPath.c_str());
        journalPending = true;
    }
    bool parsed = false;
    std::string readFrom;
    const bool found = readLevelData(levelPath, *levelData, &parsed, &readFrom);
    if (found && !parsed) {
        // Not even its folders are made: nothing of it is touched.
        std::fprintf(stderr, "%s: no level file can be read; the world is left alone\n",
                     levelPath.c_str());
        levelData.reset();
        usable = false;
        return;
    }
    createFolderIfNotExists(levelPath.c_str());
    if (levelId != LevelStorageSource::TempLevelId) createFolderIfNotExists(playerDir.c_str());
    if (!found) {
        levelData.reset();
        entitiesLoaded = true;
        // A new world: any chunk file left of an interrupted upgrade is stale.
        recoverUpgrade(false);
        return;
    }
    SaveJournal::clearUnfinished(levelPath, readFrom == "level.dat_new");
    if (readFrom == "level.dat_old") note(StorageNotices::levelDataFromOld());
    storageVersion = levelData->getStorageVersion();
    recoverUpgrade(storageVersion >= CURRENT_STORAGE_VERSION);
    readPlayerData(levelPath + "/" + "player.dat", *levelData);
    if (storageVersion < CURRENT_STORAGE_VERSION && !upgradeStorage()) {
        std::fprintf(stderr, "%s: the world's files cannot be brought to the current version\n",
                     levelPath.c_str());
        usable = false;
    }
}

ExternalFileLevelStorage::~ExternalFileLevelStorage() {
    flush();
    regionFile.reset();
}

std::vector<std::string> ExternalFileLevelStorage::takeNotices() {
    if (!lostChunks.empty()) {
        note(StorageNotices::chunksMadeAgain((int)lostChunks.size()));
        lostChunks.clear();
    }
    std::vector<std::string> out;
    out.swap(notices);
    return out;
}

std::vector<std::string> ExternalFileLevelStorage::takePlayerNotice(const std::string& name) {
    auto found = playerNotices.find(playerFileName(name));
    if (found == playerNotices.end()) return {};
    std::vector<std::string> out = std::move(found->second);
    playerNotices.erase(found);
    return out;
}

void ExternalFileLevelStorage::note(const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", levelPath.c_str(), text.c_str());
    notices.push_back(text);
}

void ExternalFileLevelStorage::recoverUpgrade(bool levelDataCurrent) {
    const std::string pending = levelPath + "/chunks.dat_new";
    if (!exists(pending.c_str())) return;
    // The level data is written in the new version only after the new chunk
    // file is complete; then the chunk file is put in place.
    if (levelDataCurrent) {
        const std::string target = levelPath + "/chunks.dat";
        if (DiskCalls::rename(pending.c_str(), target.c_str()) == 0) StorageFile::syncFolder(levelPath);
    } else {
        DiskCalls::remove(pending.c_str());
    }
}

bool ExternalFileLevelStorage::upgradeStorage() {
    const std::string target = levelPath + "/chunks.dat";
    const std::string pending = levelPath + "/chunks.dat_new";
    bool haveChunks = exists(target.c_str());
    if (haveChunks) {
        DiskCalls::remove(pending.c_str());
        RegionFile oldFile(levelPath);
        RegionFile newFile(levelPath, "chunks.dat_new");
        if (!oldFile.open() || !newFile.open()) return false;
        std::vector<uint8_t> payload;
        std::vector<uint8_t> upgraded;
        for (int z = 0; z < RegionFile::SIDE; z++) {
            for (int x = 0; x < RegionFile::SIDE; x++) {
                if (!oldFile.readChunk(x, z, payload)) continue;
                ChunkRecord::upgrade(payload, storageVersion, upgraded);
                if (!newFile.stageChunk(x, z, upgraded.data(), upgraded.size())) return false;
            }
        }
        if (!newFile.commit()) return false;
    }
    levelData->setStorageVersion(CURRENT_STORAGE_VERSION);
    if (!saveLevelData(levelPath, *levelData, nullptr)) return false;
    storageVersion = CURRENT_STORAGE_VERSION;
    if (haveChunks) {
        if (DiskCalls::rename(pending.c_str(), target.c_str()) != 0) return false;
        StorageFile::syncFolder(levelPath);
    }
    return true;
}

LevelData* ExternalFileLevelStorage::prepareLevel(Level* lvl) {
    level = lvl;
    return levelData.get();
}

ChunkStorage* ExternalFileLevelStorage::createChunkStorage(Dimension*) { return this; }

void ExternalFileLevelStorage::saveLevelData(LevelData& data, std::vector<Player*>* players) {
    if (!usable) return;
    // The level's own data is written only with the rest of the world, once
    // that is all in the level; before, the world is as it was opened and
    // its level data may be written alone.
    if (savesLevelDataWhole(data)) {
        saveWhole(level, {});
        return;
    }
    // Once a save failed, no part of the world is written alone.
    if (saveError != 0 || journalPending) return;
    if (!saveLevelData(levelPath, data, players)) {
        std::fprintf(stderr, "%s: the level data could not be saved\n", levelPath.c_str());
    }
}

bool ExternalFileLevelStorage::savesLevelDataWhole(const LevelData& data) const {
    return level != nullptr && &data == level->getLevelData() && !savesChunksAlone() && entitiesLoaded;
}

void ExternalFileLevelStorage::saveLevelDataBehind(LevelData& data, std::vector<Player*>* players) {
    if (!usable) return;
    if (savesChunksAlone()) {
        if (saveError != 0 || journalPending) return;
        data.setStorageVersion(CURRENT_STORAGE_VERSION);
        placeBehind("level.dat", levelFileBytes(data, players), "the level data");
        return;
    }
    if (!savesLevelDataWhole(data)) {
        saveLevelData(data, players);
        return;
    }
    if (savingBehind && !savedBehind.load(std::memory_order_acquire)) {
        levelDataDueBehind = true;
        return;
    }
    saveWholeBehind();
}

void ExternalFileLevelStorage::closeAll() {}

void ExternalFileLevelStorage::saveGame(Level* lvl) { saveEntities(lvl, nullptr); }

// ---- level data ----

bool ExternalFileLevelStorage::readLevelData(const std::string& folder, LevelData& data,
                                             bool* parsed, std::string* readFrom) {
    if (parsed != nullptr) *parsed = false;
    bool found = false;
    std::vector<uint8_t> file;
    for (const char* name : LEVEL_FILES) {
        const std::string path = folder + "/" + name;
        if (!StorageFile::read(path, file, MAX_LEVEL_FILE)) {
            // One that is there but cannot be read still makes the world
            // one that must not be written over.
            found = found || exists(path.c_str());
            continue;
        }
        found = true;
        LevelData candidate;
        if (parseLevelFile(file, candidate)) {
            data = candidate;
            data.setSizeOnDisk(candidate.getSizeOnDisk());
            if (parsed != nullptr) *parsed = true;
            if (readFrom != nullptr) *readFrom = name;
            return true;
        }
        std::fprintf(stderr, "%s/%s cannot be read\n", folder.c_str(), name);
    }
    return found;
}

bool ExternalFileLevelStorage::writeLevelData(const std::string& path, LevelData& data,
                                              const std::vector<Player*>* players) {
    const std::vector<uint8_t> file = levelFileBytes(data, players);
    return StorageFile::writeSynced(path, file.data(), file.size());
}

std::vector<uint8_t> ExternalFileLevelStorage::levelFileBytes(LevelData& data,
                                                              const std::vector<Player*>* players) {
    BitStream stream;
    if (data.getStorageVersion() == 1) {
        data.v1_write(stream);
    } else {
        std::unique_ptr<CompoundTag> root(players != nullptr && !players->empty()
                                              ? data.createTag(*players)
                                              : data.createTag());
        RakDataOutput out(&stream);
        Tag::writeNamedTag(root.get(), &out);
    }
    std::vector<uint8_t> payload(stream.getData(), stream.getData() + stream.getNumberOfBytesUsed());
    return StorageFile::frame(nullptr, data.getStorageVersion(), payload);
}

bool ExternalFileLevelStorage::saveLevelData(const std::string& folder, LevelData& data,
                                             std::vector<Player*>* players) {
    data.setStorageVersion(CURRENT_STORAGE_VERSION);
    return placeLevelFile(folder, levelFileBytes(data, players));
}

bool ExternalFileLevelStorage::placeLevelFile(const std::string& folder, const std::vector<uint8_t>& bytes) {
    const std::string current = folder + "/" + "level.dat";
    const std::string next = folder + "/" + "level.dat_new";
    const std::string old = folder + "/" + "level.dat_old";
    if (!StorageFile::writeSynced(next, bytes.data(), bytes.size())) return false;
    DiskCalls::remove(old.c_str());
    bool ok;
    if (!exists(current.c_str())) {
        ok = DiskCalls::rename(next.c_str(), current.c_str()) == 0;
    } else {
        ok = DiskCalls::rename(current.c_str(), old.c_str()) == 0 &&
             DiskCalls::rename(next.c_str(), current.c_str()) == 0;
    }
    StorageFile::syncFolder(folder);
    return ok;
}

void ExternalFileLevelStorage::readPlayerData(const std::string& path, LevelData& data) {
    std::vector<uint8_t> file;
    if (!StorageFile::read(path, file, MAX_PLAYER_DAT) || file.size() < 8) return;
    const int version = (int)readLE32(file.data());
    const long long length = (int)readLE32(file.data() + 4);
    if (version != 1) return;
    const size_t available = file.size() - 8 < 44 ? file.size() - 8 : 44;
    if ((long long)available != length) return;
    uint8_t record[44] = {};
    std::memcpy(record, file.data() + 8, available);
    PlayerData& p = data.playerData;
    p.x = readFloat(record + 0);
    p.y = readFloat(record + 4);
    p.z = readFloat(record + 8);
    p.xd = readFloat(record + 12);
    p.yd = readFloat(record + 16);
    p.zd = readFloat(record + 20);
    p.yRot = readFloat(record + 24);
    p.xRot = readFloat(record + 28);
    p.fallDistance = readFloat(record + 32);
    p.onFire = readShort(record + 36);
    p.airSupply = readShort(record + 38);
    p.onGround = record[40] != 0;
    p.x = clampPosition(p.x, 0.5f, 255.5f);
    p.z = clampPosition(p.z, 0.5f, 255.5f);
    if (!(p.y >= 0.0f)) p.y = 64.0f;
    data.playerDataVersion = 1;
}

std::string ExternalFileLevelStorage::playerFilePath(const std::string& dir,
                                                     const std::string& name) {
    const std::string file = playerFileName(name);
    return file.empty() ? "" : dir + "/" + file;
}

std::string ExternalFileLevelStorage::playerFileName(const std::string& name) {
    // Long enough for any player name, short enough for every file system.
    constexpr size_t MAX_ENCODED = 200;
    if (name.empty()) return "";
    static const char HEX[] = "0123456789ABCDEF";
    std::string encoded;
    for (char c : Util::toLower(name)) {
        const auto u = (unsigned char)c;
        if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_' || u == '-') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += HEX[u >> 4];
            encoded += HEX[u & 15];
        }
    }
    if (encoded.size() > MAX_ENCODED) return "";
    return encoded + ".dat";
}

// ---- chunks ----

RegionFile* ExternalFileLevelStorage::regionFileForUse() {
    // The chunk file is the save's while one is written behind the game.
    finishSaveInHand();
    if (regionFile == nullptr) {
        regionFile = std::make_unique<RegionFile>(levelPath);
        if (!regionFile->open()) {
            // Tried again on the next chunk operation.
            regionFile.reset();
        } else {
            for (int index : regionFile->getDroppedEntries()) {
                const int x = index % RegionFile::SIDE, z = index / RegionFile::SIDE;
                if (x < WORLD_CHUNKS && z < WORLD_CHUNKS) lostChunks.insert(z * WORLD_CHUNKS + x);
            }
        }
    }
    return regionFile.get();
}

LevelChunk* ExternalFileLevelStorage::load(Level* lvl, int x, int z) {
    if (!usable) return nullptr;
    RegionFile* file = regionFileForUse();
    if (file == nullptr) return nullptr;
    LevelChunk* chunk = file->readChunk(x, z, recordBuffer)
                            ? ChunkRecord::read(lvl, x, z, recordBuffer.data(), recordBuffer.size(),
                                                storageVersion)
                            : nullptr;
    // A record that is there but cannot be read is made anew: the player
    // is told.
    if (chunk == nullptr && file->getEntry(x, z) != 0 && x >= 0 && x < WORLD_CHUNKS && z >= 0 &&
        z < WORLD_CHUNKS) {
        lostChunks.insert(z * WORLD_CHUNKS + x);
    }
    return chunk;
}

int ExternalFileLevelStorage::stageChunks(std::span<LevelChunk* const> chunks) {
    RegionFile* file = nullptr;
    std::array<std::span<const uint8_t>, 5> parts[RegionFile::GATHERED_RECORDS];
    RegionFile::Record records[RegionFile::GATHERED_RECORDS];
    LevelChunk* listed[RegionFile::GATHERED_RECORDS];
    bool rewrites[RegionFile::GATHERED_RECORDS];
    int count = 0;
    for (LevelChunk* chunk : chunks) {
        if (!usable || chunk == nullptr || chunk->blocks == nullptr) continue;
        if (file == nullptr) file = regionFileForUse();
        if (file == nullptr) {
            if (stageError == 0) {
                stageError = errno != 0 ? errno : EIO;
                std::fprintf(stderr, "%s: chunks.dat cannot be opened\n", levelPath.c_str());
            }
            notWritten(chunk);
            continue;
        }
        parts[count] = ChunkRecord::parts(chunk);
        records[count] = {chunk->x, chunk->z, parts[count]};
        listed[count] = chunk;
        rewrites[count] = file->getEntry(chunk->x, chunk->z) != 0;
        count++;
    }
    if (count == 0) return 0;
    std::vector<bool> staged;
    file->stageChunks({records, (size_t)count}, staged);
    int rewritten = 0;
    for (int i = 0; i < count; i++) {
        if (!staged[(size_t)i]) {
            // Told once per save, not once per chunk.
            if (stageError == 0) stageError = errno != 0 ? errno : EIO;
            notWritten(listed[i]);
            continue;
        }
        stagedChunks.push_back(listed[i]);
        if (rewrites[i]) rewritten++;
    }
    return rewritten;
}

void ExternalFileLevelStorage::commitChunks() {
    stagedRewrites = 0;
    if (stagedChunks.empty()) return;
    if (regionFile != nullptr && regionFile->commit()) {
        for (LevelChunk* chunk : stagedChunks) chunk->unsaved = false;
    } else {
        std::fprintf(stderr, "%s: %d chunks could not be written\n", levelPath.c_str(),
                     (int)stagedChunks.size());
        for (LevelChunk* chunk : stagedChunks) notWritten(chunk);
    }
    stagedChunks.clear();
}

void ExternalFileLevelStorage::notWritten(LevelChunk* chunk) {
    // The save schedule takes only chunks marked unsaved: a chunk written
    // because it was asked for (a new world's first save writes every one)
    // would otherwise never be tried again, and be made anew from the seed
    // at the next opening.
    chunk->unsaved = true;
}

void ExternalFileLevelStorage::writeAhead(Level*, LevelChunk* chunk) {
    if (!usable || chunk == nullptr || chunk->blocks == nullptr) return;
    RegionFile* file = regionFileForUse();
    if (file == nullptr) return;
    if (writtenAhead.empty()) {
        // Room for the records of every chunk the file lacks is set aside
        // once, as the first save of a new world does.
        int missing = 0;
        for (int z = 0; z < WORLD_CHUNKS; z++) {
            for (int x = 0; x < WORLD_CHUNKS; x++) missing += file->getEntry(x, z) == 0 ? 1 : 0;
        }
        file->reserve((int)((size_t)missing * RegionFile::sectorsFor(ChunkRecord::PAYLOAD)));
    }
    // Written ahead again, the chunk's new record replaces the one before.
    std::erase(writtenAhead, chunk);
    const auto parts = ChunkRecord::parts(chunk);
    if (!file->stageChunkBehind(chunk->x, chunk->z, parts)) return;
    writtenAhead.push_back(chunk);
    if (++aheadSinceFlush >= AHEAD_FLUSH_RECORDS) {
        aheadSinceFlush = 0;
        file->flushBehind();
    }
}

std::vector<LevelChunk*> ExternalFileLevelStorage::settleWrittenAhead(
    const std::vector<LevelChunk*>& chunks) {
    if (writtenAhead.empty() || chunks.empty()) return chunks;
    // A commit names every staged record in the table, so the records
    // written ahead are checked before any: those that still hold their
    // chunk's bytes are committed as they are, the others written again
    // first, ahead of everything the save writes.
    std::vector<std::array<std::span<const uint8_t>, 5>> parts(writtenAhead.size());
    std::vector<RegionFile::Record> records(writtenAhead.size());
    for (size_t i = 0; i < writtenAhead.size(); i++) {
        parts[i] = ChunkRecord::parts(writtenAhead[i]);
        records[i] = {writtenAhead[i]->x, writtenAhead[i]->z, parts[i]};
    }
    std::vector<uint8_t> holds(records.size(), 0);
    // A new world's some 200 records are read back on the cores its
    // workers have left.
    if (regionFile != nullptr) regionFile->stagedRecordsHold(records, holds, UsableCores::count());
    std::vector<LevelChunk*> list;
    std::set<LevelChunk*> ahead(writtenAhead.begin(), writtenAhead.end());
    aheadRecordsKept = 0;
    for (size_t i = 0; i < writtenAhead.size(); i++) {
        LevelChunk* chunk = writtenAhead[i];
        if (holds[i]) {
            stagedChunks.push_back(chunk);
            aheadRecordsKept++;
            continue;
        }
        // Given up first: should writing it again fail, no commit may name
        // a record that does not hold the chunk (or never reached the file).
        if (regionFile != nullptr) regionFile->unstage(chunk->x, chunk->z);
        list.push_back(chunk);
    }
    writtenAhead.clear();
    aheadSinceFlush = 0;
    for (LevelChunk* chunk : chunks) {
        if (ahead.count(chunk) == 0) list.push_back(chunk);
    }
    return list;
}

void ExternalFileLevelStorage::dropWrittenAhead() {
    if (regionFile != nullptr) {
        for (const LevelChunk* chunk : writtenAhead) regionFile->unstage(chunk->x, chunk->z);
    }
    writtenAhead.clear();
    aheadSinceFlush = 0;
}

void ExternalFileLevelStorage::writeChunks(const std::vector<LevelChunk*>& wanted) {
    const std::vector<LevelChunk*> chunks = settleWrittenAhead(wanted);
    // Records new to the file (a new world's first save) go past its end:
    // room for all of them is set aside at once. Rewrites take the sectors
    // that earlier commits of the same save leave free.
    RegionFile* file = chunks.size() > 1 && usable ? regionFileForUse() : nullptr;
    size_t fresh = 0;
    for (const LevelChunk* chunk : chunks) {
        if (file != nullptr && chunk != nullptr && chunk->blocks != nullptr &&
            file->getEntry(chunk->x, chunk->z) == 0) {
            fresh++;
        }
    }
    if (fresh > 1) file->reserve((int)(fresh * RegionFile::sectorsFor(ChunkRecord::PAYLOAD)));
    size_t next = 0;
    while (next < chunks.size()) {
        // Chunks are staged a few at a time, so their records can share
        // writes; a batch ends where its rewrites, all staged, would fill a
        // commit group, so commits come where they would one by one.
        size_t end = next;
        int rewrites = stagedRewrites;
        while (end < chunks.size() && end - next < (size_t)RegionFile::GATHERED_RECORDS) {
            const LevelChunk* chunk = chunks[end++];
            RegionFile* target = chunk != nullptr && usable ? regionFileForUse() : nullptr;
            if (target != nullptr && target->getEntry(chunk->x, chunk->z) != 0 &&
                ++rewrites >= COMMIT_GROUP) {
                break;
            }
        }
        stagedRewrites += stageChunks({chunks.data() + next, end - next});
        if (stagedRewrites >= COMMIT_GROUP) commitChunks();
        next = end;
    }
    commitChunks();
}

void ExternalFileLevelStorage::save(Level* lvl, LevelChunk* chunk) {
    if (savesChunksAlone()) {
        writeChunks({chunk});
        return;
    }
    saveWhole(lvl, {chunk});
}

void ExternalFileLevelStorage::savePendingUnsavedChunks(int n) {
    std::vector<LevelChunk*> due;
    while (!unsavedChunks.empty() && n != 0) {
        due.push_back(unsavedChunks.front().chunk);
        unsavedChunks.pop_front();
        if (n > 0) n--;
    }
    writeChunks(due);
}

void ExternalFileLevelStorage::saveAll(Level* lvl, std::vector<LevelChunk*>& chunks) {
    if (lvl != nullptr && !lvl->isClientSide) {
        saveWhole(lvl, chunks);
        return;
    }
    std::vector<LevelChunk*> due;
    std::set<LevelChunk*> listed;
    for (LevelChunk* chunk : chunks) {
        if (listed.insert(chunk).second) due.push_back(chunk);
    }
    const size_t pending = unsavedChunks.size();
    for (size_t i = 0; i < pending && !unsavedChunks.empty(); i++) {
        LevelChunk* queued = unsavedChunks.front().chunk;
        unsavedChunks.pop_front();
        if (listed.insert(queued).second) due.push_back(queued);
    }
    writeChunks(due);
    // Everything is on the disk once this returns.
    finishSaving();
}

void ExternalFileLevelStorage::flush() {
    // A host's world is saved whole or not at all: what is still unsaved
    // here was already saved whole, or could not be.
    finishSaving();
    if (savesChunksAlone()) savePendingUnsavedChunks(-1);
    // Records written ahead that no save took were never committed: they
    // are given up, and their sectors stay free.
    dropWrittenAhead();
}

void ExternalFileLevelStorage::tick() {
    if (level == nullptr) return;
    tickCount++;
    clientSide = level->isClientSide;
    if (!savesChunksAlone()) {
        tickWholeSaves();
        return;
    }
    if (tickCount % CHUNK_SAVE_INTERVAL == 0) {
        for (int z = 0; z < WORLD_CHUNKS; z++) {
            for (int x = 0; x < WORLD_CHUNKS; x++) {
                if (!level->hasChunk(x, z)) continue;
                LevelChunk* chunk = level->getChunk(x, z);
                if (chunk == nullptr || !chunk->unsaved) continue;
                const int index = z * WORLD_CHUNKS + x;
                bool queued = false;
                for (const QueuedChunk& q : unsavedChunks) queued = queued || q.index == index;
                // A chunk changed again keeps its place; its flag stays set
                // until its record's bytes are taken.
                if (!queued) unsavedChunks.push_back({index, chunk});
            }
        }
        saveChunksBehind(CHUNKS_PER_SAVE);
    }
    if (tickCount - lastEntitySaveTick > ENTITY_SAVE_INTERVAL) {
        saveEntities(level, nullptr);
        level->savePlayers();
    }
}

void ExternalFileLevelStorage::tickWholeSaves() {
    const bool due = tickCount % CHUNK_SAVE_INTERVAL == 0;
    if (savingBehind) {
        // The game plays on while the save before is written; one that
        // comes due meanwhile is made as soon as that one is done.
        saveDueBehind = saveDueBehind || due;
        if (!savedBehind.load(std::memory_order_acquire)) return;
        endWholeSave();
    }
    if (saveError != 0 || journalPending) {
        // Tried again now and then, whatever changed meanwhile.
        if (tickCount - lastSaveAttemptTick >= SAVE_RETRY_INTERVAL) saveWholeBehind();
        return;
    }
    bool changed = !unsavedChunks.empty();
    if (due || saveDueBehind) {
        saveDueBehind = false;
        for (int z = 0; z < WORLD_CHUNKS && !changed; z++) {
            for (int x = 0; x < WORLD_CHUNKS && !changed; x++) {
                if (!level->hasChunk(x, z)) continue;
                LevelChunk* chunk = level->getChunk(x, z);
                changed = chunk != nullptr && chunk->shouldSave(false);
            }
        }
    } else {
        changed = false;
    }
    // Changed chunks are saved every 50 ticks, and the entities and players
    // with them; with no chunk changed, these every 1,200 ticks, or when the
    // level data was asked for meanwhile.
    if (changed || levelDataDueBehind || tickCount - lastEntitySaveTick > ENTITY_SAVE_INTERVAL) saveWholeBehind();
}
