/*
 * Prepares world folders by name below the temporary root; put() adds to a folder, while fresh()
 * and with() first discard what it held.
 */
#include "support/FuzzWorldFolder.h"

#include <filesystem>

#include "support/FuzzTempFolder.h"

namespace fs = std::filesystem;

std::string FuzzWorldFolder::fresh(const std::string& name) {
    const std::string folder = FuzzTempFolder::path(name);
    std::error_code ignored;
    // A folder that does not exist yet is no error here; failing to create it below throws.
    fs::remove_all(folder, ignored);
    fs::create_directories(folder);
    return folder;
}

std::string FuzzWorldFolder::put(const std::string& name, const std::string& file,
                                 const uint8_t* data, size_t size) {
    // For name "world" and file "a/b.dat" the parent is "world/a", which is created before the
    // write, since fopen() makes no folders.
    const fs::path target = fs::path(name) / file;
    fs::create_directories(FuzzTempFolder::path(target.parent_path().string()));
    return FuzzTempFolder::write(target.string(), data, size);
}

std::string FuzzWorldFolder::with(const std::string& name, const std::string& file,
                                  const uint8_t* data, size_t size) {
    const std::string folder = fresh(name);
    put(name, file, data, size);
    return folder;
}
