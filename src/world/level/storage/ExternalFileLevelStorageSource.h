#pragma once

#include <string>
#include <vector>

#include "world/level/storage/LevelStorageSource.h"

// The worlds kept in folders: the player's worlds under the external base,
// the temporary joined world and the cache of joined worlds' chunk files
// under the internal base, each in "/games/com.tarvok/cubeshireWorlds". World
// ids are folder names and are checked before they become paths.
class ExternalFileLevelStorageSource : public LevelStorageSource {
public:
    // The internal base when none is given: a folder of its own under the
    // external base, outside the worlds folder.
    static constexpr const char* INTERNAL_FOLDER = "/internal";
    // Inflated cache files larger than this are refused.
    static constexpr size_t MAX_CACHE_BYTES = 64u << 20;

    ExternalFileLevelStorageSource(const std::string& externalBase,
                                   const std::string& internalBase);

    std::string getName() override;
    // Appends one summary per world folder; does not clear or sort.
    void getLevelList(std::vector<LevelSummary>& out) override;
    CompoundTag* getDataTagFor(const std::string& levelId) override;
    // Null for an id that is not a plain folder name and for a world whose
    // level files cannot be read.
    LevelStorage* selectLevel(const std::string& levelId, bool unused) override;
    bool isNewLevelIdAcceptable(const std::string& levelId) override;
    void clearAll() override;
    void deleteLevel(const std::string& levelId) override;
    void renameLevel(const std::string& levelId, const std::string& newName) override;
    bool isConvertible(const std::string& levelId) override;
    bool requiresConversion(const std::string& levelId) override;
    bool convertLevel(const std::string& levelId, ProgressListener* progress) override;
    // Keeps a compressed copy of the world's chunk file, named by its seed
    // and generator version, replacing an older copy.
    void storeToCache(LevelData* data, const std::string& levelId) override;
    // Restores the world's chunk file from its cached copy, when there is one.
    void loadFromCache(LevelData* data, const std::string& levelId) override;
    void clearCache() override;

    // A world id is a plain folder name: not empty, no separator or control
    // character, not starting with a dot.
    static bool isValidLevelId(const std::string& levelId);
    std::string getFullPath(const std::string& levelId) const;
    static std::string cacheFileName(const LevelData* data);

    const std::string& getWorldsDir() const { return worldsDir; }
    const std::string& getInternalWorldsDir() const { return internalWorldsDir; }
    const std::string& getCacheDir() const { return cacheDir; }

private:
    void addLevelSummaryIfExists(std::vector<LevelSummary>& out, const char* folderName);

    std::string worldsDir;
    std::string internalWorldsDir;
    std::string cacheDir;
    bool basesDiffer;
};
