#include "client/renderer/LevelRenderer.h"

#include <utility>

#include "client/Cubeshire.h"
#include "client/renderer/texture/TextureAtlas.h"
#include "client/sound/SoundEngine.h"
#include "world/level/Level.h"

LevelRenderer::LevelRenderer(Cubeshire* game, std::shared_ptr<TextureAtlas> atlas)
    : cubeshire(game), terrainAtlas(std::move(atlas)) {}

LevelRenderer::~LevelRenderer() {
    setLevel(nullptr);
}

void LevelRenderer::setLevel(Level* newLevel) {
    if (level != nullptr) level->removeListener(this);
    level = newLevel;
    if (level != nullptr) level->addListener(this);
}

void LevelRenderer::playSound(const std::string& name, float x, float y, float z, float volume,
                              float pitch) {
    if (cubeshire != nullptr && cubeshire->soundEngine) cubeshire->soundEngine->play(name, x, y, z, volume, pitch);
}
