/*
 * Reads and writes whole files through POSIX calls, and wraps payloads in a small checked header.
 * replace() builds on writeSynced(): the bytes go to a .tmp file and are flushed, then renamed
 * over the target, and the folder is flushed last so that the rename itself lasts. frame() and
 * unframe() share one layout and must change together. Renames, removals and flushes go through
 * DiskCalls, while opening, reading and writing call the system directly.
 */
#include "world/level/storage/StorageFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "world/level/storage/DiskCalls.h"

namespace {
void putLE32(uint8_t* p, uint32_t v) {
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    p[2] = (uint8_t)(v >> 16);
    p[3] = (uint8_t)(v >> 24);
}

uint32_t readLE32(const uint8_t* p) {
    return (uint32_t)p[0] | (uint32_t)p[1] << 8 | (uint32_t)p[2] << 16 | (uint32_t)p[3] << 24;
}

// Gives "a/b" for "a/b/c.dat", "/" for "/c.dat" and "." for a bare "c.dat".
std::string folderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}
} // namespace

bool StorageFile::writeSynced(const std::string& path, const uint8_t* bytes, size_t count) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = true;
    size_t done = 0;
    // write() may take fewer bytes than asked, so the loop goes on from done; an interrupted call
    // is simply repeated.
    while (ok && done < count) {
        const ssize_t n = ::write(fd, bytes + done, count - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += (size_t)n;
    }
    if (ok && DiskCalls::sync(fd) != 0) ok = false;
    // The close runs even after a failed write, so the descriptor is not leaked, and its own error
    // also fails the save.
    if (::close(fd) != 0) ok = false;
    if (!ok) DiskCalls::remove(path.c_str());
    return ok;
}

bool StorageFile::replace(const std::string& path, const uint8_t* bytes, size_t count) {
    const std::string tmp = path + ".tmp";
    if (!writeSynced(tmp, bytes, count)) return false;
    if (DiskCalls::rename(tmp.c_str(), path.c_str()) != 0) {
        DiskCalls::remove(tmp.c_str());
        return false;
    }
    syncFolder(folderOf(path));
    return true;
}

// Best effort: a folder that cannot be opened or flushed is passed over without telling the
// caller.
void StorageFile::syncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DiskCalls::sync(fd);
    ::close(fd);
}

bool StorageFile::read(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes) {
    out.clear();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    // The size is checked before the buffer is made, and folders or devices are refused because
    // they are not regular files.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (unsigned long long)st.st_size > maxBytes) {
        ::close(fd);
        return false;
    }
    out.resize((size_t)st.st_size);
    size_t done = 0;
    bool ok = true;
    while (done < out.size()) {
        const ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) ok = false;
        // A result of 0 is the end of the file and leaves ok true; a negative one has just set it
        // to false.
        if (n <= 0) break;
        done += (size_t)n;
    }
    // A file that shrank while it was read gives what was there.
    out.resize(done);
    if (!ok) out.clear();
    ::close(fd);
    return ok;
}

std::vector<uint8_t> StorageFile::frame(const char* magic, int version,
                                        const std::vector<uint8_t>& payload) {
    // With a magic, a 20-byte payload gives 32 bytes: magic at 0, version at 4, length at 8,
    // payload from 12. Without one, everything moves 4 bytes forward.
    const size_t header = magic != nullptr ? 12 : 8;
    std::vector<uint8_t> out(header + payload.size());
    size_t pos = 0;
    if (magic != nullptr) {
        std::memcpy(out.data(), magic, 4);
        pos = 4;
    }
    putLE32(out.data() + pos, (uint32_t)version);
    putLE32(out.data() + pos + 4, (uint32_t)payload.size());
    if (!payload.empty()) std::memcpy(out.data() + header, payload.data(), payload.size());
    return out;
}

bool StorageFile::unframe(const std::vector<uint8_t>& file, const char* magic, int version,
                          std::vector<uint8_t>& payload) {
    payload.clear();
    const size_t header = magic != nullptr ? 12 : 8;
    if (file.size() < header) return false;
    size_t pos = 0;
    if (magic != nullptr) {
        if (std::memcmp(file.data(), magic, 4) != 0) return false;
        pos = 4;
    }
    const int fileVersion = (int)readLE32(file.data() + pos);
    // Read as a signed int, so a stored length of 0x80000000 or more turns negative and is refused
    // below.
    const long long length = (int)readLE32(file.data() + pos + 4);
    pos += 8;
    if (version >= 0 && fileVersion != version) return false;
    // The header check above keeps file.size() - pos from wrapping. Bytes beyond the stated length
    // are tolerated and not copied.
    if (length <= 0 || (unsigned long long)length > file.size() - pos) return false;
    payload.assign(file.begin() + (long)pos, file.begin() + (long)pos + (long)length);
    return true;
}
