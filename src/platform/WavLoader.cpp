#include "platform/WavLoader.h"

#include <cstdint>
#include <cstring>

#include <SDL.h>

#include "client/sound/SoundDesc.h"

namespace {
void writeLittleEndian(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

bool blockFormat(const SDL_AudioSpec& spec) {
    return (spec.format == AUDIO_U8 || spec.format == AUDIO_S16LSB) && (spec.channels == 1 || spec.channels == 2) &&
           spec.freq > 0;
}
} // namespace

WavLoader::Result WavLoader::read(SDL_RWops* source) {
    Result result;
    if (source == nullptr) {
        result.error = SDL_GetError();
        return result;
    }
    SDL_AudioSpec spec;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV_RW(source, 1, &spec, &samples, &length) == nullptr) {
        result.error = SDL_GetError();
        return result;
    }
    // 1 byte a sample for the 8-bit formats, whatever their sign; else 2.
    const uint32_t bytesPerSample = (spec.format & 0x7fff) == 8 ? 1 : 2;
    const uint32_t frames = blockFormat(spec) ? length / bytesPerSample / spec.channels : 0;
    if (!blockFormat(spec)) {
        result.error = "not 8-bit or 16-bit samples in one or two channels";
    } else if (frames == 0) {
        result.error = "no samples";
    } else {
        // A last frame cut short is left out.
        const std::size_t pcm = static_cast<std::size_t>(frames) * bytesPerSample * spec.channels;
        result.size = SoundDesc::HEADER_SIZE + pcm;
        result.block = std::make_unique<unsigned char[]>(result.size);
        writeLittleEndian(result.block.get(), spec.channels);
        writeLittleEndian(result.block.get() + 4, bytesPerSample);
        writeLittleEndian(result.block.get() + 8, static_cast<uint32_t>(spec.freq));
        writeLittleEndian(result.block.get() + 12, frames);
        std::memcpy(result.block.get() + SoundDesc::HEADER_SIZE, samples, pcm);
    }
    SDL_FreeWAV(samples);
    return result;
}
