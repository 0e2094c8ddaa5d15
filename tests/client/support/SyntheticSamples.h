/*
 * Builds sound blocks in memory and a SoundSampleBlock table over them. add and addRaw store a
 * name and its bytes, then rebuild the table that blocks and count expose; fetch blocks again
 * after adding, since the table may move.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "client/sound/SoundSamples.h"

// Small sample blocks made in the test: a header of four little-endian ints
// and a quiet saw wave.
class SyntheticSamples {
public:
    static std::vector<unsigned char> makeBlock(int channels, int bytesPerSample, int rate, int frames) {
        std::vector<unsigned char> block;
        for (int v : {channels, bytesPerSample, rate, frames}) {
            // Lowest byte first: 44100 is 0xAC44, so it is stored as 68, 172, 0, 0.
            for (int b = 0; b < 4; ++b) block.push_back(static_cast<unsigned char>(static_cast<uint32_t>(v) >> (8 * b)));
        }
        const long bytes = static_cast<long>(channels) * bytesPerSample * frames;
        for (long i = 0; i < bytes; ++i) block.push_back(static_cast<unsigned char>(i % 64));
        return block;
    }

    void add(const std::string& variant, int channels = 1, int frames = 44100, int rate = 44100) {
        names.push_back(variant);
        data.push_back(makeBlock(channels, 2, rate, frames));
        table.clear();
        for (size_t i = 0; i < names.size(); ++i) table.push_back({names[i].c_str(), data[i].data(), data[i].size()});
    }
    // The bytes go in unchanged, so a test can supply a header that does not fit its data.
    void addRaw(const std::string& variant, std::vector<unsigned char> bytes) {
        names.push_back(variant);
        data.push_back(std::move(bytes));
        table.clear();
        for (size_t i = 0; i < names.size(); ++i) table.push_back({names[i].c_str(), data[i].data(), data[i].size()});
    }

    const SoundSampleBlock* blocks() const { return table.data(); }
    int count() const { return static_cast<int>(table.size()); }

private:
    // A deque leaves its elements in place when it grows at the end, so the pointers held in table
    // stay good; a growing vector could move short strings.
    std::deque<std::string> names;
    std::deque<std::vector<unsigned char>> data;
    std::vector<SoundSampleBlock> table;
};
