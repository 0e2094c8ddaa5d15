/*
 * Makes one uniquely named folder on the first call of root() and builds each path below it.
 */
#include "support/FuzzTempFolder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace {
std::string makeRoot() {
    const char* tmp = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset and gives /tmp.
    std::string templ = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") +
                        "/cubeshire-fuzz-XXXXXX";
    // mkdtemp() writes the final name over the X's in place, so it needs the string's own writable
    // buffer.
    if (mkdtemp(templ.data()) == nullptr) {
        std::perror("mkdtemp");
        std::abort();
    }
    return templ;
}

void removeRoot() {
    std::error_code ignored;
    std::filesystem::remove_all(FuzzTempFolder::root(), ignored);
}
} // namespace

const std::string& FuzzTempFolder::root() {
    // Never destroyed, so the exit handler still finds it.
    static const std::string* const folder = [] {
        auto* made = new std::string(makeRoot());
        // Registered only once the folder exists, so a process that never asks for it removes
        // nothing.
        std::atexit(removeRoot);
        return made;
    }();
    return *folder;
}

std::string FuzzTempFolder::path(const std::string& name) { return root() + "/" + name; }

std::string FuzzTempFolder::write(const std::string& name, const uint8_t* data, size_t size) {
    const std::string file = path(name);
    FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr) {
        std::perror(file.c_str());
        std::abort();
    }
    // An empty input skips fwrite() and leaves an empty file.
    if (size > 0 && std::fwrite(data, 1, size, out) != size) std::abort();
    std::fclose(out);
    return file;
}
