/*
 * Builds folder paths from the running executable's location and from environment variables, and
 * checks asset names by their text alone. Nothing here creates a folder or tests that one exists.
 * The asset root is worked out on the first getAssetRoot() call and kept, while the data folder is
 * looked up anew on each call.
 */
#include "platform/PlatformPaths.h"

#include <climits>
#include <cstdlib>
#include <unistd.h>

std::string PlatformPaths::findAssetRoot() {
    char path[1024];
    // readlink writes no terminator, so one byte is held back for it.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0) return "assets";
    path[length] = '\0';
    std::string exe(path);
    char resolved[PATH_MAX];
    if (realpath(path, resolved) != nullptr) exe = resolved;
    const size_t slash = exe.rfind('/');
    if (slash == std::string::npos) return "assets";
    return exe.substr(0, slash) + "/assets";
}

const std::string& PlatformPaths::getAssetRoot() {
    static const std::string root = findAssetRoot();
    return root;
}

std::string PlatformPaths::findDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && *xdg != '\0') return std::string(xdg) + "/" + DATA_FOLDER_NAME;
    const char* home = std::getenv("HOME");
    if (home != nullptr && *home != '\0') return std::string(home) + "/.local/share/" + DATA_FOLDER_NAME;
    char cwd[4096];
    if (getcwd(cwd, sizeof(cwd)) != nullptr) return cwd;
    return ".";
}

std::string PlatformPaths::getSettingsFolder(const std::string& dataFolder) {
    std::string folder = dataFolder;
    for (const char* part : SETTINGS_SUBFOLDERS) folder += part;
    return folder;
}

// Splits the name at each slash and refuses a part that is exactly "..": "a/../b" fails at its
// second part, while "a..b" passes.
bool PlatformPaths::isSafeAssetName(const std::string& name) {
    if (name.empty() || name.front() == '/' || name.find('\0') != std::string::npos) return false;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}
