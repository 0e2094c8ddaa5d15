#include "platform/WavLoader.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include <SDL.h>

#include "client/sound/SoundDesc.h"

namespace {
void writeLittleEndian(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

uint32_t readLittleEndian(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Far beyond any sound of the game (the longest built-in one is a quarter
// of a megabyte).
constexpr size_t MAX_FILE_BYTES = 64u << 20;
constexpr size_t CHUNK_HEADER = 8;
constexpr size_t RIFF_HEADER = 12; // "RIFF", the size, "WAVE"

// The whole source; false when it is larger than any sound should be.
bool readAll(SDL_RWops* source, std::vector<unsigned char>& bytes) {
    unsigned char buffer[1 << 16];
    size_t got = 0;
    while ((got = SDL_RWread(source, buffer, 1, sizeof(buffer))) > 0) {
        if (bytes.size() + got > MAX_FILE_BYTES) return false;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return true;
}

// SDL sets memory aside for as many bytes as a chunk's header declares
// before it reads them: a few damaged bytes can ask for gigabytes. Every
// length is cut to what the file holds, which reads as a file cut short.
// The chunks are walked where SDL walks them: after "RIFF", its size and
// "WAVE", or straight after a leading "WAVE" when the RIFF header is
// missing (SDL reads such files too); SDL refuses any other start.
void cutChunksToTheFile(std::vector<unsigned char>& bytes) {
    const auto cut = [&](size_t at, size_t room) {
        if (readLittleEndian(&bytes[at]) > room) writeLittleEndian(&bytes[at], static_cast<uint32_t>(room));
    };
    const auto startsWith = [&](const char* id) {
        return bytes.size() >= 4 && std::memcmp(bytes.data(), id, 4) == 0;
    };
    size_t at = 0;
    if (startsWith("RIFF") && bytes.size() >= RIFF_HEADER) {
        cut(4, bytes.size() - CHUNK_HEADER);
        at = RIFF_HEADER;
    } else if (startsWith("WAVE")) {
        at = 4;
    } else {
        return;
    }
    while (at + CHUNK_HEADER <= bytes.size()) {
        cut(at + 4, bytes.size() - at - CHUNK_HEADER);
        const size_t length = readLittleEndian(&bytes[at + 4]);
        at += CHUNK_HEADER + length + (length & 1);
    }
}

bool blockFormat(const SDL_AudioSpec& audio) {
    return (audio.format == AUDIO_U8 || audio.format == AUDIO_S16LSB) && (audio.channels == 1 || audio.channels == 2) &&
           audio.freq > 0;
}
} // namespace

WavLoader::Result WavLoader::read(SDL_RWops* source) {
    Result result;
    if (source == nullptr) {
        result.error = SDL_GetError();
        return result;
    }
    std::vector<unsigned char> bytes;
    const bool whole = readAll(source, bytes);
    SDL_RWclose(source);
    if (!whole) {
        result.error = "larger than any sound";
        return result;
    }
    cutChunksToTheFile(bytes);
    SDL_AudioSpec audio;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* memory = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (memory == nullptr || SDL_LoadWAV_RW(memory, 1, &audio, &samples, &length) == nullptr) {
        result.error = SDL_GetError();
        return result;
    }
    // 1 byte a sample for the 8-bit formats, whatever their sign; else 2.
    const uint32_t bytesPerSample = (audio.format & 0x7fff) == 8 ? 1 : 2;
    const uint32_t frames = blockFormat(audio) ? length / bytesPerSample / audio.channels : 0;
    if (!blockFormat(audio)) {
        result.error = "not 8-bit or 16-bit samples in one or two channels";
    } else if (frames == 0) {
        result.error = "no samples";
    } else {
        // A last frame cut short is left out.
        const std::size_t pcm = static_cast<std::size_t>(frames) * bytesPerSample * audio.channels;
        result.size = SoundDesc::HEADER_SIZE + pcm;
        result.block = std::make_unique<unsigned char[]>(result.size);
        writeLittleEndian(result.block.get(), audio.channels);
        writeLittleEndian(result.block.get() + 4, bytesPerSample);
        writeLittleEndian(result.block.get() + 8, static_cast<uint32_t>(audio.freq));
        writeLittleEndian(result.block.get() + 12, frames);
        std::memcpy(result.block.get() + SoundDesc::HEADER_SIZE, samples, pcm);
    }
    SDL_FreeWAV(samples);
    return result;
}
