/*
 * Turns sound names into playing samples. Setup files the blocks named in the registration table
 * under their sound names; after that, a request is scaled by the volume option and the distance
 * to the listener, and a random variant goes to the audio back end. The listener's position is
 * kept here and used only for that scaling, while its yaw is passed on to the back end. update has
 * to run as the listener moves, or distances are measured from its old place.
 */
#include "client/sound/SoundEngine.h"

#include <cmath>
#include <cstring>
#include <iterator>

#include "client/Options.h"
#include "world/entity/Mob.h"

// The sound names and, for each, the sample blocks of its variants in
// registration order.
const SoundEngine::Registration SoundEngine::REGISTRATIONS[] = {
    {"step.cloth", {"cloth1", "cloth2", "cloth3", "cloth4"}},
    {"step.grass", {"grass1", "grass2", "grass3", "grass4"}},
    {"step.gravel", {"gravel1", "gravel2", "gravel3", "gravel4"}},
    {"step.sand", {"sand1", "sand2", "sand3", "sand4"}},
    {"step.stone", {"stone1", "stone2", "stone3", "stone4"}},
    {"step.wood", {"wood1", "wood2", "wood3", "wood4"}},
    {"random.splash", {"splash"}},
    {"random.explode", {"explode"}},
    {"random.click", {"click"}},
    {"random.break", {"break"}},
    {"random.burp", {"burp"}},
    {"fire.fire", {"fire"}},
    {"fire.ignite", {"ignite"}},
    {"random.door_open", {"door_open"}},
    {"random.door_close", {"door_close"}},
    {"random.chestclosed", {"chestclosed"}},
    {"random.chestopen", {"chestopen"}},
    {"random.pop", {"pop"}},
    {"random.pop2", {"pop2"}},
    {"random.hurt", {"hurt"}},
    {"random.glass", {"glass1", "glass2", "glass3"}},
    {"mob.sheep", {"sheep1", "sheep2", "sheep3"}},
    {"mob.pig", {"pig1", "pig2", "pig3"}},
    {"mob.pigdeath", {"pigdeath"}},
    {"mob.cow", {"cow1", "cow2", "cow3", "cow4"}},
    {"mob.cowhurt", {"cowhurt1", "cowhurt2", "cowhurt3"}},
    {"mob.chicken", {"chicken2", "chicken3"}},
    {"mob.chickenhurt", {"chickenhurt1", "chickenhurt2"}},
    {"mob.zombie", {"zombie1", "zombie2", "zombie3"}},
    {"mob.zombiedeath", {"zombiedeath"}},
    {"mob.zombiehurt", {"zombiehurt1", "zombiehurt2"}},
    {"mob.skeleton", {"skeleton1", "skeleton2", "skeleton3"}},
    {"mob.skeletonhurt", {"skeletonhurt1", "skeletonhurt2", "skeletonhurt3", "skeletonhurt4"}},
    {"mob.spider", {"spider1", "spider2", "spider3", "spider4"}},
    {"mob.spiderdeath", {"spiderdeath"}},
    {"mob.zombiepig.zpig", {"zpig1", "zpig2", "zpig3", "zpig4"}},
    {"mob.zombiepig.zpigangry", {"zpigangry1", "zpigangry2", "zpigangry3", "zpigangry4"}},
    {"mob.zombiepig.zpigdeath", {"zpigdeath"}},
    {"mob.zombiepig.zpighurt", {"zpighurt1", "zpighurt2"}},
    {"damage.fallbig", {"fallbig1", "fallbig2"}},
    {"damage.fallsmall", {"fallsmall"}},
    {"random.bow", {"bow"}},
    {"random.bowhit", {"bowhit1", "bowhit2", "bowhit3", "bowhit4"}},
    {"mob.creeper", {"creeper1", "creeper2", "creeper3", "creeper4"}},
    {"mob.creeperdeath", {"creeperdeath"}},
    {"random.eat", {"eat1", "eat2", "eat3"}},
    {"random.fuse", {"fuse"}},
};
// The header declares the table without a bound, so its length can only be taken here, after the
// definition.
const int SoundEngine::REGISTRATION_COUNT = static_cast<int>(std::size(SoundEngine::REGISTRATIONS));

namespace {
// Sounds closer than this many tiles play at full volume.
constexpr float FULL_VOLUME_MARGIN = 1.1f;
}  // namespace

// Only the reciprocal is kept, so maxDistance must not be zero.
SoundEngine::SoundEngine(float maxDistance) : invMaxDistance(1.0f / maxDistance) {}

SoundEngine::SoundEngine(float maxDistance, const std::string& deviceName)
    : SoundSystemAL(deviceName), invMaxDistance(1.0f / maxDistance) {}

// Descriptors point into the given blocks without copying them, so the blocks must outlive the
// engine's use of them. Entries are appended, so a second call with the same blocks files each
// variant twice.
void SoundEngine::init(Cubeshire* game, Options* gameOptions, const SoundSampleBlock* blocks, int blockCount) {
    cubeshire = game;
    options = gameOptions;
    for (const Registration& registration : REGISTRATIONS) {
        for (const char* variant : registration.variants) {
            // Names with fewer than four variants have their unused slots filled with null.
            if (variant == nullptr) break;
            for (int i = 0; i < blockCount; ++i) {
                if (std::strcmp(blocks[i].variant, variant) != 0) continue;
                // A block that fails the header check gives a descriptor without a block, which
                // the repository ignores. The search still stops, so only the first block of a
                // given name is tried.
                SoundDesc desc(blocks[i].block, blocks[i].size);
                repository.add(registration.name, desc);
                break;
            }
        }
    }
}

float SoundEngine::soundVolume() const {
    // Without options, sounds play at full volume.
    return options != nullptr ? options->getProgressValue(&Options::Option::SOUND) : 1.0f;
}

float SoundEngine::_getVolumeMult(float x, float y, float z) const {
    const float dx = x - listenerX, dy = y - listenerY, dz = z - listenerZ;
    // With maxDistance 32, a distance of up to 3.2 gives 1, 16 gives 0.6, 35.2 gives 0, and from
    // 67.2 on the result stays at -1.
    const float m = FULL_VOLUME_MARGIN - std::sqrt(dx * dx + dy * dy + dz * dz) * invMaxDistance;
    if (m > 1.0f) return 1.0f;
    if (m <= -1.0f) return -1.0f;
    return m;
}

void SoundEngine::play(const std::string& name, float x, float y, float z, float volume, float pitch) {
    const float option = soundVolume();
    float v = option * volume;
    if (v <= 0.0f) return;
    const float dx = x - listenerX, dy = y - listenerY, dz = z - listenerZ;
    const float m = FULL_VOLUME_MARGIN - std::sqrt(dx * dx + dy * dy + dz * dz) * invMaxDistance;
    if (m <= -1.0f) return;
    // A multiplier above 1 is not applied, so being close never boosts a sound.
    if (m <= 1.0f) v *= m;
    // The cap comes after the distance scaling, so a volume above 1 stays loud for longer: 2 at a
    // multiplier of 0.6 gives 1.2, capped to 1.
    if (v > 1.0f) v = 1.0f;
    // Catches multipliers from 0 down to -1, which the earlier test lets through.
    if (v <= 0.0f || option == 0.0f) return;
    SoundDesc variant;
    // The lookup comes last, so an inaudible sound makes no random choice.
    if (!repository.get(name, variant)) return;
    playAt(variant, x, y, z, v, pitch);
}

void SoundEngine::playUI(const std::string& name, float volume, float pitch) {
    const float option = soundVolume();
    float v = option * volume;
    if (v <= 0.0f) return;
    if (v > 1.0f) v = 1.0f;
    if (option == 0.0f) return;
    SoundDesc variant;
    if (!repository.get(name, variant)) return;
    // The position is unused for interface sounds: no distance scaling is done, so the listener's
    // place has no effect on the volume.
    playAt(variant, 0.0f, 0.0f, 0.0f, v, pitch);
}

void SoundEngine::update(Mob* listener, float alpha) {
    // While muted the listener stays where it was; play returns early then too, so the old
    // position is not used.
    if (soundVolume() == 0.0f || listener == nullptr) return;
    listenerX = listener->prevX + (listener->x - listener->prevX) * alpha;
    listenerY = listener->prevY + (listener->y - listener->prevY) * alpha;
    listenerZ = listener->prevZ + (listener->z - listener->prevZ) * alpha;
    listenerYaw = listener->prevYaw + (listener->yaw - listener->prevYaw) * alpha;
    setListenerAngle(listenerYaw);
}
