/*
 * Gives a test a private directory and points the home variables into it. The constructor makes
 * the directory, remembers the old environment and then changes it; the destructor undoes this and
 * deletes the tree. The environment belongs to the whole process, so objects that overlap must be
 * destroyed in reverse order of creation.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// A fresh folder for one test, removed afterwards. HOME and XDG_DATA_HOME
// point into it for as long as it lives, so nothing touches the real user's
// files.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "cubeshire-test-XXXXXX").string();
        // mkdtemp writes the chosen name over the six X's in place, so it needs the string's own
        // writable buffer.
        char* made = mkdtemp(pattern.data());
        root = made != nullptr ? made : pattern;
        saveEnv("HOME", oldHome, hadHome);
        saveEnv("XDG_DATA_HOME", oldXdg, hadXdg);
        setenv("HOME", (root + "/home").c_str(), 1);
        setenv("XDG_DATA_HOME", (root + "/xdg").c_str(), 1);
    }
    ~TempFolder() {
        restoreEnv("HOME", oldHome, hadHome);
        restoreEnv("XDG_DATA_HOME", oldXdg, hadXdg);
        std::error_code ec;
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::filesystem::remove_all(root, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return root; }
    std::string file(const std::string& name) const { return root + "/" + name; }

    // Writes bytes to a file below the folder, creating its parent folders.
    void write(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path p = file(name);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    // A file that cannot be opened reads as an empty string, just like an empty file.
    std::string read(const std::string& name) const {
        std::ifstream in(file(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    static void saveEnv(const char* name, std::string& value, bool& had) {
        const char* v = std::getenv(name);
        // Remembers whether the variable existed, because unset and set to empty are restored
        // differently.
        had = v != nullptr;
        if (had) value = v;
    }
    static void restoreEnv(const char* name, const std::string& value, bool had) {
        if (had) {
            setenv(name, value.c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    std::string root;
    std::string oldHome, oldXdg;
    bool hadHome = false, hadXdg = false;
};
