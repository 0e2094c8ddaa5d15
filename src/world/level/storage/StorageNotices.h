#pragma once

#include <string>
#include <vector>

// The words the player reads about the world's files: saves that fail and
// the repairs made while a world opened.
class StorageNotices {
public:
    // Why a save failed, from its error number.
    static std::string reason(int error);
    static std::string saveFailed(int error);
    // The same in one short line, for the pause screen.
    static std::string cannotSave(int error);
    static std::string savedAgain();
    static std::string chunksMadeAgain(int count);
    static std::string levelDataFromOld();
    static std::string entitiesKeptAside(const std::string& kept);
    static std::string playerKeptAside(const std::string& name, const std::string& kept);
    // The same told to that player, in lines short enough for any chat.
    static std::vector<std::string> ownPlayerKeptAside(const std::string& kept);
    static std::string tileEntitiesDropped(int count);
};
