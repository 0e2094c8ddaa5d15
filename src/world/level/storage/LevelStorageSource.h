#pragma once

#include <string>
#include <vector>

#include "world/level/storage/LevelSummary.h"

class CompoundTag;
class LevelData;
class LevelStorage;
class ProgressListener;

// A set of worlds known by id: lists, opens, deletes and caches them.
class LevelStorageSource {
public:
    // The world a client plays in while joined to another game.
    static const std::string TempLevelId;

    virtual ~LevelStorageSource() = default;

    virtual std::string getName() = 0;
    virtual void getLevelList(std::vector<LevelSummary>& out);
    virtual CompoundTag* getDataTagFor(const std::string& levelId) = 0;
    // Owned by the caller; null when the world cannot be opened.
    virtual LevelStorage* selectLevel(const std::string& levelId, bool unused) = 0;
    virtual bool isNewLevelIdAcceptable(const std::string& levelId) = 0;
    virtual void clearAll() = 0;
    virtual void deleteLevel(const std::string& levelId) = 0;
    virtual void renameLevel(const std::string& levelId, const std::string& newName) = 0;
    virtual bool isConvertible(const std::string& levelId) = 0;
    virtual bool requiresConversion(const std::string& levelId) = 0;
    virtual bool convertLevel(const std::string& levelId, ProgressListener* progress) = 0;
    virtual void storeToCache(LevelData* data, const std::string& levelId);
    virtual void loadFromCache(LevelData* data, const std::string& levelId);
    virtual void clearCache();
};
