#include "world/level/storage/RegionFile.h"

#include "world/level/storage/BehindWriter.h"
#include "world/level/storage/DiskCalls.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

// At most this many pieces go to one gathered write.
constexpr int IOV_MAX_PIECES = 64;
// Once this many bytes of records are written, the disk is asked to start
// writing them out, so the flush before a commit finds little left to do
// while the next records are still being written.
constexpr size_t PUSH_BYTES = 2u << 20;
uint32_t readLE32(const uint8_t* p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

void putLE32(uint8_t* p, uint32_t v) {
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    p[2] = (uint8_t)(v >> 16);
    p[3] = (uint8_t)(v >> 24);
}

bool readFully(int fd, long long offset, uint8_t* dst, size_t count) {
    size_t done = 0;
    while (done < count) {
        const ssize_t n = pread(fd, dst + done, count - done, (off_t)(offset + (long long)done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += (size_t)n;
    }
    return true;
}
} // namespace

RegionFile::RegionFile(const std::string& folder, const std::string& fileName)
    : path(folder + "/" + fileName), table(SECTOR_INTS, 0), zeroSector(SECTOR_BYTES, 0) {}

RegionFile::~RegionFile() { close(); }

void RegionFile::close() {
    // Whatever was asked of the thread behind is done before the file goes.
    behind.reset();
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
}

bool RegionFile::open() {
    close();
    std::fill(table.begin(), table.end(), 0);
    freeMap.clear();
    firstMaybeFree = 0;
    staged.clear();
    dropped.clear();
    readOnlyError = 0;

    unpushedBytes = 0;
    fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0 && (errno == EROFS || errno == EACCES || errno == EPERM)) {
        // A world that may not be written is still read; its saves fail
        // for the reason the file could not be opened for writing.
        const int why = errno;
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0) readOnlyError = why;
    }
    if (fd < 0) {
        fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        if (!writeAt(0, zeroSector.data(), zeroSector.size())) {
            close();
            return false;
        }
        freeMap.assign(1, 0);
        return true;
    }

    struct stat st {};
    if (fstat(fd, &st) != 0) {
        close();
        return false;
    }
    const long long length = st.st_size;
    const long long sectors = (length + SECTOR_BYTES - 1) / SECTOR_BYTES;
    // More sectors than any table can address means the file is not ours;
    // it is still read as far as the table goes.
    int sectorCount = sectors > (1 << 24) ? (1 << 24) : (int)sectors;
    if (sectorCount == 0) {
        // An empty file gets its empty table.
        if (!writeAt(0, zeroSector.data(), zeroSector.size())) {
            close();
            return false;
        }
        sectorCount = 1;
    }

    std::vector<uint8_t> raw(SECTOR_BYTES, 0);
    // A file shorter than the table reads the missing entries as 0.
    const size_t tableBytes = length < SECTOR_BYTES ? (size_t)length : (size_t)SECTOR_BYTES;
    if (tableBytes > 0 && !readFully(fd, 0, raw.data(), tableBytes)) {
        close();
        return false;
    }
    freeMap.assign((size_t)sectorCount, 1);
    freeMap[0] = 0;
    for (int i = 0; i < SECTOR_INTS; i++) {
        const uint32_t entry = readLE32(raw.data() + i * 4);
        if (entry == 0) continue;
        const int sector = (int)(entry >> 8);
        const int count = (int)(entry & 0xff);
        bool ok = sector >= 1 && count >= 1 && sector + count <= sectorCount;
        for (int s = sector; ok && s < sector + count; s++) ok = isFree(s);
        // A record cut by the end of the file is lost, whatever is appended
        // later: its missing bytes must never read back as the zeros of
        // sectors added after it.
        ok = ok && recordEndsInside(sector, length);
        if (!ok) {
            std::fprintf(stderr, "%s: dropping bad record entry %d (sector %d, %d sectors)\n",
                         path.c_str(), i, sector, count);
            // Cleared in the file too: an entry past the end would otherwise
            // come back over the next record appended there.
            writeAt((long long)i * 4, zeroSector.data(), 4);
            dropped.push_back(i);
            continue;
        }
        table[(size_t)i] = (int)entry;
        setUsed(sector, count, true);
    }
    return true;
}

bool RegionFile::recordEndsInside(int sector, long long fileLength) const {
    const long long offset = (long long)sector * SECTOR_BYTES;
    uint8_t lengthBytes[4];
    if (offset + 4 > fileLength || !readFully(fd, offset, lengthBytes, 4)) return false;
    return offset + (long long)readLE32(lengthBytes) <= fileLength;
}

bool RegionFile::isFree(int sector) const {
    return sector >= 0 && (size_t)sector < freeMap.size() && freeMap[(size_t)sector] == 1;
}

void RegionFile::setUsed(int first, int count, bool used) {
    if ((size_t)(first + count) > freeMap.size()) freeMap.resize((size_t)(first + count), 1);
    if (!used) firstMaybeFree = std::min(firstMaybeFree, first);
    for (int s = first; s < first + count; s++) freeMap[(size_t)s] = used ? 0 : 1;
}

int RegionFile::getEntry(int x, int z) const {
    return inside(x, z) ? table[(size_t)(x + z * SIDE)] : 0;
}

bool RegionFile::readChunk(int x, int z, std::vector<uint8_t>& payload) {
    // Records the table names never share sectors with writes behind.
    if (fd < 0 || !inside(x, z)) return false;
    const int entry = table[(size_t)(x + z * SIDE)];
    if (entry == 0) return false;
    const long long offset = (long long)(entry >> 8) * SECTOR_BYTES;
    uint8_t lengthBytes[4];
    if (!readFully(fd, offset, lengthBytes, 4)) return false;
    const long long size = (long long)readLE32(lengthBytes) - 4;
    if (size <= 0 || size > (long long)(entry & 0xff) * SECTOR_BYTES - 4) return false;
    payload.resize((size_t)size);
    if (!readFully(fd, offset + 4, payload.data(), (size_t)size)) {
        payload.clear();
        return false;
    }
    return true;
}

bool RegionFile::writeAt(long long offset, const uint8_t* bytes, size_t count) {
    size_t done = 0;
    while (done < count) {
        const ssize_t n = pwrite(fd, bytes + done, count - done, (off_t)(offset + (long long)done));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += (size_t)n;
    }
    return true;
}

void RegionFile::addRecordPieces(uint8_t* lengthBytes,
                                 std::span<const std::span<const uint8_t>> parts,
                                 int padToSectors) {
    size_t bytes = 0;
    for (const std::span<const uint8_t>& part : parts) bytes += part.size();
    putLE32(lengthBytes, (uint32_t)(bytes + 4));
    pieces.emplace_back(lengthBytes, 4);
    for (const std::span<const uint8_t>& part : parts) {
        if (!part.empty()) pieces.push_back(part);
    }
    const size_t padded = (size_t)padToSectors * SECTOR_BYTES;
    for (size_t tail = padded > bytes + 4 ? padded - bytes - 4 : 0; tail > 0;) {
        const size_t n = std::min(tail, zeroSector.size());
        pieces.emplace_back(zeroSector.data(), n);
        tail -= n;
    }
}

bool RegionFile::writePieces(long long offset) {
    iovec vec[IOV_MAX_PIECES];
    size_t next = 0;
    size_t skip = 0; // bytes of pieces[next] already written
    while (next < pieces.size()) {
        int count = 0;
        for (size_t i = next; i < pieces.size() && count < IOV_MAX_PIECES; i++, count++) {
            const size_t from = i == next ? skip : 0;
            vec[count].iov_base = const_cast<uint8_t*>(pieces[i].data() + from);
            vec[count].iov_len = pieces[i].size() - from;
        }
        const ssize_t n = pwritev(fd, vec, count, (off_t)offset);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        push(offset, (size_t)n);
        offset += n;
        for (size_t left = (size_t)n; left > 0;) {
            const size_t rest = pieces[next].size() - skip;
            if (left < rest) {
                skip += left;
                break;
            }
            left -= rest;
            next++;
            skip = 0;
        }
    }
    return true;
}

bool RegionFile::writeRecord(int sector, std::span<const std::span<const uint8_t>> parts,
                             int padToSectors) {
    // Length and payload (and, for sectors new to the file, the zeros that
    // fill them) go out in one write, gathered from where they lie.
    uint8_t length[4];
    pieces.clear();
    addRecordPieces(length, parts, padToSectors);
    return writePieces((long long)sector * SECTOR_BYTES);
}

void RegionFile::push(long long offset, size_t bytes) {
    if (unpushedBytes == 0) {
        unpushedFrom = offset;
        unpushedTo = offset;
    }
    unpushedFrom = std::min(unpushedFrom, offset);
    unpushedTo = std::max(unpushedTo, offset + (long long)bytes);
    unpushedBytes += bytes;
    if (unpushedBytes < PUSH_BYTES) return;
    // Only a start: whether the bytes reached the disk is still learnt
    // from the flush in commit().
    DiskCalls::startWriting(fd, unpushedFrom, unpushedTo - unpushedFrom);
    unpushedBytes = 0;
}

void RegionFile::reserve(int sectors) {
    if (fd < 0 || sectors <= 0) return;
    const long long inside = std::count(freeMap.begin(), freeMap.end(), (uint8_t)1);
    const long long beyond = (long long)sectors - inside;
    if (beyond <= 0) return;
    // Refused by some file systems; the records are then allocated as
    // they are written.
    DiskCalls::reserve(fd, (long long)freeMap.size() * SECTOR_BYTES, beyond * SECTOR_BYTES);
}

bool RegionFile::write(int sector, const uint8_t* payload, size_t bytes) {
    if (fd < 0 || sector < 1) return false;
    awaitBehind();
    const std::span<const uint8_t> whole(payload, bytes);
    return writeRecord(sector, {&whole, 1}, 0);
}

int RegionFile::findFreeRun(int needed) const {
    const int sectorCount = (int)freeMap.size();
    // The used sectors at the front are passed once, not on every search.
    int start = std::clamp(firstMaybeFree, 0, sectorCount);
    while (start < sectorCount && !isFree(start)) start++;
    firstMaybeFree = start;
    int run = 0;
    for (;;) {
        const int s = start + run;
        if (s >= sectorCount) return start;
        if (!isFree(s)) {
            start = s + 1;
            run = 0;
        } else if (++run == needed) {
            return start;
        }
    }
}

bool RegionFile::stageChunk(int x, int z, const uint8_t* payload, size_t bytes) {
    const std::span<const uint8_t> whole(payload, bytes);
    return stageChunk(x, z, {&whole, 1});
}

bool RegionFile::stageChunk(int x, int z, std::span<const std::span<const uint8_t>> parts) {
    const Record record{x, z, parts};
    std::vector<bool> done;
    stageChunks({&record, 1}, done);
    return done[0];
}

void RegionFile::noteStaged(int index, int entry) {
    for (Staged& s : staged) {
        if (s.index != index) continue;
        // The earlier staged record was never named by the file's table.
        setUsed(s.entry >> 8, s.entry & 0xff, false);
        s.entry = entry;
        return;
    }
    staged.push_back({index, entry});
}

int RegionFile::sectorsNeeded(int x, int z, size_t bytes) const {
    const size_t needed = sectorsFor(bytes);
    return inside(x, z) && needed <= (size_t)MAX_SECTORS_PER_RECORD ? (int)needed : 0;
}

void RegionFile::stageChunks(std::span<const Record> records, std::vector<bool>& done) {
    done.assign(records.size(), false);
    if (readOnlyError != 0) {
        errno = readOnlyError;
        return;
    }
    awaitBehind();
    // The records of the write being gathered: where they are in `records`
    // and their sectors, which count as used already.
    struct Pending {
        size_t at;
        int index;
        int start;
        int needed;
    };
    Pending pending[GATHERED_RECORDS];
    uint8_t lengths[GATHERED_RECORDS][4];
    int count = 0;
    bool lastPadded = false;
    size_t sectorsBefore = freeMap.size();
    pieces.clear();
    auto flush = [&]() {
        if (count == 0) return;
        const bool written = writePieces((long long)pending[0].start * SECTOR_BYTES);
        for (int k = 0; k < count; k++) {
            const Pending& p = pending[k];
            if (written) {
                noteStaged(p.index, p.start << 8 | p.needed);
                done[p.at] = true;
            } else {
                setUsed(p.start, p.needed, false);
            }
        }
        // Sectors that failed to be appended are not part of the file.
        if (!written && freeMap.size() > sectorsBefore) freeMap.resize(sectorsBefore);
        count = 0;
        pieces.clear();
    };
    for (size_t i = 0; i < records.size(); i++) {
        const Record& r = records[i];
        size_t bytes = 0;
        for (const std::span<const uint8_t>& part : r.parts) bytes += part.size();
        const int needed = fd < 0 ? 0 : sectorsNeeded(r.x, r.z, bytes);
        if (needed == 0) continue;
        const int index = r.x + r.z * SIDE;
        // A chunk staged again replaces a record that is on the disk.
        for (int k = 0; k < count; k++) {
            if (pending[k].index == index) flush();
        }

        // The live record and every staged one stay untouched: the search
        // only sees sectors that no entry, in the file or about to be, names.
        const int start = findFreeRun(needed);
        // Sectors appended to the file are filled with zeros.
        const bool appended = start + needed > (int)freeMap.size();
        // A record joins the write being gathered when it begins where the
        // zeros of the one before end.
        const bool joins = count > 0 && count < GATHERED_RECORDS && lastPadded &&
                           start == pending[count - 1].start + pending[count - 1].needed;
        if (!joins) flush();
        if (count == 0) sectorsBefore = freeMap.size();
        setUsed(start, needed, true);
        pending[count] = {i, index, start, needed};
        addRecordPieces(lengths[count], r.parts, appended ? needed : 0);
        lastPadded = appended;
        count++;
        // The record staged for this chunk before leaves its sectors free
        // once this one is written, for the records after it to take.
        bool replaces = false;
        for (const Staged& st : staged) replaces = replaces || st.index == index;
        if (replaces) flush();
    }
    flush();
}

bool RegionFile::stageChunkBehind(int x, int z, std::span<const std::span<const uint8_t>> parts) {
    if (readOnlyError != 0) return false;
    size_t bytes = 0;
    for (const std::span<const uint8_t>& part : parts) bytes += part.size();
    const int needed = fd < 0 ? 0 : sectorsNeeded(x, z, bytes);
    if (needed == 0) return false;
    const int index = x + z * SIDE;
    // The sectors of a record staged before are free again once this one
    // is noted: nothing may still be on its way to them.
    for (const Staged& st : staged) {
        if (st.index == index) awaitBehind();
    }
    const int start = findFreeRun(needed);
    setUsed(start, needed, true);
    noteStaged(index, start << 8 | needed);
    uint8_t length[4];
    pieces.clear();
    addRecordPieces(length, parts, 0);
    if (behind == nullptr) behind = std::make_unique<BehindWriter>();
    // Whole sectors, as a record appended to the file always fills.
    behind->write(fd, (long long)start * SECTOR_BYTES, pieces, (size_t)needed * SECTOR_BYTES);
    pieces.clear();
    return true;
}

void RegionFile::flushBehind() {
    if (fd < 0) return;
    if (behind == nullptr) behind = std::make_unique<BehindWriter>();
    behind->flush(fd);
    // The flush starts writing out everything written so far.
    unpushedBytes = 0;
}

void RegionFile::awaitBehind() {
    if (behind != nullptr) behind->waitForWrites();
}

void RegionFile::unstage(int x, int z) {
    if (!inside(x, z)) return;
    awaitBehind();
    const int index = x + z * SIDE;
    for (size_t i = 0; i < staged.size(); i++) {
        if (staged[i].index != index) continue;
        setUsed(staged[i].entry >> 8, staged[i].entry & 0xff, false);
        staged.erase(staged.begin() + (std::ptrdiff_t)i);
        return;
    }
}

bool RegionFile::stagedRecordHolds(int x, int z, std::span<const std::span<const uint8_t>> parts) {
    const Record record{x, z, parts};
    std::vector<uint8_t> holds;
    stagedRecordsHold({&record, 1}, holds, 1);
    return holds[0] != 0;
}

bool RegionFile::recordAtHolds(int entry, std::span<const std::span<const uint8_t>> parts,
                               std::vector<uint8_t>& buffer) const {
    if (entry == 0) return false;
    size_t bytes = 0;
    for (const std::span<const uint8_t>& part : parts) bytes += part.size();
    if (bytes + 4 > (size_t)(entry & 0xff) * SECTOR_BYTES) return false;
    buffer.resize(bytes + 4);
    if (!readFully(fd, (long long)(entry >> 8) * SECTOR_BYTES, buffer.data(), buffer.size()) ||
        readLE32(buffer.data()) != (uint32_t)(bytes + 4)) {
        return false;
    }
    size_t at = 4;
    for (const std::span<const uint8_t>& part : parts) {
        if (!part.empty() && std::memcmp(buffer.data() + at, part.data(), part.size()) != 0) {
            return false;
        }
        at += part.size();
    }
    return true;
}

void RegionFile::stagedRecordsHold(std::span<const Record> records, std::vector<uint8_t>& holds,
                                   unsigned threads) {
    holds.assign(records.size(), 0);
    if (fd < 0 || records.empty()) return;
    awaitBehind();
    std::vector<int> entries(records.size(), 0);
    for (size_t i = 0; i < records.size(); i++) {
        if (!inside(records[i].x, records[i].z)) continue;
        const int index = records[i].x + records[i].z * SIDE;
        for (const Staged& st : staged) {
            if (st.index == index) entries[i] = st.entry;
        }
    }
    // Each thread reads back and compares its own share, into its own
    // buffer; nothing else changes meanwhile.
    auto check = [&](size_t from, size_t to) {
        std::vector<uint8_t> buffer;
        for (size_t i = from; i < to; i++) {
            holds[i] = recordAtHolds(entries[i], records[i].parts, buffer);
        }
    };
    const size_t shares = std::clamp<size_t>(threads, 1, records.size());
    std::vector<std::thread> helpers;
    for (size_t k = 1; k < shares; k++) {
        const size_t from = records.size() * k / shares, to = records.size() * (k + 1) / shares;
        try {
            helpers.emplace_back(check, from, to);
        } catch (const std::system_error&) {
            check(from, to);
        }
    }
    check(0, records.size() / shares);
    for (std::thread& helper : helpers) helper.join();
}

bool RegionFile::commit() {
    if (staged.empty()) {
        awaitBehind();
        if (behind != nullptr) behind->wait();
        return true;
    }
    if (!flushStaged()) return false;
    return applyEntries(stagedEntries());
}

bool RegionFile::flushStaged() {
    awaitBehind();
    unpushedBytes = 0;
    // This flush may run beside one started behind; a flush behind that
    // failed may have been the only one told that staged bytes were lost,
    // so both must succeed.
    const bool flushed = fd >= 0 && DiskCalls::syncData(fd) == 0;
    const int error = errno;
    if (behind != nullptr) behind->wait();
    const bool flushedBehind = behind == nullptr || !behind->takeFlushFailure();
    if (flushed && flushedBehind) return true;
    // The new records may not be on the disk: the table keeps naming the
    // old ones, and the staged sectors are free again.
    unstageAll();
    errno = flushed ? EIO : error;
    return false;
}

std::vector<std::pair<int, int>> RegionFile::stagedEntries() const {
    std::vector<std::pair<int, int>> out;
    for (const Staged& s : staged) out.emplace_back(s.index, s.entry);
    return out;
}

void RegionFile::unstageAll() {
    awaitBehind();
    for (const Staged& s : staged) setUsed(s.entry >> 8, s.entry & 0xff, false);
    staged.clear();
    // Sectors appended for records given up are cut off again, so a full
    // disk gets its room back and the file stays as the table knows it.
    struct stat st {};
    const long long known = (long long)freeMap.size() * SECTOR_BYTES;
    if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_size > known) {
        if (DiskCalls::truncate(fd, known) != 0) {
            // Then the extra sectors simply stay free.
        }
    }
}

bool RegionFile::applyEntries(std::span<const std::pair<int, int>> entries) {
    awaitBehind();
    if (fd < 0) return false;
    if (entries.empty()) return true;
    // The entries go out in one write of the stretch of the table that
    // holds them all, the entries between them as they are.
    int first = SECTOR_INTS, last = -1;
    for (const auto& [index, entry] : entries) {
        if (index < 0 || index >= SECTOR_INTS) return false;
        first = std::min(first, index);
        last = std::max(last, index);
    }
    std::vector<uint8_t> stretch((size_t)(last - first + 1) * 4);
    for (int i = first; i <= last; i++) {
        putLE32(stretch.data() + (i - first) * 4, (uint32_t)table[(size_t)i]);
    }
    for (const auto& [index, entry] : entries) {
        putLE32(stretch.data() + (index - first) * 4, (uint32_t)entry);
    }
    // When the write fails the file may hold either entry of each; neither
    // record's sectors are handed out again while this file is open.
    if (!writeAt((long long)first * 4, stretch.data(), stretch.size())) {
        for (const std::pair<int, int>& e : entries) {
            std::erase_if(staged, [&e](const Staged& st) { return st.index == e.first; });
        }
        return false;
    }
    std::vector<std::pair<int, int>> switched;
    for (const std::pair<int, int>& e : entries) {
        const int old = table[(size_t)e.first];
        if (old != e.second) switched.emplace_back(e.first, old);
        table[(size_t)e.first] = e.second;
        // Live now: no longer staged, and used whether or not it was.
        std::erase_if(staged, [&e](const Staged& st) { return st.index == e.first; });
        setUsed(e.second >> 8, e.second & 0xff, true);
    }
    if (DiskCalls::syncData(fd) != 0) {
        // The switched entries may not be on the disk yet: their old
        // records stay reserved until the file is opened again.
        return false;
    }
    for (const auto& [index, old] : switched) {
        if (old >> 8 != 0) setUsed(old >> 8, old & 0xff, false);
    }
    // A record that replaced another may lie where that one began.
    for (const auto& [index, entry] : entries) setUsed(entry >> 8, entry & 0xff, true);
    return true;
}

bool RegionFile::writeChunk(int x, int z, const uint8_t* payload, size_t bytes) {
    if (!stageChunk(x, z, payload, bytes)) return false;
    return commit();
}
