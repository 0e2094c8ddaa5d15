/*
 * Stores each seed as its own file under the root, making the target's folder when it is missing.
 * The byte form of put and copy both end in the text form, so writing, failing and counting happen
 * in one place.
 */
#include "seeds/SeedFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

void SeedFolder::put(const std::string& target, const std::string& name,
                     const std::vector<uint8_t>& bytes) {
    put(target, name, std::string(bytes.begin(), bytes.end()));
}

void SeedFolder::put(const std::string& target, const std::string& name, const std::string& text) {
    const std::filesystem::path folder = std::filesystem::path(root) / target;
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / name, std::ios::binary);
    out << text;
    // Ends the program on a failed write, so an incomplete corpus is not taken for a full one.
    if (!out) {
        std::fprintf(stderr, "cannot write the seed %s/%s\n", target.c_str(), name.c_str());
        std::exit(1);
    }
    written++;
}

bool SeedFolder::copy(const std::string& target, const std::string& name, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    put(target, name,
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    return true;
}
