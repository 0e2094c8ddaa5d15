#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// chunks.dat: a table of 1,024 little-endian record locations (sector << 8 |
// sector count, entry x + z * 32) in the first 4,096-byte sector, then the
// records, each starting at a sector boundary with a u32 length (payload + 4)
// and filling whole sectors. A record is written with one call and its table
// entry after it, so a process killed midway leaves the old record or the new
// one in place.
class RegionFile {
public:
    static constexpr int SECTOR_BYTES = 4096;
    static constexpr int SECTOR_INTS = 1024;
    static constexpr int MAX_SECTORS_PER_RECORD = 255;
    static constexpr int SIDE = 32;

    explicit RegionFile(const std::string& folder, const std::string& fileName = "chunks.dat");
    RegionFile(const RegionFile&) = delete;
    RegionFile& operator=(const RegionFile&) = delete;
    ~RegionFile();

    // Opens or creates the file and builds the table and the free map. Table
    // entries that point at sector 0, past the end of the file or into
    // another record are dropped (and logged). False when the file can be
    // neither opened nor created.
    bool open();
    bool isOpen() const { return fd >= 0; }
    // The record's payload; false when there is none or it cannot be read.
    bool readChunk(int x, int z, std::vector<uint8_t>& payload);
    // Stores payload as the chunk's record; false when it is refused (bad
    // coordinates, more than 255 sectors) or could not be written.
    bool writeChunk(int x, int z, const uint8_t* payload, size_t bytes);
    // Writes a record at a sector without touching the table.
    bool write(int sector, const uint8_t* payload, size_t bytes);
    // Flushes the file to the disk; false when that failed.
    bool sync();
    void close();

    // The table entry of a chunk, 0 when it has none or is outside the table.
    int getEntry(int x, int z) const;
    const std::string& getPath() const { return path; }

private:
    static bool inside(int x, int z) { return x >= 0 && x < SIDE && z >= 0 && z < SIDE; }
    bool isFree(int sector) const;
    void setUsed(int first, int count, bool used);
    bool writeAt(long long offset, const uint8_t* bytes, size_t count);
    bool writeRecord(int sector, const uint8_t* payload, size_t bytes, int padToSectors);

    int fd = -1;
    std::string path;
    std::vector<int> table;
    std::vector<uint8_t> zeroSector;
    // Per sector inside the file (a trailing partial sector counts): 1 free,
    // 0 used. Its size is the file's length in sectors.
    std::vector<uint8_t> freeMap;
    std::vector<uint8_t> scratch;
};
