#include "world/level/storage/LevelData.h"

#include "world/level/storage/LevelSettings.h"

LevelData::LevelData() = default;

LevelData::LevelData(const LevelSettings& settings, const std::string& name, int version)
    : seed(settings.seed), gameType(settings.gameType), generatorVersion(version),
      levelName(name) {}
