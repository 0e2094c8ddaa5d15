#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TempFolderTest.h"
#include "client/sound/SoundDesc.h"
#include "platform/AppPlatform_sdl.h"
#include "platform/WavBytes.h"

// Sounds a player puts into the assets' "sounds" folder, read into sample
// blocks as the built-in ones are laid out.
namespace {

int readInt(const unsigned char* p) {
    return static_cast<int>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

class WavLoadingTest : public TempFolderTest {
protected:
    void SetUp() override {
        TempFolderTest::SetUp();
        std::filesystem::create_directories(root + "/sounds");
        platform = std::make_unique<AppPlatform_sdl>(root);
    }
    void TearDown() override {
        platform.reset();
        TempFolderTest::TearDown();
    }
    void putSound(const std::string& name, const std::string& bytes) { writeFile(at("sounds/" + name + ".wav"), bytes); }

    // loadSound with what it printed.
    bool load(const std::string& name, std::unique_ptr<unsigned char[]>& block, SoundDesc& desc, std::string& printed) {
        ::testing::internal::CaptureStdout();
        const bool ok = platform->loadSound(name, block, &desc);
        printed = ::testing::internal::GetCapturedStdout();
        return ok;
    }

    std::unique_ptr<AppPlatform_sdl> platform;
};

TEST_F(WavLoadingTest, AWaveBecomesASampleBlockWithItsDescriptor) {
    struct Case {
        const char* name;
        int channels, bits, rate, frames;
        int bytesPerSample;
    };
    const Case cases[] = {
        {"mono16", 1, 16, 44100, 1000, 2},
        {"stereo16", 2, 16, 22050, 300, 2},
        {"mono8", 1, 8, 11025, 777, 1},
        {"stereo8", 2, 8, 8000, 5, 1},
    };
    for (const Case& c : cases) {
        putSound(c.name, WavBytes::make(c.channels, c.bits, c.rate, c.frames));
        std::unique_ptr<unsigned char[]> block;
        SoundDesc desc;
        std::string printed;
        ASSERT_TRUE(load(c.name, block, desc, printed)) << c.name << ": " << printed;
        EXPECT_EQ(printed, "") << c.name;
        ASSERT_NE(block, nullptr) << c.name;
        // The header, as the sound engine reads built-in blocks.
        EXPECT_EQ(readInt(block.get()), c.channels) << c.name;
        EXPECT_EQ(readInt(block.get() + 4), c.bytesPerSample) << c.name;
        EXPECT_EQ(readInt(block.get() + 8), c.rate) << c.name;
        EXPECT_EQ(readInt(block.get() + 12), c.frames) << c.name;
        const int pcm = c.channels * c.bytesPerSample * c.frames;
        int wrong = 0;
        for (int i = 0; i < pcm; ++i) wrong += block[SoundDesc::HEADER_SIZE + i] != WavBytes::pattern(i) ? 1 : 0;
        EXPECT_EQ(wrong, 0) << c.name << ": sample bytes as the file has them";
        // The descriptor points into the block.
        EXPECT_EQ(desc.block, block.get()) << c.name;
        EXPECT_EQ(desc.samples, block.get() + SoundDesc::HEADER_SIZE) << c.name;
        EXPECT_EQ(desc.channels, c.channels) << c.name;
        EXPECT_EQ(desc.bytesPerSample, c.bytesPerSample) << c.name;
        EXPECT_EQ(desc.rate, c.rate) << c.name;
        EXPECT_EQ(desc.frames, c.frames) << c.name;
        EXPECT_EQ(desc.size, pcm) << c.name;
    }
}

TEST_F(WavLoadingTest, AMissingOrDamagedFileIsSaidAndGivesNothing) {
    const std::string good = WavBytes::make(1, 16, 44100, 64);
    struct Case {
        const char* name;
        bool write;
        std::string bytes;
        const char* why; // a part of the reason printed, or empty for SDL's own
    };
    const std::vector<Case> cases = {
        {"missing", false, "", ""},
        {"text", true, "this is not a sound at all", ""},
        {"empty", true, "", ""},
        {"cut-in-fmt", true, good.substr(0, 30), ""},
        {"no-riff", true, "RIFX" + good.substr(4), ""},
        {"float", true, WavBytes::make(1, 32, 44100, 64, WavBytes::FLOAT), "8-bit or 16-bit"},
        {"pcm24", true, WavBytes::make(1, 24, 44100, 64), "8-bit or 16-bit"},
        {"four-channels", true, WavBytes::make(4, 16, 44100, 64), "one or two channels"},
        {"silent", true, WavBytes::make(1, 16, 44100, 0), ""},
    };
    for (const Case& c : cases) {
        if (c.write) putSound(c.name, c.bytes);
        std::unique_ptr<unsigned char[]> block;
        SoundDesc desc;
        std::string printed;
        EXPECT_FALSE(load(c.name, block, desc, printed)) << c.name;
        EXPECT_EQ(block, nullptr) << c.name;
        EXPECT_FALSE(desc.isValid()) << c.name;
        const std::string start = std::string("Failed to load ") + c.name + ": ";
        EXPECT_EQ(printed.rfind(start, 0), 0u) << c.name << ": " << printed;
        EXPECT_GT(printed.size(), start.size() + 1) << c.name << ": a reason follows";
        EXPECT_EQ(printed.back(), '\n') << c.name;
        if (*c.why != '\0') {
            EXPECT_NE(printed.find(c.why), std::string::npos) << c.name << ": " << printed;
        }
    }
}

TEST_F(WavLoadingTest, ALastFrameCutShortIsLeftOut) {
    // Three whole stereo 16-bit frames and two bytes of a fourth.
    std::string data;
    for (uint32_t i = 0; i < 14; ++i) data += static_cast<char>(WavBytes::pattern(i));
    putSound("ragged", WavBytes::riff(WavBytes::fmt(WavBytes::PCM, 2, 44100, 16), data));
    std::unique_ptr<unsigned char[]> block;
    SoundDesc desc;
    std::string printed;
    ASSERT_TRUE(load("ragged", block, desc, printed)) << printed;
    EXPECT_EQ(desc.frames, 3);
    EXPECT_EQ(desc.size, 12);
}

} // namespace
