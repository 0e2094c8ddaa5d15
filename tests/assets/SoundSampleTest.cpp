/*
 * Checks the sound sample blocks byte by byte: the table against the engine's registrations, each
 * header against its block size, and the samples for level, fades and differences between
 * variants. A block is a 16-byte header followed by interleaved 16-bit little-endian samples, and
 * the helpers decode that layout straight from the bytes. Sample reads rely on the frame count in
 * the header, so the size check is what shows that the other tests stay inside a block.
 */
#include "client/sound/SoundEngine.h"
#include "client/sound/SoundSamples.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The four fields stand in the block in this order, at byte offsets 0, 4, 8 and 12.
struct Header {
    std::int32_t channels, bytesPerSample, rate, frames;
};

// Assembled from single bytes, so the result doesn't depend on the byte order of the machine: 44
// AC 00 00 in hex gives 44100. The shifts are done unsigned because a top byte of 80 hex or more
// would not fit a signed int.
std::int32_t littleEndianInt(const unsigned char* p) {
    std::uint32_t v = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                      static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    std::int32_t out;
    std::memcpy(&out, &v, sizeof out);
    return out;
}

Header headerOf(const SoundSampleBlock& b) {
    return {littleEndianInt(b.block), littleEndianInt(b.block + 4), littleEndianInt(b.block + 8),
            littleEndianInt(b.block + 12)};
}

// The index counts single samples, not frames: in a stereo block, frame f has its channels at 2 *
// f and 2 * f + 1. The cast to 16 bits restores the sign, so the bytes FF FF read as -1. The index
// is not checked here.
int sampleAt(const SoundSampleBlock& b, std::size_t index) {
    const unsigned char* p = b.block + 16 + index * 2;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
}

// Counts all channels together: 7670 stereo frames are 15340 samples.
std::size_t sampleCount(const SoundSampleBlock& b) {
    Header h = headerOf(b);
    return static_cast<std::size_t>(h.channels) * h.frames;
}

// Returns a pointer into the table itself, or null when no block has that name. The std::string
// operand makes this a comparison of text, not of pointers.
const SoundSampleBlock* find(const std::string& variant) {
    for (int i = 0; i < SOUND_SAMPLE_BLOCK_COUNT; ++i) {
        if (variant == SOUND_SAMPLE_BLOCKS[i].variant) return &SOUND_SAMPLE_BLOCKS[i];
    }
    return nullptr;
}


TEST(SoundSampleTest, TableHoldsOneBlockPerVariantAndTheUnregisteredOne) {
    EXPECT_EQ(SOUND_SAMPLE_BLOCK_COUNT, 106);
    EXPECT_EQ(SoundEngine::REGISTRATION_COUNT, 47);
    std::set<std::string> names;
    for (int i = 0; i < SOUND_SAMPLE_BLOCK_COUNT; ++i) {
        // Stops before the set builds a string from a null name.
        ASSERT_NE(SOUND_SAMPLE_BLOCKS[i].variant, nullptr);
        EXPECT_TRUE(names.insert(SOUND_SAMPLE_BLOCKS[i].variant).second) << SOUND_SAMPLE_BLOCKS[i].variant;
    }
    std::set<std::string> registered;
    for (int r = 0; r < SoundEngine::REGISTRATION_COUNT; ++r) {
        const SoundEngine::Registration& reg = SoundEngine::REGISTRATIONS[r];
        for (const char* variant : reg.variants) {
            // Empty slots are skipped rather than taken as the end of the list.
            if (variant == nullptr) continue;
            const std::string v = variant;
            registered.insert(v);
            EXPECT_NE(find(v), nullptr) << reg.name << " needs " << v;
        }
    }
    // A set counts a variant shared by several registrations once. These 105 and the one
    // unregistered block make up the 106 of the table.
    EXPECT_EQ(registered.size(), 105u);
    // The one block with a descriptor but no name, and the missing first cluck.
    EXPECT_NE(find("skeletondeath"), nullptr);
    EXPECT_EQ(find("chicken1"), nullptr);
    // The reverse of the check above: no block may be left without a registration, except the one
    // named.
    for (const std::string& n : names) EXPECT_TRUE(registered.count(n) || n == "skeletondeath") << n;
}

TEST(SoundSampleTest, EveryHeaderMatchesItsData) {
    for (int i = 0; i < SOUND_SAMPLE_BLOCK_COUNT; ++i) {
        const SoundSampleBlock& b = SOUND_SAMPLE_BLOCKS[i];
        ASSERT_NE(b.block, nullptr) << b.variant;
        // headerOf reads 16 bytes, so the size must be known before it is called.
        ASSERT_GE(b.size, 16u) << b.variant;
        Header h = headerOf(b);
        std::string v = b.variant;
        EXPECT_EQ(h.channels, v == "click" ? 2 : 1) << v;
        EXPECT_EQ(h.bytesPerSample, 2) << v;
        EXPECT_EQ(h.rate, v == "splash" ? 11025 : 44100) << v;
        EXPECT_GE(h.frames, 7670) << v;
        EXPECT_LE(h.frames, 124837) << v;
        // For the stereo click of 7670 frames this is 16 + 2 * 2 * 7670 = 30696 bytes.
        EXPECT_EQ(b.size, 16u + static_cast<std::size_t>(h.channels) * h.bytesPerSample * h.frames) << v;
    }
}

TEST(SoundSampleTest, LengthsSpanTheStatedRange) {
    struct Row {
        const char* variant;
        int frames;
    };
    // Frames are independent of the channel count, and their duration depends on the rate: 88200
    // frames at 44100 Hz last 2 seconds, 12128 at 11025 Hz about 1.1.
    const Row rows[] = {{"click", 7670}, {"explode", 124837}, {"splash", 12128}, {"fire", 88200}, {"cow4", 66150}};
    for (const Row& r : rows) {
        const SoundSampleBlock* b = find(r.variant);
        ASSERT_NE(b, nullptr) << r.variant;
        EXPECT_EQ(headerOf(*b).frames, r.frames) << r.variant;
    }
    int shortest = 1 << 30, longest = 0;
    for (int i = 0; i < SOUND_SAMPLE_BLOCK_COUNT; ++i) {
        shortest = std::min(shortest, headerOf(SOUND_SAMPLE_BLOCKS[i]).frames);
        longest = std::max(longest, headerOf(SOUND_SAMPLE_BLOCKS[i]).frames);
    }
    EXPECT_EQ(shortest, 7670);
    EXPECT_EQ(longest, 124837);
}

TEST(SoundSampleTest, EverySampleIsAudibleWithoutClipping) {
    for (int i = 0; i < SOUND_SAMPLE_BLOCK_COUNT; ++i) {
        const SoundSampleBlock& b = SOUND_SAMPLE_BLOCKS[i];
        int peak = 0;
        // sampleAt returns an int, so even -32768 has a positive counterpart and abs can't
        // overflow.
        for (std::size_t k = 0; k < sampleCount(b); ++k) peak = std::max(peak, std::abs(sampleAt(b, k)));
        EXPECT_LT(peak, 32000) << b.variant << " clips";
        // 8000 is about a quarter of the 16-bit full scale, or roughly -12 dB at the peak.
        EXPECT_GT(peak, 8000) << b.variant << " is too quiet";
    }
}

TEST(SoundSampleTest, EverySampleFadesInAndOut) {
    for (int i = 0; i < SOUND_SAMPLE_BLOCK_COUNT; ++i) {
        const SoundSampleBlock& b = SOUND_SAMPLE_BLOCKS[i];
        std::size_t n = sampleCount(b);
        int channels = headerOf(b).channels;
        // The first and last few frames are (nearly) silent, so starting and
        // stopping a sound never clicks.
        for (std::size_t k = 0; k < 4u * channels; ++k) {
            EXPECT_LE(std::abs(sampleAt(b, k)), 200) << b.variant << " starts abruptly";
            // Walks back from the last sample. Four frames are 4 samples in mono and 8 in stereo,
            // so both channels are covered.
            EXPECT_LE(std::abs(sampleAt(b, n - 1 - k)), 200) << b.variant << " ends abruptly";
        }
    }
}

TEST(SoundSampleTest, StereoClickIsTheSameInBothChannels) {
    const SoundSampleBlock* click = find("click");
    ASSERT_NE(click, nullptr);
    for (std::size_t f = 0; f < static_cast<std::size_t>(headerOf(*click).frames); ++f) {
        // ASSERT ends the test at the first difference instead of reporting thousands of frames.
        ASSERT_EQ(sampleAt(*click, 2 * f), sampleAt(*click, 2 * f + 1)) << "frame " << f;
    }
}

TEST(SoundSampleTest, VariantsOfOneSoundDiffer) {
    for (int r = 0; r < SoundEngine::REGISTRATION_COUNT; ++r) {
        const SoundEngine::Registration& reg = SoundEngine::REGISTRATIONS[r];
        std::vector<std::string> variants;
        for (const char* v : reg.variants) {
            if (v != nullptr) variants.emplace_back(v);
        }
        for (std::size_t a = 0; a < variants.size(); ++a) {
            // Starting after a compares each pair once and never a variant with itself; a sound
            // with one variant has no pairs.
            for (std::size_t c = a + 1; c < variants.size(); ++c) {
                const SoundSampleBlock* x = find(variants[a]);
                const SoundSampleBlock* y = find(variants[c]);
                ASSERT_TRUE(x && y) << reg.name;
                std::size_t n = std::min(x->size, y->size);
                // The headers are left out, since a different frame count alone would make blocks
                // differ. Only the common length is compared, so a variant that is just a
                // shortened copy of another fails too.
                EXPECT_NE(std::memcmp(x->block + 16, y->block + 16, n - 16), 0)
                    << variants[a] << " and " << variants[c] << " are identical";
            }
        }
    }
}

}  // namespace
