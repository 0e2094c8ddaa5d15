#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

class BehindWriter;

// chunks.dat: a table of 1,024 little-endian record locations (sector << 8 |
// sector count, entry x + z * 32) in the first 4,096-byte sector, then the
// records, each starting at a sector boundary with a u32 length (payload + 4)
// and filling whole sectors. A record is never rewritten where it lies: the
// new one goes to sectors no live record holds, is flushed to the disk, and
// only then does its table entry switch (flushed too); the old sectors are
// free from then on. So a process killed or a machine losing power at any
// moment leaves each chunk's old record or its new one, never a mix.
class RegionFile {
public:
    static constexpr int SECTOR_BYTES = 4096;
    static constexpr int SECTOR_INTS = 1024;
    static constexpr int MAX_SECTORS_PER_RECORD = 255;
    static constexpr int SIDE = 32;

    // The sectors a record of a payload of that many bytes fills.
    static constexpr size_t sectorsFor(size_t bytes) { return (bytes + 4) / SECTOR_BYTES + 1; }

    explicit RegionFile(const std::string& folder, const std::string& fileName = "chunks.dat");
    RegionFile(const RegionFile&) = delete;
    RegionFile& operator=(const RegionFile&) = delete;
    ~RegionFile();

    // Opens or creates the file and builds the table and the free map. Table
    // entries that point at sector 0, past the end of the file or into
    // another record, or whose record the end of the file cuts, are dropped
    // (and logged). False when the file can be
    // neither opened nor created.
    bool open();
    bool isOpen() const { return fd >= 0; }
    // The record's payload; false when there is none or it cannot be read.
    bool readChunk(int x, int z, std::vector<uint8_t>& payload);
    // Stores payload as the chunk's record and commits it (with whatever was
    // staged before); false when it is refused (bad coordinates, more than
    // 255 sectors) or could not be written, and the chunk's old record then
    // stays.
    bool writeChunk(int x, int z, const uint8_t* payload, size_t bytes);
    // Writes payload as the chunk's next record into free sectors; the table
    // still names the old one until commit(). Staging a chunk again replaces
    // its staged record. False as writeChunk.
    bool stageChunk(int x, int z, const uint8_t* payload, size_t bytes);
    // The same with the payload in parts that follow one another (a chunk's
    // arrays, read where they lie).
    bool stageChunk(int x, int z, std::span<const std::span<const uint8_t>> parts);
    // One record to stage: its chunk and its payload in parts.
    struct Record {
        int x, z;
        std::span<const std::span<const uint8_t>> parts;
    };
    // Stages the records in turn, each as stageChunk would, into the same
    // sectors and with the same bytes; records that follow one another in
    // sectors new to the file go out in shared writes. staged[i] tells
    // whether record i was staged; when a shared write fails, none of its
    // records is.
    void stageChunks(std::span<const Record> records, std::vector<bool>& staged);
    // At most this many records share one write.
    static constexpr int GATHERED_RECORDS = 8;
    // Flushes the staged records to the disk, then switches their table
    // entries and flushes those; the replaced records' sectors become free.
    // False when a write or flush failed: the entries that could not be
    // switched keep their old records. True with nothing staged.
    bool commit();
    int getStagedCount() const { return (int)staged.size(); }
    // The first half of commit(): flushes the staged records to the disk.
    // False when a write or flush failed; the staged records are then
    // given up (errno tells why).
    bool flushStaged();
    // The table entries (index, entry) a commit of the staged records writes.
    std::vector<std::pair<int, int>> stagedEntries() const;
    // The second half: writes these entries into the table and flushes it;
    // the records they replace become free. The entries need not be staged
    // (a save's journal names them when the world is opened again).
    bool applyEntries(std::span<const std::pair<int, int>> entries);
    // Gives up every staged record.
    void unstageAll();
    // Gives up the record staged for the chunk, if any: its sectors are
    // free again and the next commit leaves its entry as it is.
    void unstage(int x, int z);
    // Whether the record staged for the chunk holds exactly these parts;
    // false when none is staged for it or it cannot be read.
    bool stagedRecordHolds(int x, int z, std::span<const std::span<const uint8_t>> parts);
    // The same for each record (holds[i] 1 or 0), read back on up to
    // `threads` threads; the parts must not change meanwhile.
    void stagedRecordsHold(std::span<const Record> records,
                           std::vector<uint8_t>& holds, unsigned threads);
    // Stages the chunk's record as stageChunk does, but its bytes are
    // copied and written behind the caller (a BehindWriter of the file's
    // own). Whether they reached the file is learnt only by reading them
    // back (stagedRecordHolds). False when the record is refused.
    bool stageChunkBehind(int x, int z, std::span<const std::span<const uint8_t>> parts);
    // Starts flushing what was written so far to the disk behind the
    // caller, and returns at once. It commits nothing: a commit that
    // follows finds less left to flush. A flush that fails makes the next
    // commit fail.
    void flushBehind();
    // Sets disk blocks aside past the end of the file for records of
    // `sectors` sectors in all, as far as the free sectors inside the file
    // cannot hold them, so that appending them allocates nothing page by
    // page. The file's length and bytes stay as they are.
    void reserve(int sectors);
    // Writes a record at a sector without touching the table.
    bool write(int sector, const uint8_t* payload, size_t bytes);
    void close();

    // The table entry of a chunk, 0 when it has none or is outside the table.
    int getEntry(int x, int z) const;
    const std::string& getPath() const { return path; }
    // The entries open() dropped, by index.
    const std::vector<int>& getDroppedEntries() const { return dropped; }

private:
    static bool inside(int x, int z) { return x >= 0 && x < SIDE && z >= 0 && z < SIDE; }
    bool isFree(int sector) const;
    // Whether the record at a sector, length and payload, lies wholly
    // within the first fileLength bytes of the file.
    bool recordEndsInside(int sector, long long fileLength) const;
    void setUsed(int first, int count, bool used);
    bool writeAt(long long offset, const uint8_t* bytes, size_t count);
    // Counts bytes of records just written at offset, starting their way
    // to the disk once enough have gathered.
    void push(long long offset, size_t bytes);
    bool writeRecord(int sector, std::span<const std::span<const uint8_t>> parts, int padToSectors);
    // Adds a record's length (written into lengthBytes), parts and, when
    // padToSectors is not 0, the zeros up to that many sectors to `pieces`.
    void addRecordPieces(uint8_t* lengthBytes, std::span<const std::span<const uint8_t>> parts,
                         int padToSectors);
    // Writes `pieces`, one after another, from offset on.
    bool writePieces(long long offset);
    // Names entry as the chunk's staged record, in place of one staged
    // for it before.
    void noteStaged(int index, int entry);
    // The first run of `needed` free sectors, reaching past the end of the
    // file when none lies inside it.
    int findFreeRun(int needed) const;
    // Waits for the writes asked of the thread behind: they land in staged
    // sectors, so only what reads, frees or writes those waits. The commit
    // waits for the flush behind too.
    void awaitBehind();
    // Whether the record at a table entry holds exactly these parts, read
    // back into `buffer`; safe on several threads at once.
    bool recordAtHolds(int entry, std::span<const std::span<const uint8_t>> parts,
                       std::vector<uint8_t>& buffer) const;
    // The sectors a record of `bytes` bytes needs; 0 when it is refused.
    int sectorsNeeded(int x, int z, size_t bytes) const;

    struct Staged {
        int index;
        int entry;
    };

    int fd = -1;
    std::string path;
    std::vector<int> table;
    std::vector<uint8_t> zeroSector;
    // Per sector inside the file (a trailing partial sector counts): 1 free,
    // 0 used. Its size is the file's length in sectors.
    std::vector<uint8_t> freeMap;
    // Every sector below this one is used, so the search for the first free
    // run starts here rather than at the table (a new world's 256 records
    // would otherwise be searched for over the whole file each).
    mutable int firstMaybeFree = 0;
    // The pieces of the record being written: length, parts, zeros.
    std::vector<std::span<const uint8_t>> pieces;
    // Records written but not yet named by the table; their sectors count
    // as used.
    std::vector<Staged> staged;
    // Bytes written since the disk was last asked to start writing them
    // out, and the stretch of the file that holds them.
    size_t unpushedBytes = 0;
    long long unpushedFrom = 0;
    long long unpushedTo = 0;
    // The writes and flushes going on behind the caller, made on first use.
    std::unique_ptr<BehindWriter> behind;
    std::vector<int> dropped;
    // Why the file is open for reading only (an errno), or 0.
    int readOnlyError = 0;
};
