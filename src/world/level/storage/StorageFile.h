#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Whole-file reads and crash-safe writes of the world's small files. A file
// is written completely, every write and the close checked, and flushed to
// the disk before it takes the place of the old one, so a crash at any
// moment leaves either the old file or the new one.
class StorageFile {
public:
    // Writes bytes to path (truncating), then flushes it to the disk. On
    // failure the partial file is removed and the result is false.
    static bool writeSynced(const std::string& path, const uint8_t* bytes, size_t count);
    // Writes bytes to path + ".tmp" as writeSynced does, then renames it over
    // path. False (and path untouched) on any failure.
    static bool replace(const std::string& path, const uint8_t* bytes, size_t count);
    // Flushes a folder's entries (the renames inside it) to the disk.
    static void syncFolder(const std::string& folder);
    // The whole file, refused when it is larger than maxBytes; false when it
    // cannot be opened or read.
    static bool read(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes);

    // A framed file: the 4-byte magic (none when empty), the i32 version and
    // the i32 payload length, little-endian, then the payload.
    static std::vector<uint8_t> frame(const char* magic, int version,
                                      const std::vector<uint8_t>& payload);
    // The payload of a framed file with that magic and version (each checked
    // unless null or negative); false when the header is short or the length
    // is not above 0 and within the file.
    static bool unframe(const std::vector<uint8_t>& file, const char* magic, int version,
                        std::vector<uint8_t>& payload);
};
