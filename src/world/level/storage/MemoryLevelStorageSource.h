/*
 * Puts a storage source that declares no fields of its own behind the LevelStorageSource
 * interface, so code holding the base type can open, rename, delete or convert levels by id
 * without knowing which source it has.
 */
#pragma once

#include "world/level/storage/LevelStorageSource.h"

// Worlds that keep nothing: each one opened is generated afresh.
class MemoryLevelStorageSource : public LevelStorageSource {
public:
    std::string getName() override;
    CompoundTag* getDataTagFor(const std::string& levelId) override;
    // The flag has to stay in the parameter list: without it the signature would no longer match
    // the base method and override would fail to compile.
    LevelStorage* selectLevel(const std::string& levelId, bool unused) override;
    bool isNewLevelIdAcceptable(const std::string& levelId) override;
    void clearAll() override;
    void deleteLevel(const std::string& levelId) override;
    void renameLevel(const std::string& levelId, const std::string& newName) override;
    bool isConvertible(const std::string& levelId) override;
    bool requiresConversion(const std::string& levelId) override;
    bool convertLevel(const std::string& levelId, ProgressListener* progress) override;
};
