#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "world/level/storage/StorageFile.h"

// Every entry below a folder with the bytes of its files, to show that
// something left the folder as it was.
inline std::map<std::string, std::vector<uint8_t>> folderSnapshot(const std::string& folder) {
    std::map<std::string, std::vector<uint8_t>> out;
    std::error_code ignored;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ignored);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
        std::vector<uint8_t> bytes;
        if (it->is_regular_file(ignored)) StorageFile::read(it->path().string(), bytes, 64u << 20);
        out[it->path().string()] = bytes;
    }
    return out;
}
