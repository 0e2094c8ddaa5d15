/*
 * Runs AppPlatform_sdl::loadSound on wave files written into a temporary folder and checks the
 * sample block, the descriptor and the printed text. The fixture builds the platform on that
 * folder; a test puts a file there with putSound() and reads it back with load(). Good files must
 * come back byte for byte, while refused ones must leave the block null, the descriptor invalid
 * and one reason on standard output. The last test also swaps SDL's memory functions for counting
 * ones, to show that lengths claimed in a file do not drive the size of allocations.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "TempFolderTest.h"
#include "client/sound/SoundDesc.h"
#include "platform/AppPlatform_sdl.h"
#include "platform/WavBytes.h"

// Sounds a player puts into the assets' "sounds" folder, read into sample
// blocks as the built-in ones are laid out.
namespace {

// Puts a little-endian int together from four bytes, so 44 AC 00 00 gives 44100. The bytes are
// widened to unsigned first, because a high byte of 0x80 or more shifted by 24 would not fit a
// signed int.
int readInt(const unsigned char* p) {
    return static_cast<int>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24);
}

class WavLoadingTest : public TempFolderTest {
protected:
    // The base set-up comes before the first use of root, and the sounds folder exists before the
    // platform is built on it.
    void SetUp() override {
        TempFolderTest::SetUp();
        std::filesystem::create_directories(root + "/sounds");
        platform = std::make_unique<AppPlatform_sdl>(root);
    }
    void TearDown() override {
        // The platform goes while the base fixture is still standing, the reverse of the order in
        // SetUp.
        platform.reset();
        TempFolderTest::TearDown();
    }
    // Adds the folder and the extension here, so tests hand the same bare name to putSound() and
    // load().
    void putSound(const std::string& name, const std::string& bytes) { writeFile(at("sounds/" + name + ".wav"), bytes); }

    // loadSound with what it printed.
    bool load(const std::string& name, std::unique_ptr<unsigned char[]>& block, SoundDesc& desc, std::string& printed) {
        ::testing::internal::CaptureStdout();
        // The capture must be ended on the next line whatever the result is, since googletest
        // allows one capture of standard output at a time.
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
        // Block and descriptor are new for each case, so nothing left by an earlier load can
        // satisfy the checks.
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
        // Whole sample bytes without header or padding: 2000 for mono16 and 777 for mono8, whose
        // file holds one more byte as padding.
        const int pcm = c.channels * c.bytesPerSample * c.frames;
        int wrong = 0;
        // Mismatches are counted, so a bad load gives one failure per wave instead of one for each
        // byte.
        for (int i = 0; i < pcm; ++i) wrong += block[SoundDesc::HEADER_SIZE + i] != WavBytes::pattern(i) ? 1 : 0;
        EXPECT_EQ(wrong, 0) << c.name << ": sample bytes as the file has them";
        // The descriptor points into the block.
        EXPECT_EQ(desc.block, block.get()) << c.name;
        // Both pointers lead into memory owned by block, so the descriptor is usable only as long
        // as block lives.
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
        // False leaves the file out altogether. This separates "missing" from "empty", which have
        // the same bytes here.
        bool write;
        std::string bytes;
        const char* why; // a part of the reason printed, or empty for SDL's own
    };
    // The good file has 172 bytes: 44 of headers and 64 frames of 2 bytes. Cutting it at 30 leaves
    // 10 of the 16 bytes in the format chunk's body. The float, 24-bit and four-channel files are
    // well formed and are refused for their layout, and the silent one for having no frames.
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
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        EXPECT_EQ(printed.rfind(start, 0), 0u) << c.name << ": " << printed;
        // One character beyond the prefix is the newline, so a longer text means that there is a
        // reason.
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
    // The data chunk truthfully says 14 bytes. At 4 bytes a frame that makes 3 frames, or 12
    // bytes, and the last 2 bytes are dropped without refusing the file.
    putSound("ragged", WavBytes::riff(WavBytes::fmt(WavBytes::PCM, 2, 44100, 16), data));
    std::unique_ptr<unsigned char[]> block;
    SoundDesc desc;
    std::string printed;
    ASSERT_TRUE(load("ragged", block, desc, printed)) << printed;
    EXPECT_EQ(desc.frames, 3);
    EXPECT_EQ(desc.size, 12);
}

// SDL's allocations during a load: the largest request is noted.
class AllocationWatch {
public:
    AllocationWatch() {
        // The functions in force are stored before the watching ones are installed, because those
        // forward to them. Two watches must not overlap: the second would store watchMalloc as the
        // earlier function, and watchMalloc would then call itself without end.
        SDL_GetMemoryFunctions(&mallocBefore, &callocBefore, &reallocBefore, &freeBefore);
        largest = 0;
        SDL_SetMemoryFunctions(&watchMalloc, &watchCalloc, &watchRealloc, freeBefore);
    }
    ~AllocationWatch() { SDL_SetMemoryFunctions(mallocBefore, callocBefore, reallocBefore, freeBefore); }
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;

    // Static like the stored functions, since SDL's callbacks carry no user pointer through which
    // they could reach an object. The constructor sets it back to 0.
    static size_t largest;

private:
    static void* watchMalloc(size_t n) {
        note(n);
        return mallocBefore(n);
    }
    static void* watchCalloc(size_t count, size_t n) {
        note(count * n);
        return callocBefore(count, n);
    }
    static void* watchRealloc(void* p, size_t n) {
        note(n);
        return reallocBefore(p, n);
    }
    static void note(size_t n) { largest = n > largest ? n : largest; }

    static SDL_malloc_func mallocBefore;
    static SDL_calloc_func callocBefore;
    static SDL_realloc_func reallocBefore;
    static SDL_free_func freeBefore;
};
size_t AllocationWatch::largest = 0;
SDL_malloc_func AllocationWatch::mallocBefore = nullptr;
SDL_calloc_func AllocationWatch::callocBefore = nullptr;
SDL_realloc_func AllocationWatch::reallocBefore = nullptr;
SDL_free_func AllocationWatch::freeBefore = nullptr;

// A chunk header as the file has it: the id and a little-endian length.
std::string header(const std::string& id, uint32_t length) {
    std::string out = id;
    for (int i = 0; i < 4; ++i) out += static_cast<char>((length >> (8 * i)) & 0xff);
    return out;
}

TEST_F(WavLoadingTest, LengthsBeyondTheEndOfTheFileAskForNoMemory) {
    // 64 bytes of samples whatever the headers claim.
    std::string samples;
    for (uint32_t i = 0; i < 64; ++i) samples += static_cast<char>(WavBytes::pattern(i));
    const std::string pcm = WavBytes::fmt(WavBytes::PCM, 1, 44100, 16);
    struct Case {
        const char* name;
        std::string bytes;
        int frames; // 0: refused
    };
    // A RIFF length of 100 is the true one: 4 for "WAVE", 24 for the format chunk, 8 for the data
    // header and 64 for samples. Where 32 frames are expected, the 64 bytes really present count,
    // at 2 bytes a frame. In "huge-fmt", substr(8) drops the format chunk's own header so that the
    // false one takes its place. In "no-riff-huge-first" the first chunk claims to reach past the
    // format chunk, so no wave is found.
    const std::vector<Case> cases = {
        // What the fuzzer found: float samples behind a data chunk of 4 GB.
        {"float-huge-data", header("RIFF", 100) + "WAVE" + WavBytes::fmt(WavBytes::FLOAT, 1, 44100, 32) +
                                header("data", 0xffffffffu) + samples, 0},
        {"pcm-huge-data", header("RIFF", 100) + "WAVE" + pcm + header("data", 0xffffffffu) + samples, 32},
        {"huge-riff", header("RIFF", 0xfffffff0u) + "WAVE" + pcm + header("data", 64) + samples, 32},
        {"huge-fmt", header("RIFF", 100) + "WAVE" + header("fmt ", 0x7fffffffu) + pcm.substr(8) +
                         header("data", 64) + samples, 0},
        // The RIFF header missing: SDL walks the chunks from just after "WAVE".
        {"no-riff-huge-data", "WAVE" + pcm + header("data", 0xc6000000u) + samples, 32},
        // What the fuzzer found next: an odd chunk first, then fmt and a data
        // chunk of 3 GB, all behind a bare "WAVE".
        {"no-riff-odd-chunk", "WAVE" + header(",mt ", 16) + std::string(16, '\x01') + pcm +
                                  header("data", 0x83000000u) + samples, 32},
        {"no-riff-huge-first", "WAVE" + header("LIST", 0xfffffff0u) + pcm + header("data", 64) + samples, 0},
    };
    for (const Case& c : cases) {
        putSound(c.name, c.bytes);
        std::unique_ptr<unsigned char[]> block;
        SoundDesc desc;
        std::string printed;
        bool loaded = false;
        {
            // The inner scope gives SDL its own functions back before the results are checked.
            AllocationWatch watch;
            loaded = load(c.name, block, desc, printed);
            // These files hold under 200 bytes, so a request of 1 MiB or more could come only from
            // a claimed length.
            EXPECT_LT(AllocationWatch::largest, 1u << 20) << c.name;
        }
        EXPECT_EQ(loaded, c.frames > 0) << c.name << ": " << printed;
        if (c.frames > 0) {
            EXPECT_EQ(desc.frames, c.frames) << c.name;
        } else {
            EXPECT_EQ(printed.rfind(std::string("Failed to load ") + c.name + ": ", 0), 0u) << printed;
        }
    }
}

} // namespace
