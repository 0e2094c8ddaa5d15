#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SoundVariant;

// One sample block: a 16-byte header of four little-endian ints (channels,
// bytes per sample, rate, frames) followed by 16-bit PCM frames.
class SampleBlock {
public:
    // Synthesises the variant with a seed taken from its name.
    static SampleBlock synthesise(const SoundVariant& variant);

    const std::string& name() const { return name_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::string name_;
    std::vector<std::uint8_t> bytes_;
};
