/*
 * Checks how a sound name turns into a block, gain and pitch, without an audio device. The fixture
 * registers synthetic blocks with an engine whose playAt only records, so play and playUI run
 * their real lookup and volume steps and the tests read the outcome from the recorded list. The
 * last tests go below the engine and build descriptors straight from header bytes. Descriptors
 * point into the caller's blocks, so those blocks have to stay alive while the descriptors are in
 * use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "client/Options.h"
#include "client/sound/SoundDesc.h"
#include "client/sound/SoundEngine.h"
#include "client/sound/SoundRepository.h"
#include "client/support/SyntheticSamples.h"
#include "world/entity/Mob.h"

namespace {

// The engine with its output recorded instead of played; no audio device.
class RecordingEngine : public SoundEngine {
public:
    RecordingEngine() : SoundEngine(20.0f, "no audio device here") {}
    // Both play and playUI end here, so the volume received is the final gain, after distance,
    // sound option and cap.
    void playAt(const SoundDesc& desc, float x, float y, float z, float volume, float pitch) override {
        played.push_back({desc.name, desc.block, x, y, z, volume, pitch});
    }
    struct Played {
        std::string name;
        const unsigned char* block;
        float x, y, z, volume, pitch;
    };
    std::vector<Played> played;
};

// The order matters: cow1 must stay entry 48, counting from zero, because the cow check finds
// blocks by position. Adding or removing an entry also changes the expected count of 106.
const char* const ALL_VARIANTS[] = {
    "cloth1", "cloth2", "cloth3", "cloth4", "grass1", "grass2", "grass3", "grass4", "gravel1", "gravel2", "gravel3",
    "gravel4", "sand1", "sand2", "sand3", "sand4", "stone1", "stone2", "stone3", "stone4", "wood1", "wood2", "wood3",
    "wood4", "splash", "explode", "click", "break", "burp", "fire", "ignite", "door_open", "door_close",
    "chestclosed", "chestopen", "pop", "pop2", "hurt", "glass1", "glass2", "glass3", "sheep1", "sheep2", "sheep3",
    "pig1", "pig2", "pig3", "pigdeath", "cow1", "cow2", "cow3", "cow4", "cowhurt1", "cowhurt2", "cowhurt3",
    "chicken2", "chicken3", "chickenhurt1", "chickenhurt2", "zombie1", "zombie2", "zombie3", "zombiedeath",
    "zombiehurt1", "zombiehurt2", "skeleton1", "skeleton2", "skeleton3", "skeletondeath", "skeletonhurt1",
    "skeletonhurt2", "skeletonhurt3", "skeletonhurt4", "spider1", "spider2", "spider3", "spider4", "spiderdeath",
    "zpig1", "zpig2", "zpig3", "zpig4", "zpigangry1", "zpigangry2", "zpigangry3", "zpigangry4", "zpigdeath",
    "zpighurt1", "zpighurt2", "fallbig1", "fallbig2", "fallsmall", "bow", "bowhit1", "bowhit2", "bowhit3",
    "bowhit4", "creeper1", "creeper2", "creeper3", "creeper4", "creeperdeath", "eat1", "eat2", "eat3", "fuse"};

class SoundEngineTest : public ::testing::Test {
protected:
    // The stderr capture swallows the message about the device that cannot be opened. Samples are
    // all added before init, which takes the block array together with its count.
    void SetUp() override {
        testing::internal::CaptureStderr();
        engine = std::make_unique<RecordingEngine>();
        testing::internal::GetCapturedStderr();
        for (const char* v : ALL_VARIANTS) samples.add(v, 1, 100);
        engine->init(nullptr, &options, samples.blocks(), samples.count());
    }

    // Members are destroyed in reverse order, so the engine goes before the options and blocks
    // whose addresses init gave it.
    Options options;
    SyntheticSamples samples;
    std::unique_ptr<RecordingEngine> engine;
};

// Of 106 blocks, 105 become variants under 47 names. A block alone creates no name: skeletondeath
// is supplied, yet mob.skeletondeath is not registered.
TEST_F(SoundEngineTest, RegistersTheTableFromMatchingBlocks) {
    EXPECT_EQ(samples.count(), 106);
    const SoundRepository& repo = engine->getRepository();
    EXPECT_EQ(repo.getAll().size(), 47u);
    EXPECT_EQ(repo.getVariantCount(), 105);
    struct Row {
        const char* name;
        size_t variants;
    };
    for (const Row& r : std::vector<Row>{{"step.grass", 4}, {"mob.chicken", 2}, {"random.click", 1},
                                         {"mob.skeletonhurt", 4}, {"random.glass", 3}, {"mob.zombiepig.zpighurt", 2}}) {
        ASSERT_EQ(repo.getAll().count(r.name), 1u) << r.name;
        EXPECT_EQ(repo.getAll().at(r.name).size(), r.variants) << r.name;
    }
    EXPECT_EQ(repo.getAll().count("mob.skeletondeath"), 0u);
    // Variants keep the order of the table.
    const auto& cow = repo.getAll().at("mob.cow");
    // Comparing addresses checks the order and also that the bytes were not copied: cow[0] must be
    // block 48, cow[1] block 49.
    for (size_t i = 0; i < cow.size(); ++i) {
        EXPECT_EQ(cow[i].block, samples.blocks()[48 + i].block) << i;
        EXPECT_EQ(cow[i].name, "mob.cow");
    }
}

// Without a block array init falls back on the built-in samples, so this catches a table row whose
// real data is absent or broken.
TEST_F(SoundEngineTest, BuiltInSamplesRegisterEveryName) {
    RecordingEngine builtIn;
    builtIn.init(nullptr, &options);
    const SoundRepository& repo = builtIn.getRepository();
    EXPECT_EQ(SOUND_SAMPLE_BLOCK_COUNT, 106);
    EXPECT_EQ(repo.getAll().size(), 47u);
    EXPECT_EQ(repo.getVariantCount(), 105);
    for (int i = 0; i < SoundEngine::REGISTRATION_COUNT; ++i) {
        const SoundEngine::Registration& row = SoundEngine::REGISTRATIONS[i];
        // A row with fewer than four variants ends at a null. The bound is tested first, so a full
        // row is not read past its fourth slot.
        size_t variants = 0;
        while (variants < 4 && row.variants[variants] != nullptr) ++variants;
        ASSERT_EQ(repo.getAll().count(row.name), 1u) << row.name;
        EXPECT_EQ(repo.getAll().at(row.name).size(), variants) << row.name;
        for (const SoundDesc& d : repo.getAll().at(row.name)) {
            EXPECT_TRUE(d.isValid()) << row.name;
            EXPECT_GT(d.frames, 0) << row.name;
        }
    }
    builtIn.playUI("random.click", 1.0f, 1.0f);
    ASSERT_EQ(builtIn.played.size(), 1u);
    EXPECT_EQ(builtIn.played[0].name, "random.click");
}

// Five blocks go in and two variants come out, grass1 and fuse. A bad block costs only its own
// variant, and table names with no block are skipped.
TEST_F(SoundEngineTest, MissingAndBrokenBlocksAreLeftOut) {
    SyntheticSamples few;
    few.add("grass1");
    few.addRaw("grass2", {1, 0, 0});  // shorter than a header
    auto longer = SyntheticSamples::makeBlock(1, 2, 44100, 10);
    longer.pop_back();  // claims more frames than it has
    few.addRaw("grass3", longer);
    few.addRaw("grass4", SyntheticSamples::makeBlock(1, 3, 44100, 10));  // unknown sample size
    few.add("fuse");
    RecordingEngine other;
    other.init(nullptr, &options, few.blocks(), few.count());
    EXPECT_EQ(other.getRepository().getVariantCount(), 2);
    EXPECT_EQ(other.getRepository().getAll().at("step.grass").size(), 1u);
}

// Gain is volume times a distance factor, capped at 1. The factor is 1 up to two tiles, then drops
// by 1/20 a tile: at ten tiles 1 - 8/20 = 0.6. Volume 1.5 gives 0.9 there, so the cap comes after
// the multiplication; capping first would give 0.6.
TEST_F(SoundEngineTest, DistanceGain) {
    struct Row {
        const char* name;
        float distance;
        float volume;
        bool plays;
        float gain;
    };
    const std::vector<Row> rows = {
        {"at the listener", 0.0f, 1.0f, true, 1.0f},
        {"one tile", 1.0f, 1.0f, true, 1.0f},
        {"two tiles is full volume", 2.0f, 1.0f, true, 1.0f},
        {"ten tiles", 10.0f, 1.0f, true, 0.6f},
        {"twenty-one tiles", 21.0f, 1.0f, true, 0.05f},
        {"twenty-two tiles is silent", 22.0f, 1.0f, false, 0.0f},
        {"far away", 200.0f, 1.0f, false, 0.0f},
        {"loud sound capped", 0.0f, 3.0f, true, 1.0f},
        {"loud sound at ten tiles", 10.0f, 1.5f, true, 0.9f},
        {"quiet sound", 2.0f, 0.25f, true, 0.25f},
        {"zero volume", 0.0f, 0.0f, false, 0.0f},
    };
    for (const Row& r : rows) {
        engine->played.clear();
        // No update has run, so the listener is still at the origin and z alone is the distance.
        engine->play("random.pop", 0.0f, 0.0f, r.distance, r.volume, 1.3f);
        ASSERT_EQ(engine->played.size(), r.plays ? 1u : 0u) << r.name;
        if (!r.plays) continue;
        EXPECT_NEAR(engine->played[0].volume, r.gain, 1e-5f) << r.name;
        EXPECT_EQ(engine->played[0].pitch, 1.3f) << r.name;
        EXPECT_EQ(engine->played[0].z, r.distance) << r.name;
    }
}

// The raw factor is not clipped at zero but at -1: 42 tiles give 1 - 40/20 = -1, and 1000 tiles
// give the same. A caller has to treat a negative factor as silence.
TEST_F(SoundEngineTest, VolumeMultiplier) {
    struct Row {
        float distance, mult;
    };
    for (const Row& r : std::vector<Row>{{0, 1.0f}, {2, 1.0f}, {12, 0.5f}, {22, 0.0f}, {42, -1.0f}, {1000, -1.0f}}) {
        EXPECT_NEAR(engine->_getVolumeMult(r.distance, 0, 0), r.mult, 1e-5f) << r.distance;
    }
}

// The option is read at each call, so a change after init takes effect. It is applied before the
// cap: 3.0 * 0.5 = 1.5 is cut to 1.0, where capping first would give 0.5.
TEST_F(SoundEngineTest, SoundOptionScalesAndSilences) {
    options.soundVolume = 0.5f;
    engine->playUI("random.click", 3.0f, 1.0f);
    engine->playUI("random.click", 1.0f, 1.0f);
    engine->play("random.click", 0, 0, 0, 1.0f, 1.0f);
    ASSERT_EQ(engine->played.size(), 3u);
    EXPECT_FLOAT_EQ(engine->played[0].volume, 1.0f);
    EXPECT_FLOAT_EQ(engine->played[1].volume, 0.5f);
    EXPECT_FLOAT_EQ(engine->played[2].volume, 0.5f);
    EXPECT_EQ(engine->played[0].x, 0.0f);

    options.soundVolume = 0.0f;
    engine->played.clear();
    engine->play("random.click", 0, 0, 0, 1.0f, 1.0f);
    engine->playUI("random.click", 1.0f, 1.0f);
    EXPECT_TRUE(engine->played.empty());
    Mob mob;
    mob.x = 30.0f;
    // At option zero update leaves the listener alone as well; otherwise a partial tick of 1 would
    // move it to x = 30.
    engine->update(&mob, 1.0f);
    EXPECT_EQ(engine->getListenerX(), 0.0f);
}

TEST_F(SoundEngineTest, UnknownNamesPlayNothing) {
    engine->play("random.fizz", 0, 0, 0, 1, 1);
    engine->playUI("mob.skeletondeath", 1, 1);
    engine->playUI("", 1, 1);
    EXPECT_TRUE(engine->played.empty());
    SoundDesc out;
    EXPECT_FALSE(engine->getRepository().get("random.fizz", out));
    EXPECT_EQ(out.block, nullptr);
}

// If the four variants are equally likely, 400 picks miss one with a chance of about 4 * 0.75^400,
// which is negligible. With 20 picks it would be over one percent.
TEST_F(SoundEngineTest, EveryVariantOccurs) {
    std::set<const unsigned char*> seen;
    for (int i = 0; i < 400; ++i) engine->playUI("step.grass", 1, 1);
    for (const auto& p : engine->played) seen.insert(p.block);
    EXPECT_EQ(seen.size(), 4u);
}

// The listener is interpolated between the previous and current tick: x = 10 + 0.25 * (12 - 10) =
// 10.5, yaw = 80 + 0.25 * 20 = 85.
TEST_F(SoundEngineTest, ListenerFollowsTheMob) {
    Mob mob;
    mob.prevX = 10; mob.prevY = 60; mob.prevZ = -4; mob.prevYaw = 80;
    mob.x = 12; mob.y = 61; mob.z = -8; mob.yaw = 100;
    engine->update(&mob, 0.25f);
    EXPECT_FLOAT_EQ(engine->getListenerX(), 10.5f);
    EXPECT_FLOAT_EQ(engine->getListenerY(), 60.25f);
    EXPECT_FLOAT_EQ(engine->getListenerZ(), -5.0f);
    EXPECT_FLOAT_EQ(engine->getListenerYaw(), 85.0f);
    // A null mob keeps the last position, which the distance check below relies on: z 5 is ten
    // tiles from -5.
    engine->update(nullptr, 1.0f);
    EXPECT_FLOAT_EQ(engine->getListenerX(), 10.5f);

    // Distances count from the listener.
    engine->play("random.pop", 10.5f, 60.25f, 5.0f, 1, 1);  // ten tiles away
    ASSERT_EQ(engine->played.size(), 1u);
    EXPECT_NEAR(engine->played[0].volume, 0.6f, 1e-5f);
}

// Size is channels * bytes * frames, so seven stereo frames of two-byte samples take 28 bytes. A
// rejected block leaves the numbers at zero and samples null, while a block with zero frames is
// valid.
TEST(SoundDescTest, HeaderAndChecks) {
    struct Row {
        const char* name;
        std::vector<unsigned char> block;
        bool valid;
        int channels, bytes, rate, frames, size;
    };
    auto truncated = SyntheticSamples::makeBlock(2, 2, 44100, 4);
    truncated.pop_back();
    auto negative = SyntheticSamples::makeBlock(1, 2, 44100, 0);
    // The frame count is the four bytes at offset 12; with all bits set it reads as -1.
    negative[12] = negative[13] = negative[14] = negative[15] = 0xff;
    const std::vector<Row> rows = {
        {"mono", SyntheticSamples::makeBlock(1, 2, 44100, 10), true, 1, 2, 44100, 10, 20},
        {"stereo", SyntheticSamples::makeBlock(2, 2, 44100, 7), true, 2, 2, 44100, 7, 28},
        {"slow mono", SyntheticSamples::makeBlock(1, 2, 11025, 3), true, 1, 2, 11025, 3, 6},
        {"eight bit", SyntheticSamples::makeBlock(1, 1, 8000, 5), true, 1, 1, 8000, 5, 5},
        {"empty", SyntheticSamples::makeBlock(1, 2, 44100, 0), true, 1, 2, 44100, 0, 0},
        {"truncated", truncated, false, 0, 0, 0, 0, 0},
        {"negative frames", negative, false, 0, 0, 0, 0, 0},
        {"three channels", SyntheticSamples::makeBlock(3, 2, 44100, 1), false, 0, 0, 0, 0, 0},
        {"zero rate", SyntheticSamples::makeBlock(1, 2, 0, 1), false, 0, 0, 0, 0, 0},
        {"short header", {1, 0, 0, 0, 2}, false, 0, 0, 0, 0, 0},
    };
    for (const Row& r : rows) {
        const SoundDesc d(r.block.data(), r.block.size());
        EXPECT_EQ(d.isValid(), r.valid) << r.name;
        EXPECT_EQ(d.channels, r.channels) << r.name;
        EXPECT_EQ(d.bytesPerSample, r.bytes) << r.name;
        EXPECT_EQ(d.rate, r.rate) << r.name;
        EXPECT_EQ(d.frames, r.frames) << r.name;
        EXPECT_EQ(d.size, r.size) << r.name;
        EXPECT_EQ(d.samples, r.valid ? r.block.data() + 16 : nullptr) << r.name;
        EXPECT_TRUE(d.name.empty());
    }
    EXPECT_FALSE(SoundDesc().isValid());
}

TEST(SoundDescTest, PcmSizesBeyondAnIntGiveNoSound) {
    // Only the header is read, so a caller's claimed block size can exceed
    // the bytes behind the pointer; the frames multiply past an int.
    struct Row {
        const char* name;
        int channels, bytes, frames;
        std::size_t claimedSize;
        bool valid;
        int size;
    };
    // This needs a 64-bit size_t. It exceeds the four gigabytes of the first row, so that row
    // fails for not fitting an int, not for a short block.
    const std::size_t huge = std::size_t{5} << 30;
    // 2 * 2 * 0x40000000 is 2^32, which is 0 in 32 bits, and 2 * 2 * 0x20000000 is 2^31, one past
    // the largest int. The last row is one byte short of the data plus its 16-byte header.
    const std::vector<Row> rows = {
        {"four gigabytes wrap to zero in an int", 2, 2, 0x40000000, huge, false, 0},
        {"two gigabytes wrap negative in an int", 2, 2, 0x20000000, huge, false, 0},
        {"largest size an int holds", 1, 1, 0x7fffffff, huge, true, 0x7fffffff},
        {"just under two gigabytes in stereo", 2, 2, 0x1fffffff, huge, true, 0x7ffffffc},
        {"fits an int but not the block", 2, 2, 0x1fffffff, std::size_t{0x7ffffffc} + 15, false, 0},
    };
    for (const Row& r : rows) {
        const auto header = SyntheticSamples::makeBlock(r.channels, r.bytes, 44100, 0);
        std::vector<unsigned char> block(header.begin(), header.begin() + SoundDesc::HEADER_SIZE);
        const unsigned f = static_cast<unsigned>(r.frames);
        for (int i = 0; i < 4; ++i) block[12 + i] = static_cast<unsigned char>(f >> (8 * i));
        const SoundDesc d(block.data(), r.claimedSize);
        EXPECT_EQ(d.isValid(), r.valid) << r.name;
        EXPECT_EQ(d.size, r.size) << r.name;
    }
}

// add also writes the name into the caller's descriptor. One without a block is dropped untouched
// and creates no entry, so c.d does not appear as a name with zero variants.
TEST(SoundRepositoryTest, AddNamesTheDescriptorAndIgnoresEmptyOnes) {
    SoundRepository repo;
    const auto block = SyntheticSamples::makeBlock(1, 2, 44100, 1);
    SoundDesc desc(block.data(), block.size());
    repo.add("a.b", desc);
    EXPECT_EQ(desc.name, "a.b");
    SoundDesc none;
    repo.add("a.b", none);
    repo.add("c.d", none);
    EXPECT_EQ(none.name, "");
    EXPECT_EQ(repo.getVariantCount(), 1);
    EXPECT_EQ(repo.getAll().count("c.d"), 0u);
    SoundDesc out;
    ASSERT_TRUE(repo.get("a.b", out));
    EXPECT_EQ(out.block, block.data());
    EXPECT_EQ(out.name, "a.b");
}

}  // namespace
