/*
 * Checks the shared wire conversions one at a time, without going through a packet: item stacks,
 * angles and motion. Each test runs a table of inputs against exact results, chosen around
 * truncation, wrap-around, clamping and values that aren't numbers. The stack tests need a
 * registered item, which their fixture creates before each test and destroys after it. Two further
 * tests sweep a range of values through both directions and check what a round trip may lose: less
 * than one step for angles, nothing for motion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "StreamBytes.h"
#include "util/BitStream.h"
#include "network/PacketUtil.h"
#include "world/entity/Entity.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"

namespace {

// Registers one item at id 5 (an item made with n takes the id n + 256).
class PacketUtilItems : public ::testing::Test {
protected:
    void SetUp() override { item = std::make_unique<Item>(5 - 256); }
    void TearDown() override { item.reset(); }

    // Owns the registered item for the length of one test; the read test also compares its address
    // with the item pointer of the stack it gets back.
    std::unique_ptr<Item> item;
};

TEST_F(PacketUtilItems, ItemStacksAreWrittenAsIdCountAux) {
    struct Case {
        const char* name;
        ItemInstance stack;
        const char* expected;
    };
    // The count is cut to its low byte, 300 - 256 = 44 = 2C, and aux to its low 16 bits, so
    // 0x12345 leaves 23 45. Empty, invalid and unknown stacks each have their own five-byte form,
    // so every case stays the same length.
    const Case cases[] = {
        {"stack of 300 keeps the low count byte", ItemInstance(5, 300, -2), "00 05 2C FF FE"},
        {"full byte count", ItemInstance(5, 255, 0), "00 05 FF 00 00"},
        {"aux keeps its low 16 bits", ItemInstance(5, 1, 0x12345), "00 05 01 23 45"},
        {"empty stack", ItemInstance(), "00 00 00 00 00"},
        {"invalid stack", ItemInstance(false), "FF FF 00 00 00"},
        {"unknown id", ItemInstance(600, 3, 3), "FF FF FF FF FF"},
    };
    for (const auto& c : cases) {
        BitStream stream;
        PacketUtil::writeItemInstance(c.stack, &stream);
        EXPECT_EQ(hex(bytesOf(stream)), c.expected) << c.name;
    }
}

TEST_F(PacketUtilItems, ItemStacksAreReadBackOrComeBackInvalid) {
    struct Case {
        const char* name;
        Bytes wire;
        bool valid;
        int id;
        int count;
        int aux;
    };
    // Ids are checked against the registry: 02 58 is 600, beyond its end, 01 2C is 300, inside it
    // but without an item, and 80 00 is negative. All of these, like the message one byte short,
    // give the invalid stack with id -1, not a partly filled one. An id of 0 is valid yet has no
    // item.
    const Case cases[] = {
        {"known item", {0x00, 0x05, 0x2C, 0xFF, 0xFE}, true, 5, 44, -2},
        {"count is unsigned", {0x00, 0x05, 0xFF, 0x7F, 0xFF}, true, 5, 255, 32767},
        {"empty stack", {0x00, 0x00, 0x00, 0x00, 0x00}, true, 0, 0, 0},
        {"invalid stack", {0xFF, 0xFF, 0x00, 0x00, 0x00}, false, -1, 0, 0},
        {"id beyond the registry", {0x02, 0x58, 0x01, 0x00, 0x01}, false, -1, 0, 0},
        {"id without an item", {0x01, 0x2C, 0x01, 0x00, 0x01}, false, -1, 0, 0},
        {"negative id", {0x80, 0x00, 0x01, 0x00, 0x01}, false, -1, 0, 0},
        {"too short", {0x00, 0x05, 0x01, 0x00}, false, -1, 0, 0},
    };
    for (const auto& c : cases) {
        BitStream stream = streamOf(c.wire);
        const ItemInstance stack = PacketUtil::readItemInstance(&stream);
        EXPECT_EQ(stack.valid, c.valid) << c.name;
        EXPECT_EQ(stack.getId(), c.id) << c.name;
        EXPECT_EQ(stack.count, c.count) << c.name;
        EXPECT_EQ(stack.getAuxValue(), c.aux) << c.name;
        EXPECT_EQ(stack.item, c.id == 5 ? item.get() : nullptr) << c.name;
    }
}

TEST(PacketUtilAngles, DegreesBecomeOneSignedByte) {
    struct Case {
        float degrees;
        signed char expected;
    };
    // Degrees are scaled by 256 / 360, truncated toward zero and cut to the low byte: 359 gives
    // 255.3, then 255, which is -1 as a signed byte. Both 1.4 and -1.4 give 0, since one step is
    // 1.40625. For 2.0e9 the nearest float to the scaled value is 1422222208, whose low byte 80 is
    // -128. NaN and infinity give 0.
    const Case cases[] = {
        {0.0f, 0},      {180.0f, -128}, {359.0f, -1},   {360.0f, 0},       {-90.0f, -64},
        {1.4f, 0},      {-1.4f, 0},     {90.0f, 64},    {1.40625f, 1},     {-180.0f, -128},
        {540.0f, -128}, {720.5f, 0},    {1.0e6f, -57},  {-1.0e6f, 57},     {2.0e9f, -128},
        {std::numeric_limits<float>::quiet_NaN(), 0},   {std::numeric_limits<float>::infinity(), 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PacketUtil::Rot_degreesToChar(c.degrees), c.expected) << c.degrees;
    }
}

TEST(PacketUtilAngles, BytesBecomeDegrees) {
    struct Case {
        signed char angle;
        float expected;
    };
    // One step is 360 / 256 = 1.40625, which a float holds exactly, as it does these multiples, so
    // exact comparison works.
    const Case cases[] = {{-128, -180.0f}, {64, 90.0f}, {0, 0.0f}, {1, 1.40625f}, {127, 178.59375f}, {-1, -1.40625f}};
    for (const auto& c : cases) EXPECT_EQ(PacketUtil::Rot_charToDegrees(c.angle), c.expected) << int(c.angle);
}

// An angle sent and received comes back in [-180, 180) and lies within one
// step of the original, measured around the circle.
TEST(PacketUtilAngles, RoundTripLosesLessThanOneStep) {
    for (float degrees = -720.0f; degrees <= 720.0f; degrees += 0.37f) {
        const float back = PacketUtil::Rot_charToDegrees(PacketUtil::Rot_degreesToChar(degrees));
        EXPECT_GE(back, -180.0f);
        EXPECT_LT(back, 180.0f);
        // The result can be whole turns away from the input: 200 comes back as -160.3125, a
        // difference of 360.3125 that fmod reduces to 0.3125. fmod keeps the sign, so the next two
        // lines fold what is left into half a turn either way.
        float difference = std::fmod(degrees - back, 360.0f);
        if (difference >= 180.0f) difference -= 360.0f;
        if (difference < -180.0f) difference += 360.0f;
        EXPECT_LT(std::fabs(difference), 1.40625f + 1e-3f) << degrees;
    }
}

TEST(PacketUtilAngles, EntityRotationsTravelAsBytes) {
    Entity sender;
    sender.yaw = 90.0f;
    sender.pitch = -45.0f;
    signed char yaw = 0, pitch = 0;
    PacketUtil::Rot_entityToChar(&sender, yaw, pitch);
    EXPECT_EQ(yaw, 64);
    EXPECT_EQ(pitch, -32);

    Entity receiver;
    // Current and previous angles start equal but different from the expected ones, so the checks
    // below show that both are overwritten.
    receiver.yaw = receiver.prevYaw = 10.0f;
    receiver.pitch = receiver.prevPitch = 20.0f;
    PacketUtil::Rot_charToEntity(&receiver, -128, 1);
    EXPECT_EQ(receiver.yaw, -180.0f);
    EXPECT_EQ(receiver.prevYaw, -180.0f);
    EXPECT_EQ(receiver.pitch, 1.40625f);
    EXPECT_EQ(receiver.prevPitch, 1.40625f);
}

TEST(PacketUtilMotion, MotionIsTruncatedToEightThousandthsWithin3Point9) {
    struct Case {
        float motion;
        short expected;
    };
    // The factor is 8000 and the cut goes toward zero: -0.00019 gives -1.52, then -1, where
    // rounding down would give -2. Infinities are held at the limit like any large value, while
    // NaN becomes 0.
    const Case cases[] = {{5.0f, 31200},   {3.9f, 31200},  {-3.9f, -31200}, {-5.0f, -31200}, {0.1f, 800},
                          {0.25f, 2000},   {0.0001f, 0},   {-0.0001f, 0},   {0.5f, 4000},    {-0.00019f, -1},
                          {std::numeric_limits<float>::quiet_NaN(), 0},     {std::numeric_limits<float>::infinity(), 31200},
                          {-std::numeric_limits<float>::infinity(), -31200}};
    for (const auto& c : cases) EXPECT_EQ(PacketUtil::motionToShort(c.motion), c.expected) << c.motion;
}

// A value read off the wire and sent on again travels unchanged.
TEST(PacketUtilMotion, EveryWireValueSurvivesBeingReadAndSentAgain) {
    // Covers the whole clamped range, 3.9 * 8000 = 31200 either way. If a value divided into a
    // float came out slightly low, truncation would send one less, so each one is tried.
    for (int value = -31200; value <= 31200; ++value) {
        const short wire = static_cast<short>(value);
        ASSERT_EQ(PacketUtil::motionToShort(PacketUtil::motionFromShort(wire)), wire) << value;
    }
}

}  // namespace
