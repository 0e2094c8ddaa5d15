#pragma once

#include <cstddef>
#include <memory>
#include <string>

struct SDL_RWops;

// Turns a WAV file into a sample block (four little-endian ints: channels,
// bytes per sample, rate, frames; then the PCM frames). The block format
// carries 8-bit unsigned and 16-bit little-endian samples in one or two
// channels; anything else SDL decodes is refused rather than mislabelled.
class WavLoader {
public:
    struct Result {
        std::unique_ptr<unsigned char[]> block; // null on failure
        std::size_t size = 0;                   // bytes of the block
        std::string error;                      // why there is no block
    };

    // Reads the whole source and closes it; a null source fails with SDL's
    // last error (as SDL_RWFromFile leaves it).
    static Result read(SDL_RWops* source);
};
