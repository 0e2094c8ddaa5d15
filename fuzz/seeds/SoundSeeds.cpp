#include <cstring>
#include <string>

#include "client/sound/SoundDesc.h"
#include "client/sound/SoundSamples.h"
#include "platform/WavBytes.h"
#include "seeds/SeedFolder.h"
#include "seeds/Seeds.h"

namespace {
// A built-in sample written out as a WAV file, its first frames only.
std::string asWav(const SoundDesc& desc, int frames) {
    const int kept = desc.frames < frames ? desc.frames : frames;
    const std::string data(reinterpret_cast<const char*>(desc.samples),
                           static_cast<size_t>(kept) * desc.channels * desc.bytesPerSample);
    return WavBytes::riff(WavBytes::fmt(WavBytes::PCM, desc.channels, desc.rate, desc.bytesPerSample * 8), data);
}
} // namespace

void seeds::writeSounds(SeedFolder& out) {
    // A mono and a stereo sample of the game's own, and the other layouts
    // the loader reads or refuses.
    for (int i = 0; i < SOUND_SAMPLE_BLOCK_COUNT; ++i) {
        const SoundSampleBlock& b = SOUND_SAMPLE_BLOCKS[i];
        if (std::strcmp(b.variant, "click") != 0 && std::strcmp(b.variant, "splash") != 0) continue;
        const SoundDesc desc(b.block, b.size);
        if (desc.isValid()) out.put("wav_sound", b.variant, asWav(desc, 400));
    }
    out.put("wav_sound", "mono8", WavBytes::make(1, 8, 11025, 64));
    out.put("wav_sound", "stereo16", WavBytes::make(2, 16, 22050, 32));
    out.put("wav_sound", "float32", WavBytes::make(1, 32, 44100, 16, WavBytes::FLOAT));
    out.put("wav_sound", "channels6", WavBytes::make(6, 16, 48000, 8));
}
