#pragma once

#include <cstddef>
#include <string>

// One sample as the sound system plays it: the header of a sample block and
// a pointer to its PCM bytes. The block is not owned; a descriptor without a
// block stands for no sound.
//
// A sample block is a header of four little-endian ints (channels, bytes per
// sample, rate, frames) followed by the interleaved PCM frames.
class SoundDesc {
public:
    static constexpr int HEADER_SIZE = 16;

    SoundDesc() = default;
    // Trusts the block's header.
    explicit SoundDesc(const unsigned char* sampleBlock);
    // Checks the header against the block's size; a block that is too short
    // or has an unknown layout gives no sound.
    SoundDesc(const unsigned char* sampleBlock, std::size_t blockSize);

    bool isValid() const { return block != nullptr; }

    const unsigned char* samples = nullptr;
    int size = 0;
    int channels = 0;
    int bytesPerSample = 0;
    int rate = 0;
    int frames = 0;
    std::string name;
    const unsigned char* block = nullptr;

private:
    // Reads the four header fields; the constructors work out the size.
    void readHeader(const unsigned char* sampleBlock);
};
