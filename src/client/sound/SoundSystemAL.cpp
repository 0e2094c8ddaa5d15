/*
 * Plays samples through OpenAL on a fixed set of sources, each paired with the buffer of the same
 * index. Opening creates the device, the context and these pairs; if it fails, the context stays
 * null and the other operations turn into no-ops. Each play frees the sources that have stopped,
 * takes the first idle pair, fills its buffer and starts it. When every source is busy the new
 * sound is dropped.
 */
#include "client/sound/SoundSystemAL.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numbers>
#include <vector>

#include "client/sound/SoundDesc.h"

SoundSystemAL::SoundSystemAL() { init(); }

SoundSystemAL::SoundSystemAL(const std::string& deviceName) { open(deviceName.c_str()); }

SoundSystemAL::~SoundSystemAL() { destroy(); }

void SoundSystemAL::init() { open(alcGetString(nullptr, ALC_DEFAULT_DEVICE_SPECIFIER)); }

void SoundSystemAL::open(const char* deviceName) {
    // Keeps a second call from replacing, and so leaking, an open device and context.
    if (context != nullptr) return;
    device = alcOpenDevice(deviceName);
    if (device == nullptr) {
        std::fprintf(stderr, "unable to open default device\n");
        return;
    }
    std::printf("Device: %s\n", alcGetString(device, ALC_DEVICE_SPECIFIER));
    // The device's own error state: no context is current yet, so the
    // context-level error call would only report that.
    const ALCenum pending = alcGetError(device);
    if (checkErr(pending)) std::printf("OpenAL error: %x\n", static_cast<unsigned>(pending));

    context = alcCreateContext(device, nullptr);
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        std::fprintf(stderr, "failed to make default context\n");
        // Undoes the steps in reverse, since a device cannot be closed while it still has a
        // context; both pointers return to null so that destroy does nothing.
        if (context != nullptr) alcDestroyContext(context);
        context = nullptr;
        alcCloseDevice(device);
        device = nullptr;
        return;
    }
    alGenBuffers(MAX_SOURCES, buffers);
    alGenSources(MAX_SOURCES, sources);
    alListener3f(AL_POSITION, 0.0f, 0.0f, 0.0f);
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    // The first three values are the forward direction and the last three the up direction.
    const ALfloat orientation[6] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f};
    alListenerfv(AL_ORIENTATION, orientation);
}

void SoundSystemAL::destroy() {
    if (context == nullptr) return;
    // The deletions below act on the current context, so this one must be made current first.
    alcMakeContextCurrent(context);
    // Sources go before buffers because OpenAL refuses to delete a buffer still attached to a
    // source.
    alDeleteSources(MAX_SOURCES, sources);
    alDeleteBuffers(MAX_SOURCES, buffers);
    for (int i = 0; i < MAX_SOURCES; ++i) sources[i] = buffers[i] = 0;
    // A context should not be current when it is destroyed.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    context = nullptr;
    alcCloseDevice(device);
    device = nullptr;
    playingCount = 0;
}

void SoundSystemAL::setListenerAngle(float degrees) {
    if (context == nullptr) return;
    const auto r = static_cast<float>(degrees * std::numbers::pi / 180.0);
    // Yaw 0 looks along positive z, and yaw 90 along negative x.
    const ALfloat orientation[6] = {-std::sin(r), 0.0f, std::cos(r), 0.0f, 1.0f, 0.0f};
    alListenerfv(AL_ORIENTATION, orientation);
}

void SoundSystemAL::removeStoppedSounds() {
    playingCount = 0;
    if (context == nullptr) return;
    for (ALuint source : sources) {
        ALint state = 0;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (state == AL_PLAYING) {
            ++playingCount;
        } else {
            // Detaches the buffer, since OpenAL rejects new data for a buffer that a source still
            // holds.
            alSourcei(source, AL_BUFFER, 0);
        }
    }
}

ALenum SoundSystemAL::getFormat(int channels, int bytesPerSample) {
    if (bytesPerSample == 1) return channels > 1 ? AL_FORMAT_STEREO8 : AL_FORMAT_MONO8;
    if (bytesPerSample == 2) return channels > 1 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    // Zero marks a sample width that has no format here, and playAt gives up on it.
    return 0;
}

void SoundSystemAL::playAt(const SoundDesc& desc, float, float, float, float volume, float) {
    if (context == nullptr || desc.block == nullptr || desc.size <= 0) return;
    removeStoppedSounds();
    if (playingCount >= MAX_SOURCES) return;

    int free = 0;
    // The count above leaves at least one source idle, and none starts in between, so the loop
    // ends with an index inside the array.
    for (; free < MAX_SOURCES; ++free) {
        ALint state = 0;
        alGetSourcei(sources[free], AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) break;
    }
    const ALuint source = sources[free];
    const ALuint buffer = buffers[free];
    alSourcef(source, AL_PITCH, 1.0f);
    alSourcef(source, AL_GAIN, volume);
    // The source sits at the listener's initial position with no distance between them, so the
    // gain is the volume passed in; SoundEngine has already worked the distance into it.
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    alSource3f(source, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_REFERENCE_DISTANCE, 5.0f);
    alSourcef(source, AL_MAX_DISTANCE, 16.0f);

    const ALenum format = getFormat(desc.channels, desc.bytesPerSample);
    if (format == 0) return;
    // The blocks hold little-endian samples; only a big-endian machine needs
    // a converted copy.
    std::vector<int16_t> swapped;
    const void* data = desc.samples;
    if constexpr (std::endian::native == std::endian::big) {
        if (desc.bytesPerSample == 2) {
            swapped.resize(static_cast<size_t>(desc.size) / 2);
            for (size_t i = 0; i < swapped.size(); ++i) {
                // The low byte comes first: bytes 0x34 and 0x12 give 0x1234.
                swapped[i] = static_cast<int16_t>(desc.samples[2 * i] | desc.samples[2 * i + 1] << 8);
            }
            data = swapped.data();
        }
    }
    // OpenAL copies the data during this call, so the converted copy may go away on return.
    alBufferData(buffer, format, data, desc.size, desc.rate);
    // After a failed upload the source is left without a buffer and is not started, so it stays
    // free for the next sound.
    if (checkErr(alGetError())) return;
    alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcePlay(source);
}
