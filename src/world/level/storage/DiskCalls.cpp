/*
 * Wraps each system call so that it first adds one to a counter of the calling thread. Failed
 * calls therefore count too, and the call's own result is passed back.
 */
#include "world/level/storage/DiskCalls.h"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {
thread_local int made = 0;
} // namespace

int DiskCalls::sync(int fd) {
    made++;
    return ::fsync(fd);
}

int DiskCalls::syncData(int fd) {
    made++;
    return ::fdatasync(fd);
}

int DiskCalls::startWriting(int fd, long long offset, long long length) {
    made++;
    return ::sync_file_range(fd, (off_t)offset, (off_t)length, SYNC_FILE_RANGE_WRITE);
}

int DiskCalls::reserve(int fd, long long offset, long long length) {
    made++;
    // Keeps the file's size as it is, so room set aside past the end does not make the file look
    // longer.
    return ::fallocate(fd, FALLOC_FL_KEEP_SIZE, (off_t)offset, (off_t)length);
}

int DiskCalls::truncate(int fd, long long length) {
    made++;
    return ::ftruncate(fd, (off_t)length);
}

int DiskCalls::rename(const char* from, const char* to) {
    made++;
    return std::rename(from, to);
}

int DiskCalls::remove(const char* path) {
    made++;
    return std::remove(path);
}

int DiskCalls::madeOnThisThread() { return made; }
