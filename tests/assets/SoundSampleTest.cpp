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

struct Header {
    std::int32_t channels, bytesPerSample, rate, frames;
};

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

int sampleAt(const SoundSampleBlock& b, std::size_t index) {
    const unsigned char* p = b.block + 16 + index * 2;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | p[1] << 8));
}

std::size_t sampleCount(const SoundSampleBlock& b) {
    Header h = headerOf(b);
    return static_cast<std::size_t>(h.channels) * h.frames;
}

const SoundSampleBlock* find(const std::string& variant) {
    for (int i = 0; i < SOUND_SAMPLE_BLOCK_COUNT; ++i) {
        if (variant == SOUND_SAMPLE_BLOCKS[i].variant) return &SOUND_SAMPLE_BLOCKS[i];
    }
    return nullptr;
}

// The sound names the engine registers and the blocks filed under each.
const std::map<std::string, std::vector<std::string>> REGISTRATION = {
    {"step.cloth", {"cloth1", "cloth2", "cloth3", "cloth4"}},
    {"step.grass", {"grass1", "grass2", "grass3", "grass4"}},
    {"step.gravel", {"gravel1", "gravel2", "gravel3", "gravel4"}},
    {"step.sand", {"sand1", "sand2", "sand3", "sand4"}},
    {"step.stone", {"stone1", "stone2", "stone3", "stone4"}},
    {"step.wood", {"wood1", "wood2", "wood3", "wood4"}},
    {"random.splash", {"splash"}},
    {"random.explode", {"explode"}},
    {"random.click", {"click"}},
    {"random.break", {"break"}},
    {"random.burp", {"burp"}},
    {"fire.fire", {"fire"}},
    {"fire.ignite", {"ignite"}},
    {"random.door_open", {"door_open"}},
    {"random.door_close", {"door_close"}},
    {"random.chestclosed", {"chestclosed"}},
    {"random.chestopen", {"chestopen"}},
    {"random.pop", {"pop"}},
    {"random.pop2", {"pop2"}},
    {"random.hurt", {"hurt"}},
    {"random.glass", {"glass1", "glass2", "glass3"}},
    {"mob.sheep", {"sheep1", "sheep2", "sheep3"}},
    {"mob.pig", {"pig1", "pig2", "pig3"}},
    {"mob.pigdeath", {"pigdeath"}},
    {"mob.cow", {"cow1", "cow2", "cow3", "cow4"}},
    {"mob.cowhurt", {"cowhurt1", "cowhurt2", "cowhurt3"}},
    {"mob.chicken", {"chicken2", "chicken3"}},
    {"mob.chickenhurt", {"chickenhurt1", "chickenhurt2"}},
    {"mob.zombie", {"zombie1", "zombie2", "zombie3"}},
    {"mob.zombiedeath", {"zombiedeath"}},
    {"mob.zombiehurt", {"zombiehurt1", "zombiehurt2"}},
    {"mob.skeleton", {"skeleton1", "skeleton2", "skeleton3"}},
    {"mob.skeletonhurt", {"skeletonhurt1", "skeletonhurt2", "skeletonhurt3", "skeletonhurt4"}},
    {"mob.spider", {"spider1", "spider2", "spider3", "spider4"}},
    {"mob.spiderdeath", {"spiderdeath"}},
    {"mob.zombiepig.zpig", {"zpig1", "zpig2", "zpig3", "zpig4"}},
    {"mob.zombiepig.zpigangry", {"zpigangry1", "zpigangry2", "zpigangry3", "zpigangry4"}},
    {"mob.zombiepig.zpigdeath", {"zpigdeath"}},
    {"mob.zombiepig.zpighurt", {"zpighurt1", "zpighurt2"}},
    {"damage.fallbig", {"fallbig1", "fallbig2"}},
    {"damage.fallsmall", {"fallsmall"}},
    {"random.bow", {"bow"}},
    {"random.bowhit", {"bowhit1", "bowhit2", "bowhit3", "bowhit4"}},
    {"mob.creeper", {"creeper1", "creeper2", "creeper3", "creeper4"}},
    {"mob.creeperdeath", {"creeperdeath"}},
    {"random.eat", {"eat1", "eat2", "eat3"}},
    {"random.fuse", {"fuse"}},
};

TEST(SoundSampleTest, TableHoldsOneBlockPerVariantAndTheUnregisteredOne) {
    EXPECT_EQ(SOUND_SAMPLE_BLOCK_COUNT, 106);
    EXPECT_EQ(REGISTRATION.size(), 47u);
    std::set<std::string> names;
    for (int i = 0; i < SOUND_SAMPLE_BLOCK_COUNT; ++i) {
        ASSERT_NE(SOUND_SAMPLE_BLOCKS[i].variant, nullptr);
        EXPECT_TRUE(names.insert(SOUND_SAMPLE_BLOCKS[i].variant).second) << SOUND_SAMPLE_BLOCKS[i].variant;
    }
    std::set<std::string> registered;
    for (const auto& [sound, variants] : REGISTRATION) {
        for (const std::string& v : variants) {
            registered.insert(v);
            EXPECT_NE(find(v), nullptr) << sound << " needs " << v;
        }
    }
    EXPECT_EQ(registered.size(), 105u);
    // The one block with a descriptor but no name, and the missing first cluck.
    EXPECT_NE(find("skeletondeath"), nullptr);
    EXPECT_EQ(find("chicken1"), nullptr);
    for (const std::string& n : names) EXPECT_TRUE(registered.count(n) || n == "skeletondeath") << n;
}

TEST(SoundSampleTest, EveryHeaderMatchesItsData) {
    for (int i = 0; i < SOUND_SAMPLE_BLOCK_COUNT; ++i) {
        const SoundSampleBlock& b = SOUND_SAMPLE_BLOCKS[i];
        ASSERT_NE(b.block, nullptr) << b.variant;
        ASSERT_GE(b.size, 16u) << b.variant;
        Header h = headerOf(b);
        std::string v = b.variant;
        EXPECT_EQ(h.channels, v == "click" ? 2 : 1) << v;
        EXPECT_EQ(h.bytesPerSample, 2) << v;
        EXPECT_EQ(h.rate, v == "splash" ? 11025 : 44100) << v;
        EXPECT_GE(h.frames, 7670) << v;
        EXPECT_LE(h.frames, 124837) << v;
        EXPECT_EQ(b.size, 16u + static_cast<std::size_t>(h.channels) * h.bytesPerSample * h.frames) << v;
    }
}

TEST(SoundSampleTest, LengthsSpanTheStatedRange) {
    struct Row {
        const char* variant;
        int frames;
    };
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
        for (std::size_t k = 0; k < sampleCount(b); ++k) peak = std::max(peak, std::abs(sampleAt(b, k)));
        EXPECT_LT(peak, 32000) << b.variant << " clips";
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
            EXPECT_LE(std::abs(sampleAt(b, n - 1 - k)), 200) << b.variant << " ends abruptly";
        }
    }
}

TEST(SoundSampleTest, StereoClickIsTheSameInBothChannels) {
    const SoundSampleBlock* click = find("click");
    ASSERT_NE(click, nullptr);
    for (std::size_t f = 0; f < static_cast<std::size_t>(headerOf(*click).frames); ++f) {
        ASSERT_EQ(sampleAt(*click, 2 * f), sampleAt(*click, 2 * f + 1)) << "frame " << f;
    }
}

TEST(SoundSampleTest, VariantsOfOneSoundDiffer) {
    for (const auto& [sound, variants] : REGISTRATION) {
        for (std::size_t a = 0; a < variants.size(); ++a) {
            for (std::size_t c = a + 1; c < variants.size(); ++c) {
                const SoundSampleBlock* x = find(variants[a]);
                const SoundSampleBlock* y = find(variants[c]);
                ASSERT_TRUE(x && y) << sound;
                std::size_t n = std::min(x->size, y->size);
                EXPECT_NE(std::memcmp(x->block + 16, y->block + 16, n - 16), 0)
                    << variants[a] << " and " << variants[c] << " are identical";
            }
        }
    }
}

}  // namespace
