#include "util/FileUtil.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

bool exists(const char* path) {
    struct stat st{};
    return path != nullptr && ::stat(path, &st) == 0;
}

int mkdir(const char* path) {
    return ::mkdir(path, 0755);
}

bool createFolderIfNotExists(const char* path) {
    return exists(path) || ::mkdir(path, 0755) == 0;
}

bool createTree(const char* base, const char* const* parts, int count) {
    if (base == nullptr || !createFolderIfNotExists(base)) return false;
    std::string path(base);
    for (int i = 0; i < count; ++i) {
        if (parts[i] == nullptr) return false;
        path += parts[i];
        if (!createFolderIfNotExists(path.c_str())) return false;
    }
    return true;
}

namespace {
// Empties the folder open as dirFd (the descriptor is taken over and closed).
// Every entry is examined without following links: a link, to a folder or
// not, is unlinked itself, so nothing outside the folder is touched.
int deleteContents(int dirFd) {
    DIR* dir = fdopendir(dirFd);
    if (dir == nullptr) {
        ::close(dirFd);
        return -1;
    }
    int result = 0;
    while (result == 0) {
        errno = 0;
        const dirent* entry = readdir(dir);
        if (entry == nullptr) {
            if (errno != 0) result = -1;
            break;
        }
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) continue;
        struct stat st{};
        if (fstatat(dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            result = -1;
        } else if (S_ISDIR(st.st_mode)) {
            const int childFd = openat(dirfd(dir), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            result = childFd < 0 ? -1 : deleteContents(childFd);
            if (result == 0) result = unlinkat(dirfd(dir), name, AT_REMOVEDIR);
        } else {
            result = unlinkat(dirfd(dir), name, 0);
        }
    }
    // Keep the error of the failing call, not one that closing may set.
    const int savedErrno = errno;
    closedir(dir);
    errno = savedErrno;
    return result;
}
}  // namespace

int recursiveDelete(const char* path) {
    if (path == nullptr) {
        errno = EINVAL;
        return -1;
    }
    // O_NOFOLLOW: a link given as the path is removed as a file below.
    const int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return ::remove(path);
    const int result = deleteContents(fd);
    if (result != 0) return result;
    return ::rmdir(path);
}

bool DeleteDirectory(const std::string& path, bool) {
    return recursiveDelete(path.c_str()) == 0;
}

int _errno() {
    return errno;
}

long getRemainingFileSize(FILE* file) {
    if (file == nullptr) return 0;
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0) return 0;
    const long end = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return end > here ? end - here : 0;
}
