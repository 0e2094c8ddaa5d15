/*
 * Checks what reaches OpenAL by querying its sources, buffers and listener after each call on the
 * sound system. The fixture opens a device and supplies blocks long enough to be still playing
 * when they are inspected. The tests cover source reuse, the source and listener settings, and the
 * choice of format. The final test runs a whole engine with no device and expects each call to do
 * nothing quietly.
 */
#include <gtest/gtest.h>

#include <AL/al.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "client/Options.h"
#include "client/sound/SoundDesc.h"
#include "client/sound/SoundEngine.h"
#include "client/sound/SoundSystemAL.h"
#include "client/support/SyntheticSamples.h"

namespace {

// The tests run against OpenAL's silent output driver, which plays in real
// time without a sound card.
class SoundSystemALTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so without the variable no
        // real device is opened.
        ASSERT_NE(std::getenv("ALSOFT_DRIVERS"), nullptr) << "run with ALSOFT_DRIVERS=null";
        testing::internal::CaptureStdout();
        system = std::make_unique<SoundSystemAL>();
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_TRUE(system->hasDevice());
        // rfind with position 0 can only match at the start, so this means the output begins with
        // the text.
        EXPECT_EQ(out.rfind("Device: ", 0), 0u) << out;
        // Opening a working device is no error.
        EXPECT_EQ(out.find("OpenAL error"), std::string::npos) << out;
    }

    // A long sample, so that it is still playing when the test looks.
    SoundDesc sample(int frames, int channels = 1) {
        // Growing the outer vector moves the inner ones but not their heap bytes, so descriptors
        // returned earlier stay valid.
        blocks.push_back(SyntheticSamples::makeBlock(channels, 2, 44100, frames));
        return SoundDesc(blocks.back().data(), blocks.back().size());
    }

    // Gives the attached buffer's size in bytes, or 0 when the source has none. Tests use distinct
    // lengths to tell which sound a source holds.
    static ALint bufferSizeOf(ALuint source) {
        ALint buffer = 0, size = -1;
        alGetSourcei(source, AL_BUFFER, &buffer);
        if (buffer == 0) return 0;
        alGetBufferi(static_cast<ALuint>(buffer), AL_SIZE, &size);
        return size;
    }

    std::vector<std::vector<unsigned char>> blocks;
    std::unique_ptr<SoundSystemAL> system;
};

// Each sound is one frame longer than the last, so source i must hold 2 * (176400 + i) bytes. The
// fifth finds no free source and is dropped instead of replacing a playing one.
TEST_F(SoundSystemALTest, FourSourcesAtMostAndAFreedSourceIsReused) {
    const int seconds = 4 * 44100;
    for (int i = 0; i < 5; ++i) system->playAt(sample(seconds + i), 0, 0, 0, 0.5f, 1.0f);
    system->removeStoppedSounds();
    EXPECT_EQ(system->getPlayingCount(), 4);
    for (int i = 0; i < SoundSystemAL::MAX_SOURCES; ++i) {
        EXPECT_EQ(bufferSizeOf(system->getSource(i)), 2 * (seconds + i)) << "source " << i;
    }

    alSourceStop(system->getSource(1));
    // removeStoppedSounds is not called first, so playAt has to find the stopped source by itself.
    system->playAt(sample(seconds + 9), 0, 0, 0, 0.5f, 1.0f);
    EXPECT_EQ(bufferSizeOf(system->getSource(1)), 2 * (seconds + 9));
    system->removeStoppedSounds();
    EXPECT_EQ(system->getPlayingCount(), 4);
}

// The position and the pitch of 2.0 are deliberately far from the expected values: the source
// stays at the origin with pitch 1, and only the gain is passed on.
TEST_F(SoundSystemALTest, EverySoundPlaysAtTheListenerAtItsGain) {
    system->playAt(sample(44100), 100.0f, 64.0f, 100.0f, 0.3f, 2.0f);
    const ALuint source = system->getSource(0);
    ALfloat pitch = 0, gain = 0, x = -1, y = -1, z = -1;
    alGetSourcef(source, AL_PITCH, &pitch);
    alGetSourcef(source, AL_GAIN, &gain);
    alGetSource3f(source, AL_POSITION, &x, &y, &z);
    EXPECT_FLOAT_EQ(pitch, 1.0f);
    EXPECT_FLOAT_EQ(gain, 0.3f);
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_EQ(z, 0.0f);
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    EXPECT_EQ(state, AL_PLAYING);
}

TEST_F(SoundSystemALTest, StereoBlocksUploadAsStereo) {
    system->playAt(sample(44100, 2), 0, 0, 0, 1.0f, 1.0f);
    ALint buffer = 0, channels = 0, bits = 0;
    alGetSourcei(system->getSource(0), AL_BUFFER, &buffer);
    alGetBufferi(static_cast<ALuint>(buffer), AL_CHANNELS, &channels);
    alGetBufferi(static_cast<ALuint>(buffer), AL_BITS, &bits);
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(bits, 16);
}

TEST_F(SoundSystemALTest, UnplayableDescriptorsPlayNothing) {
    auto eightBit = SyntheticSamples::makeBlock(1, 3, 44100, 10);
    // Without a size the constructor does not reject the layout, so playAt itself must refuse it;
    // getFormat has no format for three bytes.
    SoundDesc odd(eightBit.data());  // unchecked: three bytes per sample
    system->playAt(odd, 0, 0, 0, 1.0f, 1.0f);
    system->playAt(SoundDesc(), 0, 0, 0, 1.0f, 1.0f);
    system->removeStoppedSounds();
    EXPECT_EQ(system->getPlayingCount(), 0);
}

// The first three values are the facing direction, (-sin, 0, cos) of the angle, and the last three
// the up vector. The tolerance is for sines and cosines that miss zero slightly in floating point.
TEST_F(SoundSystemALTest, ListenerAngle) {
    struct Row {
        float degrees;
        float atX, atZ;
    };
    for (const Row& r : std::vector<Row>{{90.0f, -1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}, {180.0f, 0.0f, -1.0f}, {-90.0f, 1.0f, 0.0f}}) {
        system->setListenerAngle(r.degrees);
        ALfloat o[6] = {};
        alGetListenerfv(AL_ORIENTATION, o);
        EXPECT_NEAR(o[0], r.atX, 1e-6f) << r.degrees;
        EXPECT_EQ(o[1], 0.0f);
        EXPECT_NEAR(o[2], r.atZ, 1e-6f) << r.degrees;
        EXPECT_EQ(o[4], 1.0f);
    }
}

TEST(SoundSystemALFormatTest, FormatsBySampleLayout) {
    struct Row {
        int channels, bytes;
        ALenum format;
    };
    for (const Row& r : std::vector<Row>{{1, 2, AL_FORMAT_MONO16}, {2, 2, AL_FORMAT_STEREO16}, {1, 1, AL_FORMAT_MONO8},
                                         {2, 1, AL_FORMAT_STEREO8}, {1, 3, 0}, {2, 4, 0}}) {
        EXPECT_EQ(SoundSystemAL::getFormat(r.channels, r.bytes), r.format) << r.channels << "x" << r.bytes;
    }
}

TEST(SoundSystemALNoDeviceTest, WithoutADeviceEverythingIsSilent) {
    testing::internal::CaptureStderr();
    SoundEngine engine(20.0f, "there is no such audio device");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "unable to open default device\n");
    EXPECT_FALSE(engine.hasDevice());

    Options options;
    SyntheticSamples samples;
    // With a registered sample the calls get past the name lookup and reach the playing step
    // without a device.
    samples.add("click", 2);
    engine.init(nullptr, &options, samples.blocks(), samples.count());
    engine.playUI("random.click", 1.0f, 1.0f);
    engine.play("random.click", 1, 2, 3, 1.0f, 1.0f);
    engine.setListenerAngle(45.0f);
    engine.removeStoppedSounds();
    EXPECT_EQ(engine.getPlayingCount(), 0);
    // The qualified name runs the base class version even if the engine overrides it. The second
    // call checks that destroying twice is harmless.
    engine.SoundSystemAL::destroy();
    engine.SoundSystemAL::destroy();
}

}  // namespace
