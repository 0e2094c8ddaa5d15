#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Where the seed writer puts each target's starting corpus:
// root/<target>/<name>, one file per seed.
class SeedFolder {
public:
    explicit SeedFolder(std::string root) : root(std::move(root)) {}

    void put(const std::string& target, const std::string& name, const std::vector<uint8_t>& bytes);
    void put(const std::string& target, const std::string& name, const std::string& text);
    // Copies a file the project wrote; false when it cannot be read.
    bool copy(const std::string& target, const std::string& name, const std::string& path);
    int count() const { return written; }

private:
    std::string root;
    int written = 0;
};
