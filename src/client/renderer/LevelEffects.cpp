/*
 * Carries out the level's requests for sounds, particles and tripod pictures by calling the
 * client's engines and renderer. Sounds and particles are dropped unless the camera target is near
 * enough, and missing client parts end a request quietly. A door event only picks a name and pitch
 * and passes them to the level. A picture borrows the game's own options, camera and pick for one
 * draw, then puts them back.
 */
#include "client/renderer/LevelEffects.h"

#include <cstdio>

#include "client/Cubeshire.h"
#include "client/particle/ParticleEngine.h"
#include "client/renderer/GameRenderer.h"
#include "client/sound/SoundEngine.h"
#include "math/Mth.h"
#include "platform/AppPlatform.h"
#include "util/Clock.h"
#include "world/entity/Mob.h"
#include "world/entity/TripodCamera.h"
#include "world/level/Level.h"

namespace {

constexpr int DOOR_EVENT = 1003;

// Left squared, so callers compare with a squared range and need no root.
float distanceSqr(const Mob* e, float x, float y, float z) {
    const float dx = e->x - x, dy = e->y - y, dz = e->z - z;
    return dx * dx + dy * dy + dz * dz;
}

} // namespace

void LevelEffects::levelEvent(Level* level, int type, int x, int y, int z) {
    if (type != DOOR_EVENT || level == nullptr) return;
    const char* name = Mth::random() < 0.5f ? "random.door_open" : "random.door_close";
    // A draw of 0.5 gives a pitch of 0.95.
    const float pitch = level->random.nextFloat() * 0.1f + 0.9f;
    // Half a block is added to reach the tile's centre: x = 10 sounds at 10.5.
    level->playSound(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, static_cast<float>(z) + 0.5f, name,
                     1.0f, pitch);
}

void LevelEffects::playSound(const std::string& name, float x, float y, float z, float volume, float pitch) {
    if (game == nullptr || !game->soundEngine) return;
    const Mob* camera = game->cameraTarget;
    if (camera == nullptr) return;
    // Volume 2 carries 32 blocks, tested as 1024; volumes below 1 keep the full 16.
    const float range = volume > 1.0f ? 16.0f * volume : 16.0f;
    if (distanceSqr(camera, x, y, z) < range * range) game->soundEngine->play(name, x, y, z, volume, pitch);
}

Particle* LevelEffects::addParticle(ParticleType type, float x, float y, float z, float xa, float ya, float za,
                                    int data) {
    if (game == nullptr) return nullptr;
    const Mob* camera = game->cameraTarget;
    // 256 is 16 squared; a particle at exactly 16 blocks still passes, whereas a sound at its
    // exact range does not.
    if (camera == nullptr || !game->particleEngine || distanceSqr(camera, x, y, z) > 256.0f) return nullptr;
    return game->particleEngine->instance(type, x, y, z, xa, ya, za, data);
}

void LevelEffects::takePicture(TripodCamera* camera) {
    if (game == nullptr || camera == nullptr) return;
    // The level once as the tripod camera sees it: no hand, no HUD.
    Options& options = game->options;
    const bool hideGui = options.hideGui, thirdPerson = options.thirdPersonView;
    Mob* const viewer = game->cameraTarget;
    // The picture's frame picks from the camera; the player's build actions
    // of the ticks still due must keep the player's own pick.
    const HitResult pick = game->hitResult;
    options.hideGui = true;
    options.thirdPersonView = false;
    game->cameraTarget = camera;
    if (game->gameRenderer) game->gameRenderer->renderLevel(0.0f);
    // options refers to the game's live settings, so without this the following frames would stay
    // without a HUD.
    options.hideGui = hideGui;
    options.thirdPersonView = thirdPerson;
    game->cameraTarget = viewer;
    game->hitResult = pick;
    if (AppPlatform* platform = game->platform()) {
        platform->saveScreenshot(pictureName(game->dataPath, getTimeMs()), game->width, game->height);
    }
}

std::string LevelEffects::pictureName(const std::string& dataPath, int64_t timeMs) {
    char number[32];
    // Pads to at least four digits: 57 becomes 0057, and longer numbers keep all theirs.
    std::snprintf(number, sizeof number, "%.4d", static_cast<int>(timeMs));
    return dataPath + "/games/com.tarvok/img_" + number + ".jpg";
}
