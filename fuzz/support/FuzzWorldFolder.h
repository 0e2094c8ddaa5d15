#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// An empty world folder inside the process's temporary folder, emptied
// again for every input so that nothing one input left is read by the next.
class FuzzWorldFolder {
public:
    // The folder `name`, made empty.
    static std::string fresh(const std::string& name);
    // Writes the bytes as the file `file` inside the folder `name` (a file
    // name with a '/' gets its folder). Returns the file's path.
    static std::string put(const std::string& name, const std::string& file,
                           const uint8_t* data, size_t size);
    // fresh(name), then put(). Returns the world folder.
    static std::string with(const std::string& name, const std::string& file,
                            const uint8_t* data, size_t size);
};
