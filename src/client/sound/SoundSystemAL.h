#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <string>

#include "client/sound/SoundSystem.h"

// Plays samples through OpenAL on four sources, fire and forget: a request
// takes the first free source, or is dropped when all four are busy. Every
// sound plays at the listener; its gain carries all attenuation. Without an
// audio device the system stays silent.
class SoundSystemAL : public SoundSystem {
public:
    static constexpr int MAX_SOURCES = 4;

    // Opens the default device.
    SoundSystemAL();
    // Opens the named device.
    explicit SoundSystemAL(const std::string& deviceName);
    ~SoundSystemAL() override;
    SoundSystemAL(const SoundSystemAL&) = delete;
    SoundSystemAL& operator=(const SoundSystemAL&) = delete;

    void setListenerPos(float, float, float) override {}
    void setListenerAngle(float degrees) override;
    void load(const std::string&) override {}
    void play(const std::string&) override {}
    void pause(const std::string&) override {}
    void stop(const std::string&) override {}
    // Position and pitch are accepted and not applied.
    void playAt(const SoundDesc& desc, float x, float y, float z, float volume, float pitch) override;

    void init();
    void destroy();
    void removeStoppedSounds();
    static bool checkErr(ALenum code) { return code != AL_NO_ERROR; }
    // The buffer format of a sample layout, or 0 when there is none.
    static ALenum getFormat(int channels, int bytesPerSample);

    bool hasDevice() const { return context != nullptr; }
    int getPlayingCount() const { return playingCount; }
    ALuint getSource(int i) const { return sources[i]; }

private:
    void open(const char* deviceName);

    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    int playingCount = 0;
    ALuint buffers[MAX_SOURCES] = {};
    ALuint sources[MAX_SOURCES] = {};
};
