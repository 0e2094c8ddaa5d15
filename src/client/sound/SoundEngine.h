#pragma once

#include <string>

#include "client/sound/SoundRepository.h"
#include "client/sound/SoundSamples.h"
#include "client/sound/SoundSystemAL.h"

class Cubeshire;
class Mob;
class Options;

// Every sound of the game: a name from the registration table, played at a
// world position (attenuated by the distance to the listener, silent beyond
// maxDistance + 2 tiles) or flat for the interface. One random variant of the
// name plays; an unregistered name plays nothing.
class SoundEngine : public SoundSystemAL {
public:
    // Opens the default audio device.
    explicit SoundEngine(float maxDistance);
    // Opens the named audio device.
    SoundEngine(float maxDistance, const std::string& deviceName);

    // Registers the samples built into the program.
    void init(Cubeshire* game, Options* gameOptions);
    // Registers the table's sounds from the given sample blocks; a variant
    // without a block of its name is left out.
    void init(Cubeshire* game, Options* gameOptions, const SoundSampleBlock* blocks, int blockCount);

    // Virtual so that the game's rules can be heard without a device.
    virtual void play(const std::string& name, float x, float y, float z, float volume, float pitch);
    virtual void playUI(const std::string& name, float volume, float pitch);
    // Moves the listener to the mob, interpolated by alpha.
    void update(Mob* listener, float alpha);
    float _getVolumeMult(float x, float y, float z) const;

    void destroy() {}
    void updateOptions() {}
    void enable(bool) override {}

    const SoundRepository& getRepository() const { return repository; }
    float getListenerX() const { return listenerX; }
    float getListenerY() const { return listenerY; }
    float getListenerZ() const { return listenerZ; }
    float getListenerYaw() const { return listenerYaw; }

    struct Registration {
        const char* name;
        const char* variants[4];
    };
    static const Registration REGISTRATIONS[];
    static const int REGISTRATION_COUNT;

    using SoundSystemAL::play;

private:
    float soundVolume() const;

    Options* options = nullptr;
    float listenerX = 0.0f, listenerY = 0.0f, listenerZ = 0.0f;
    float listenerYaw = 0.0f;
    float invMaxDistance;
    SoundRepository repository;
    Cubeshire* cubeshire = nullptr;
};
