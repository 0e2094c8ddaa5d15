#pragma once

#include <string>

// The calls that put a world's files on the disk other than writes:
// flushes, renames, removals and room set aside. Every storage class makes
// them here, so that a thread's share of them can be counted (the game's
// own thread must make none while a save is written behind it); writes a
// thread makes are counted by the system itself.
class DiskCalls {
public:
    static int sync(int fd);
    static int syncData(int fd);
    // Starts writing a stretch of the file out, without waiting for it.
    static int startWriting(int fd, long long offset, long long length);
    static int reserve(int fd, long long offset, long long length);
    static int truncate(int fd, long long length);
    static int rename(const char* from, const char* to);
    static int remove(const char* path);

    // How many of these calls the calling thread made since it first asked.
    static int madeOnThisThread();
};
