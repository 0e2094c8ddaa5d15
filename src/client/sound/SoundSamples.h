#pragma once

#include <cstddef>

// The sample blocks built into the program. Each block is a 16-byte header
// of four little-endian ints (channels, bytes per sample, rate, frames)
// followed by the PCM frames. The table is generated at build time by the
// sound generator under tools/ and compiled into the core library.
struct SoundSampleBlock {
    const char* variant;         // "cloth1", "splash", "click", ...
    const unsigned char* block;  // header + samples
    std::size_t size;            // bytes in the whole block
};

extern const SoundSampleBlock SOUND_SAMPLE_BLOCKS[];
extern const int SOUND_SAMPLE_BLOCK_COUNT;
