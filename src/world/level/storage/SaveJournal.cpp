/*
 * Encodes, checks and carries out the record of a save that is ready to take effect. bytes() lays
 * out the fields and parse() reads them back in the same order, so a format change has to touch
 * both. apply() switches the table entries, renames the files, rotates level.dat and removes the
 * record last, which lets a run broken off midway be started again. recover() does this at opening
 * once the fingerprint matches, and has to come before clearUnfinished(), which deletes the .tmp
 * files a pending journal still needs.
 */
#include "world/level/storage/SaveJournal.h"

#include <cstdio>
#include <dirent.h>

#include "util/FileUtil.h"
#include "world/level/storage/DiskCalls.h"
#include "world/level/storage/RegionFile.h"
#include "world/level/storage/StorageFile.h"

namespace {
const char JOURNAL_MAGIC[4] = {'S', 'A', 'V', '\0'};
constexpr int JOURNAL_VERSION = 1;
constexpr size_t MAX_JOURNAL = 1u << 20;
constexpr size_t MAX_FILES = 4096;
constexpr size_t MAX_NAME = 255;
constexpr size_t MAX_LEVEL_FILE = 16u << 20;

void putLE32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; i++) out.push_back((uint8_t)(v >> (8 * i)));
}

// Reads from a payload, failing once past its end.
class Reader {
public:
    explicit Reader(const std::vector<uint8_t>& bytes) : bytes(bytes) {}
    bool u32(uint32_t& v) {
        // at never passes bytes.size(), so the subtraction cannot wrap; a failed read leaves at
        // where it was.
        if (bytes.size() - at < 4) return false;
        v = (uint32_t)bytes[at] | (uint32_t)bytes[at + 1] << 8 | (uint32_t)bytes[at + 2] << 16 |
            (uint32_t)bytes[at + 3] << 24;
        at += 4;
        return true;
    }
    bool text(std::string& s, size_t length) {
        // Comparing length with what is left, instead of adding it to at, cannot overflow on a
        // huge length.
        if (bytes.size() - at < length) return false;
        s.assign((const char*)bytes.data() + at, length);
        at += length;
        return true;
    }
    bool atEnd() const { return at == bytes.size(); }

private:
    // Held by reference, so the payload has to outlive the Reader.
    const std::vector<uint8_t>& bytes;
    size_t at = 0;
};

// Also false for a file above MAX_LEVEL_FILE, which the callers then treat as a mismatch.
bool fileFingerprint(const std::string& path, uint64_t& out) {
    std::vector<uint8_t> bytes;
    if (!StorageFile::read(path, bytes, MAX_LEVEL_FILE)) return false;
    out = SaveJournal::fingerprint(bytes);
    return true;
}
} // namespace

uint64_t SaveJournal::fingerprint(const std::vector<uint8_t>& bytes) {
    // FNV-1a, 64 bits: tells one save's level data from another's.
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : bytes) {
        h ^= b;
        h *= 1099511628211ull;
    }
    return h;
}

bool SaveJournal::isPlainName(const std::string& name) {
    if (name.empty() || name.size() > MAX_NAME || name[0] == '/' || name[0] == '.') return false;
    // Two dots are refused anywhere, so even players/a..b.dat fails.
    if (name.find("..") != std::string::npos || name.find("//") != std::string::npos) return false;
    for (char c : name) {
        // Where char is signed, bytes above 0x7f would be negative and pass for control characters
        // without this cast.
        const auto u = (unsigned char)c;
        if (u < 0x20 || u == 0x7f || c == '\\') return false;
    }
    // Only the entities file and player files are saved this way.
    return name == "entities.dat" || name.rfind("players/", 0) == 0;
}

std::vector<uint8_t> SaveJournal::bytes() const {
    std::vector<uint8_t> payload;
    putLE32(payload, (uint32_t)levelFingerprint);
    putLE32(payload, (uint32_t)(levelFingerprint >> 32));
    putLE32(payload, (uint32_t)entries.size());
    for (const auto& [index, entry] : entries) {
        putLE32(payload, (uint32_t)index);
        putLE32(payload, (uint32_t)entry);
    }
    putLE32(payload, (uint32_t)files.size());
    for (const std::string& name : files) {
        putLE32(payload, (uint32_t)name.size());
        payload.insert(payload.end(), name.begin(), name.end());
    }
    return StorageFile::frame(JOURNAL_MAGIC, JOURNAL_VERSION, payload);
}

// When this returns false, entries and files may hold what was read before the failure, so they
// are of use only after true.
bool SaveJournal::parse(const std::vector<uint8_t>& file) {
    entries.clear();
    files.clear();
    std::vector<uint8_t> payload;
    if (!StorageFile::unframe(file, JOURNAL_MAGIC, JOURNAL_VERSION, payload)) return false;
    Reader in(payload);
    uint32_t low = 0, high = 0, count = 0;
    if (!in.u32(low) || !in.u32(high) || !in.u32(count)) return false;
    levelFingerprint = (uint64_t)high << 32 | low;
    // Tested before the loop, so a damaged count cannot make it run on or fill memory.
    if (count > (uint32_t)RegionFile::SECTOR_INTS) return false;
    for (uint32_t i = 0; i < count; i++) {
        uint32_t index = 0, entry = 0;
        if (!in.u32(index) || !in.u32(entry)) return false;
        // An entry needs a sector and a count that are both above 0 and must fit a positive int:
        // sector 5 with count 2 is 0x502 and passes, while 0x500 has count 0 and fails.
        if (index >= (uint32_t)RegionFile::SECTOR_INTS || (entry >> 8) == 0 || (entry & 0xff) == 0 ||
            entry > 0x7fffffffu) {
            return false;
        }
        entries.emplace_back((int)index, (int)entry);
    }
    if (!in.u32(count) || count > MAX_FILES) return false;
    for (uint32_t i = 0; i < count; i++) {
        uint32_t length = 0;
        std::string name;
        // The length is limited before text() copies that many bytes, and the name is checked
        // before it can become part of a path.
        if (!in.u32(length) || length > MAX_NAME || !in.text(name, length) || !isPlainName(name)) {
            return false;
        }
        files.push_back(name);
    }
    // Bytes left over after the last name also make the journal invalid.
    return in.atEnd();
}

bool SaveJournal::write(const std::string& folder) const {
    const std::vector<uint8_t> file = bytes();
    return StorageFile::replace(folder + "/" + FILE_NAME, file.data(), file.size());
}

bool SaveJournal::apply(const std::string& folder, RegionFile* chunks) const {
    const std::string current = folder + "/level.dat";
    const std::string next = folder + "/level.dat_new";
    const std::string old = folder + "/level.dat_old";
    uint64_t seen = 0;
    // Level data that does not match is not rotated in. On a second run after the rotation
    // level.dat_new is gone, so this is false and the rotation is skipped.
    const bool rotationDue = fileFingerprint(next, seen) && seen == levelFingerprint;
    if (!entries.empty()) {
        if (chunks != nullptr) {
            if (!chunks->applyEntries(entries)) return false;
        } else {
            RegionFile file(folder);
            if (!file.open() || !file.applyEntries(entries)) return false;
        }
    }
    for (const std::string& name : files) {
        const std::string target = folder + "/" + name;
        const std::string tmp = target + ".tmp";
        // A missing .tmp is taken as already renamed by an earlier run, not as a failure.
        if (exists(tmp.c_str()) && DiskCalls::rename(tmp.c_str(), target.c_str()) != 0) return false;
    }
    if (rotationDue) {
        // After a crash between the two renames level.dat is missing and level.dat_old holds the
        // former level; skipping this block then keeps that copy from being removed.
        if (exists(current.c_str())) {
            DiskCalls::remove(old.c_str());
            if (DiskCalls::rename(current.c_str(), old.c_str()) != 0) return false;
        }
        if (DiskCalls::rename(next.c_str(), current.c_str()) != 0) return false;
    }
    // The renames are flushed before the journal goes; otherwise a crash could keep its removal
    // but lose a rename it would have repeated.
    StorageFile::syncFolder(folder + "/players");
    StorageFile::syncFolder(folder);
    const std::string journal = folder + "/" + FILE_NAME;
    if (DiskCalls::remove(journal.c_str()) != 0) return false;
    StorageFile::syncFolder(folder);
    return true;
}

bool SaveJournal::recover(const std::string& folder) {
    const std::string path = folder + "/" + FILE_NAME;
    std::vector<uint8_t> file;
    if (StorageFile::read(path, file, MAX_JOURNAL)) {
        SaveJournal journal;
        uint64_t seen = 0;
        // parse() has to run first, as it fills in levelFingerprint. A match with level.dat covers
        // a crash after the rotation but before the journal was removed.
        const bool current =
            journal.parse(file) &&
            ((fileFingerprint(folder + "/level.dat_new", seen) && seen == journal.levelFingerprint) ||
             (fileFingerprint(folder + "/level.dat", seen) && seen == journal.levelFingerprint));
        if (current) {
            if (!journal.apply(folder, nullptr)) return false;
        } else {
            std::fprintf(stderr, "%s: a save journal that belongs to no save here is dropped\n",
                         folder.c_str());
            DiskCalls::remove(path.c_str());
        }
    }
    return true;
}

void SaveJournal::clearUnfinished(const std::string& folder, bool keepNewLevel) {
    const std::string journalTmp = folder + "/" + FILE_NAME + ".tmp";
    // Results of these removals are ignored, since the files are usually not there.
    DiskCalls::remove(journalTmp.c_str());
    DiskCalls::remove((folder + "/entities.dat.tmp").c_str());
    // A level.dat_new with no journal is a save that never counted.
    if (!keepNewLevel) DiskCalls::remove((folder + "/level.dat_new").c_str());
    const std::string players = folder + "/players";
    DIR* dir = ::opendir(players.c_str());
    if (dir == nullptr) return;
    // Names are gathered first, so the folder does not change while readdir walks it.
    std::vector<std::string> stale;
    while (dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) stale.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : stale) DiskCalls::remove((players + "/" + name).c_str());
}
