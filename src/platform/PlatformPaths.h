#pragma once

#include <string>

// Where the desktop keeps its things: the asset root beside the executable,
// the per-user data folder and the settings folder below it.
class PlatformPaths {
public:
    // The executable's folder + "/assets", or "assets" when that cannot be had.
    static std::string findAssetRoot();
    // The asset root, found once per run.
    static const std::string& getAssetRoot();

    // $XDG_DATA_HOME/cubeshirese, else $HOME/.local/share/cubeshirese, else
    // the working directory. Empty variables count as unset.
    static std::string findDataFolder();
    // The settings folder below a data folder.
    static std::string getSettingsFolder(const std::string& dataFolder);

    // An asset name is relative and never climbs out of the asset root.
    static bool isSafeAssetName(const std::string& name);

    static constexpr const char* DATA_FOLDER_NAME = "cubeshirese";
    static constexpr const char* SETTINGS_SUBFOLDERS[3] = {"/games", "/com.tarvok", "/cubeshirese"};
};
