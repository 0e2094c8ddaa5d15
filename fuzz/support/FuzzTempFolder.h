#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// A folder of this process's own for readers that take a path: parallel
// fuzzing processes never share one. It is removed when the process exits.
class FuzzTempFolder {
public:
    // The folder, made on first use.
    static const std::string& root();
    // root() + "/" + name.
    static std::string path(const std::string& name);
    // Replaces root()/name with the bytes and returns its path.
    static std::string write(const std::string& name, const uint8_t* data, size_t size);
};
