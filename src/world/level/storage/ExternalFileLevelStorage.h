#pragma once

#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "world/level/storage/BehindWriter.h"
#include "world/level/storage/ChunkStorage.h"
#include "world/level/storage/LevelStorage.h"

class LevelData;
class RegionFile;

// One world in one folder: level.dat (replaced through level.dat_new and
// level.dat_old), the chunk region file chunks.dat, entities.dat with every
// entity and tile entity, one file per remote player in "players", and the
// oldest worlds' player.dat, which is only read. Both the world's
// LevelStorage and its ChunkStorage, and the keeper of the save schedule.
class ExternalFileLevelStorage : public LevelStorage, public ChunkStorage {
public:
    // The version of the files this storage writes.
    static constexpr int CURRENT_STORAGE_VERSION = 2;
    // Changed chunks are queued every this many ticks...
    static constexpr int CHUNK_SAVE_INTERVAL = 50;
    // ... and this many of them written each time.
    static constexpr int CHUNKS_PER_SAVE = 2;
    // Entities and remote players are written when more ticks than this have
    // passed since the last entity save or load.
    static constexpr int ENTITY_SAVE_INTERVAL = 1200;
    // A rewritten record needs room beside the one it replaces until it is
    // committed; committing after this many rewrites keeps that room to
    // 2.7 MB while a save of the whole world costs 16 flushes rather than
    // 512. Records new to the file replace nothing and need no such room:
    // they wait for the next commit, so a new world's first save costs two.
    static constexpr int COMMIT_GROUP = 32;
    // The disk is asked to take the records written ahead every this many
    // (2 MB, just under what would make a write ask it itself), while the
    // world is still being made.
    static constexpr int AHEAD_FLUSH_RECORDS = 24;
    // While saves fail, a whole save is tried again every this many ticks.
    static constexpr int SAVE_RETRY_INTERVAL = 100;

    // Opens the world: reads its level data at once. A world stored by an
    // older version has its chunk records rewritten in the current layout
    // before its level data says so.
    ExternalFileLevelStorage(const std::string& levelId, const std::string& levelPath);
    ExternalFileLevelStorage(const ExternalFileLevelStorage&) = delete;
    ExternalFileLevelStorage& operator=(const ExternalFileLevelStorage&) = delete;
    // Closes the region file. What was not saved whole stays unsaved: a
    // part of a save is never written alone.
    ~ExternalFileLevelStorage() override;

    // False when the folder holds level files of which none can be read:
    // such a world is neither played nor written over.
    bool isUsable() const { return usable; }

    // LevelStorage
    LevelData* prepareLevel(Level* level) override;
    ChunkStorage* createChunkStorage(Dimension* dimension) override;
    void saveLevelData(LevelData& data, std::vector<Player*>* players) override;
    using LevelStorage::saveLevelData;
    // A host's level data goes with a whole save written behind the game:
    // at once, or once the save being written is done.
    void saveLevelDataBehind(LevelData& data, std::vector<Player*>* players) override;
    bool load(Player* player) override;
    bool save(Player* player) override;
    void closeAll() override;
    void saveGame(Level* level) override;
    void loadEntities(Level* level, LevelChunk* chunk) override;
    bool savesWhole() const override { return true; }
    int getSaveError() const override { return saveError; }
    std::vector<std::string> takeNotices() override;
    std::vector<std::string> takePlayerNotice(const std::string& name) override;

    // ChunkStorage
    LevelChunk* load(Level* level, int x, int z) override;
    void save(Level* level, LevelChunk* chunk) override;
    void saveEntities(Level* level, LevelChunk* chunk) override;
    void saveAll(Level* level, std::vector<LevelChunk*>& chunks) override;
    // Writes the chunk's record now, uncommitted, on a thread behind the
    // caller, which now and then lets the disk take such records. The next commit checks each
    // record written ahead against its chunk: one that still holds the
    // chunk's bytes is committed as it is, the chunk's unsaved flag cleared
    // with it; the others are written again first. What is committed is
    // always what the chunks hold then.
    void writeAhead(Level* level, LevelChunk* chunk) override;
    void tick() override;
    void flush() override;

    // Saves and unqueues up to n queued chunks, oldest first; n < 0: all.
    // Only a joined world's copy saves its chunks alone like this.
    void savePendingUnsavedChunks(int n);
    // A joined world's copy's scheduled chunk save: up to n queued chunks,
    // oldest first, their records taken on the caller's thread and written
    // and committed behind it. While the round before is still written the
    // queue waits for the next; chunks whose records could not be written
    // go back to the front of the queue.
    void saveChunksBehind(int n);

    // Saves the world whole: every changed chunk (and `chunks`),
    // entities.dat, level.dat with the players in it, and the remote
    // players' files (`leaving` too), as one (SaveJournal). False when it
    // could not be written: nothing of it then takes the place of the last
    // whole save, the chunks stay unsaved, and until a whole save succeeds
    // no part of the world is written at all. A save written behind the
    // game is finished first; this one is on the disk on return.
    bool saveWhole(Level* level, const std::vector<LevelChunk*>& chunks, Player* leaving = nullptr);
    // The save schedule's whole save: the bytes of the moment are taken on
    // the caller's thread and written and flushed behind it. Its result is
    // taken by a later tick, or by whatever needs the files next.
    void saveWholeBehind();
    // Returns once the save written behind the game, if any, is on the disk
    // and its result taken (the save error, the chunks it could not write),
    // and a joined world's copy's files written behind it too.
    void finishSaving();
    bool isSavingBehind() const { return savingBehind || filesBehind; }

    // The level data of a folder: level.dat, else level.dat_old, else
    // level.dat_new, the first that parses. True when one of them exists;
    // *parsed (when given) tells whether one parsed. When none parses, data
    // keeps its values.
    // *readFrom (when given) names the file that parsed.
    static bool readLevelData(const std::string& folder, LevelData& data, bool* parsed = nullptr,
                              std::string* readFrom = nullptr);
    // Writes the level data file at path, flushed to the disk; false on any failure.
    static bool writeLevelData(const std::string& path, LevelData& data,
                               const std::vector<Player*>* players);
    // Saves the level data in the tagged form through level.dat_new, keeping
    // the previous file as level.dat_old. False when nothing was replaced.
    static bool saveLevelData(const std::string& folder, LevelData& data,
                              std::vector<Player*>* players);
    // The same with the level file's bytes made already.
    static bool placeLevelFile(const std::string& folder, const std::vector<uint8_t>& bytes);
    // The legacy local player record.
    static void readPlayerData(const std::string& path, LevelData& data);
    // The player's file: the name lower-cased with everything outside
    // [a-z0-9_-] written as %XX, so no name can reach outside the folder;
    // "" for a name that cannot have a file (empty, too long).
    static std::string playerFilePath(const std::string& playerDir, const std::string& name);

    const std::string& getLevelPath() const { return levelPath; }
    int getStorageVersion() const { return storageVersion; }
    int getTickCount() const { return tickCount; }
    int getQueuedChunkCount() const { return (int)unsavedChunks.size(); }
    // How many records written ahead the last check found still holding
    // their chunks (committed as written).
    int getAheadRecordsKept() const { return aheadRecordsKept; }
    // The chunk copy buffers held between saves (none once a save is done).
    size_t getCopyBuffersKept() const { return pending.records.size(); }

private:
    struct QueuedChunk {
        int index;
        LevelChunk* chunk;
    };

    // One whole save as the game's thread took it, and what became of it
    // on the disk.
    struct WholeSave {
        struct Record {
            int x, z;
            std::vector<uint8_t> payload;
        };
        struct File {
            std::string name; // inside the world folder
            std::vector<uint8_t> bytes;
        };
        // The chunks' records; the first recordCount are this save's.
        std::vector<Record> records;
        size_t recordCount = 0;
        std::vector<File> files;
        std::vector<uint8_t> levelBytes;
        // The chunks whose records it holds or that were written ahead:
        // marked saved when taken, unsaved again should it fail.
        std::vector<LevelChunk*> chunks;
        bool ok = false;
        int error = 0;
    };

    // The region file, opened on first use; null when it cannot be opened.
    RegionFile* regionFileForUse();
    // Writes the chunks' records, committed in groups; a chunk's unsaved
    // flag is cleared only once its record is committed, so a chunk whose
    // record could not be written is queued and written again later.
    void writeChunks(const std::vector<LevelChunk*>& chunks);
    // Stages the chunks' records (at most RegionFile::GATHERED_RECORDS of
    // them); answers how many of those staged replace a record in the file.
    int stageChunks(std::span<LevelChunk* const> chunks);
    // The chunks a save of `chunks` writes, once the records written ahead
    // are checked: those written ahead and changed since, then the rest of
    // `chunks`. The unchanged ones join the staged chunks as they are. With
    // nothing to save, nothing is checked.
    std::vector<LevelChunk*> settleWrittenAhead(const std::vector<LevelChunk*>& chunks);
    // Unstages the records written ahead.
    void dropWrittenAhead();
    void commitChunks();
    // Marks a chunk whose record did not reach the file, so that the save
    // schedule writes it later.
    static void notWritten(LevelChunk* chunk);
    // Brings an older world's chunk records and level data to the current
    // version; false when that could not be done.
    bool upgradeStorage();
    // Finishes or drops a chunk-file upgrade that a crash interrupted.
    void recoverUpgrade(bool levelDataCurrent);
    // Every chunk a whole save writes: those asked for, those queued and
    // every one of the level marked unsaved.
    std::vector<LevelChunk*> changedChunks(Level* level, const std::vector<LevelChunk*>& asked);
    // Gives up what a whole save staged: its chunks stay unsaved.
    void dropStaged();
    void saveFailedWith(int error);
    // The save schedule of a host's world.
    void tickWholeSaves();
    // The part of a whole save on the game's thread: whether one may be
    // made now (a save behind is finished first).
    bool beginWholeSave(Level* lvl);
    // Takes the moment to save into `pending`: the chunks' records, the
    // entities, the players and the level data, as bytes.
    void takeWholeSave(Level* lvl, const std::vector<LevelChunk*>& asked, Player* leaving);
    // Writes and flushes `pending`, then puts it in place through its
    // journal; on any thread, while the game's thread leaves the files,
    // the chunk file and the journal state alone.
    void writeWholeSave();
    // Takes the result of `pending` back on the game's thread.
    bool endWholeSave();
    // Hands the writing of `pending` to the thread behind the game.
    void startSaveBehind(void (ExternalFileLevelStorage::*write)());
    // Copies the chunks' records into `pending` and adds the chunks to its
    // list; every chunk of that list counts as saved from now.
    void takeRecords(const std::vector<LevelChunk*>& chunks);
    // Stages `pending`'s records in the chunk file, setting room aside for
    // those new to it; false (and errno) when one could not be staged.
    bool stageRecords(RegionFile& file);
    // Waits for the save in hand written behind the game, if any, and
    // takes its result; files of a joined copy may still be written.
    void finishSaveInHand();
    // The part of a joined copy's chunk save behind the game: stages and
    // commits `pending`'s records.
    void writeChunksBehind();
    // Takes its result back on the game's thread.
    void endChunksBehind();
    // Puts chunks whose records could not be written back at the front of
    // the queue, in their order.
    void requeueFirst(const std::vector<LevelChunk*>& chunks);
    // Puts one of a joined copy's small files in place behind the game:
    // level.dat through level.dat_new and level.dat_old, any other name
    // replaced whole. `what` names it when it cannot be written.
    void placeBehind(const char* name, std::vector<uint8_t> bytes, const char* what);
    // Whether the level data is written only with a whole save of the world.
    bool savesLevelDataWhole(const LevelData& data) const;
    // Gives back the copies a save made, once it is written.
    static void releaseSpareRecords(WholeSave& save);
    std::vector<uint8_t> entitiesFileBytes(Level* level);
    static std::vector<uint8_t> playerFileBytes(Player* player);
    static std::vector<uint8_t> levelFileBytes(LevelData& data, const std::vector<Player*>* players);
    // The name inside the world folder of the player's file, or "".
    static std::string playerFileName(const std::string& name);
    void note(const std::string& text);
    // A joined world's copy: its chunks are saved alone, as they come.
    bool savesChunksAlone() const { return clientSide; }

    std::string levelId;
    std::string levelPath;
    std::string playerDir;
    std::unique_ptr<LevelData> levelData;
    std::unique_ptr<RegionFile> regionFile;
    Level* level = nullptr;
    int tickCount = 0;
    int storageVersion = 3;
    std::deque<QueuedChunk> unsavedChunks;
    int lastEntitySaveTick = -999999;
    bool usable = true;
    std::vector<uint8_t> recordBuffer;
    // Chunks whose records are staged in the region file, not yet committed.
    std::vector<LevelChunk*> stagedChunks;
    // How many of the staged records replace one the file holds.
    int stagedRewrites = 0;
    // Chunks whose records were written ahead and are not yet checked.
    std::vector<LevelChunk*> writtenAhead;
    int aheadSinceFlush = 0;
    int aheadRecordsKept = 0;
    // Why the last whole save failed (an errno), 0 after one succeeded.
    int saveError = 0;
    // The error of the record that could not be staged.
    int stageError = 0;
    // A save's journal is on the disk but could not be carried out yet.
    bool journalPending = false;
    int lastSaveAttemptTick = 0;
    bool clientSide = false;
    // Whether the world's entities are in the level: a new world's are, an
    // opened one's once loadEntities ran. Before that a whole save would
    // write its entities file empty, so none is made.
    bool entitiesLoaded = false;
    std::vector<std::string> notices;
    // The whole save being written, and the thread behind the game that
    // writes the scheduled ones.
    WholeSave pending;
    BehindWriter saver;
    bool savingBehind = false;
    // A joined copy's level data or entities are asked to be written behind.
    bool filesBehind = false;
    // A scheduled save came due while the one before was still written.
    bool saveDueBehind = false;
    // The level data's save was asked for while a save was still written:
    // a whole save is made once that one is done, changed chunks or not.
    bool levelDataDueBehind = false;
    std::atomic<bool> savedBehind{false};
    // By player file name: what each player whose file was set aside is
    // still to be told.
    std::map<std::string, std::vector<std::string>> playerNotices;
    // The chunks (z * 16 + x) whose records were there but could not be
    // read, so were made anew; told once, with the other repairs.
    std::set<int> lostChunks;
};
