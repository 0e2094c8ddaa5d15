/*
 * Measures the built-in sounds with SampleLevels and compares the results with limits. The first
 * test feeds the measures synthetic sines whose answers are known, which gives the later limits
 * their meaning. The others decode blocks from the sound table, either all of them in turn or by
 * variant name through the helpers here, and judge loudness, low-frequency share and how much one
 * narrow band dominates.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/SampleLevels.h"
#include "client/sound/SoundSamples.h"

// How the built-in sounds come across to a listener: each loud enough for
// what it stands for, none spending its level where nobody hears it.
namespace {

// A rate of 0 marks a variant that was not found.
struct Measured {
    std::vector<float> samples;
    int rate = 0;
};

// ADD_FAILURE records the failure without leaving the test, so callers still get an empty result
// and must check its rate before measuring.
Measured measure(const std::string& variant) {
    for (int i = 0; i < SOUND_SAMPLE_BLOCK_COUNT; ++i) {
        if (variant == SOUND_SAMPLE_BLOCKS[i].variant) {
            Measured m;
            m.samples = SampleLevels::firstChannel(SOUND_SAMPLE_BLOCKS[i].block, m.rate);
            return m;
        }
    }
    ADD_FAILURE() << "no block " << variant;
    return {};
}

double loudness(const std::string& variant) {
    const Measured m = measure(variant);
    // -200 lies below anything the measure returns, since its floor of 1e-12 reads as -120 dB.
    return m.rate > 0 ? SampleLevels::loudness(m.samples, m.rate) : -200;
}

} // namespace

TEST(SoundLevelsTest, TheMeasuresReadKnownSignals) {
    const int rate = 44100;
    // One second of samples, so both sines complete whole cycles: 1000 and 10.
    std::vector<float> tone(rate), rumble(rate), mixed(rate);
    for (int i = 0; i < rate; ++i) {
        tone[i] = static_cast<float>(std::sin(2 * 3.14159265358979 * 1000 * i / rate));
        rumble[i] = static_cast<float>(std::sin(2 * 3.14159265358979 * 10 * i / rate));
        // Halving keeps the sum within -1 to 1 and leaves both sines equally strong, so each holds
        // half the energy, as the 0.5 checks below expect.
        mixed[i] = (tone[i] + rumble[i]) * 0.5f;
    }
    // A full-scale sine has a mean power of one half, and 10 * log10(0.5) is about -3.01 dB.
    EXPECT_NEAR(SampleLevels::loudness(tone, rate), -3.0, 0.3);
    EXPECT_LT(SampleLevels::loudness(rumble, rate), -40.0) << "10 Hz is hardly heard";
    EXPECT_LT(SampleLevels::shareBelow(tone, rate, 20), 0.001);
    EXPECT_GT(SampleLevels::shareBelow(rumble, rate, 20), 0.99);
    EXPECT_NEAR(SampleLevels::shareBelow(mixed, rate, 20), 0.5, 0.01);
    EXPECT_GT(SampleLevels::loudestThirdOctaveShare(tone, rate), 0.99);
    EXPECT_NEAR(SampleLevels::loudestThirdOctaveShare(mixed, rate), 0.5, 0.01);
}

TEST(SoundLevelsTest, NoSoundSpendsItsEnergyBelowHearing) {
    for (int i = 0; i < SOUND_SAMPLE_BLOCK_COUNT; ++i) {
        int rate = 0;
        const std::vector<float> x = SampleLevels::firstChannel(SOUND_SAMPLE_BLOCKS[i].block, rate);
        EXPECT_LT(SampleLevels::shareBelow(x, rate, 20), 0.01) << SOUND_SAMPLE_BLOCKS[i].variant;
        EXPECT_GT(SampleLevels::loudness(x, rate), -30.0) << SOUND_SAMPLE_BLOCKS[i].variant << " is barely heard";
    }
}

TEST(SoundLevelsTest, EachSoundIsAsLoudAsWhatItStandsFor) {
    struct Row {
        const char* name;
        const char* sound;
        const char* against;
        // A negative value allows the sound to be quieter: with -4, a sound at -13 dB passes
        // against one at -10 dB, and one at -15 dB fails.
        double atLeastDb; // sound - against
    };
    const Row rows[] = {
        {"a blast outdoes a button click", "explode", "click", 6},
        {"a blast is near a sheep's bleat", "explode", "sheep1", -4},
        {"a big fall is heard with its hurt cry", "fallbig1", "hurt", -3},
        {"the other big fall too", "fallbig2", "hurt", -3},
        {"a small fall a little under it", "fallsmall", "hurt", -4},
        {"a wooden step is not drowned by a cloth one", "wood1", "cloth1", 0},
    };
    for (const Row& r : rows) {
        // If the second name is missing, its -200 makes the difference large and the check below
        // passes, but measure has already failed the test.
        const double sound = loudness(r.sound), against = loudness(r.against);
        EXPECT_GE(sound - against, r.atLeastDb) << r.name << ": " << r.sound << " " << sound << " dB, " << r.against
                                                << " " << against << " dB";
    }
}

TEST(SoundLevelsTest, EachSoundKeepsItsCharacter) {
    struct Row {
        const char* name;
        const char* sound;
        double lowShareMin, lowShareMax; // of the energy below 200 Hz
        double toneShareMax;             // of the loudest third of an octave
    };
    const Row rows[] = {
        {"the blast booms", "explode", 0.4, 0.8, 0.5},
        {"a fall thuds", "fallbig1", 0.3, 0.9, 0.5},
        {"a small fall thuds", "fallsmall", 0.3, 0.95, 0.5},
        {"a wooden step knocks rather than hums", "wood1", 0.0, 0.5, 0.5},
        {"a deeper wooden step too", "wood2", 0.0, 0.6, 0.5},
        {"a cloth step stays muffled", "cloth1", 0.5, 1.0, 0.6},
        {"a closing chest keeps its thump", "chestclosed", 0.5, 1.0, 0.8},
    };
    for (const Row& r : rows) {
        const Measured m = measure(r.sound);
        // The missing block is already reported, and an empty one has no spectrum to take shares
        // from.
        if (m.rate == 0) continue;
        const double low = SampleLevels::shareBelow(m.samples, m.rate, 200);
        EXPECT_GE(low, r.lowShareMin) << r.name;
        EXPECT_LE(low, r.lowShareMax) << r.name;
        EXPECT_LE(SampleLevels::loudestThirdOctaveShare(m.samples, m.rate), r.toneShareMax) << r.name;
    }
}
