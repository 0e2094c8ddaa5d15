/*
 * Checks how raw pad readings become stick values, how a dead zone and a scale shape them, and how
 * the bits of a build intention answer four questions. The stick state is static and outlives a
 * test, so the fixture zeroes it before new readings are fed. Each test walks a table of rows and
 * puts the row's name or inputs into the failure message.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/input/BuildActionIntention.h"
#include "client/input/Controller.h"

namespace {

class ControllerTest : public ::testing::Test {
protected:
    // Also called by hand between table rows, so that a value left by one row cannot pass for the
    // result of the next.
    void SetUp() override {
        for (int i = 0; i < Controller::STICK_COUNT; ++i) {
            Controller::stickValuesX[i] = 0;
            Controller::stickValuesY[i] = 0;
            Controller::isTouchedValues[i] = 0;
        }
    }
};

TEST_F(ControllerTest, FeedChoosesTheStickByTheSideOfThePad) {
    struct Row {
        const char* name;
        int stick, touched;
        float x, y;
        int written;  // 0: nothing
        float expectX, expectY;
        bool touchedAfter;
    };
    // The sign of x picks the stick, whichever valid number was passed, and x is then measured
    // from 0.64 on that side. For x = 0.5 stick 2 gets (0.5 - 0.64) * 2.78 = -0.389; for x = 1.2
    // the result 1.557 is cut to 1.
    const std::vector<Row> rows = {
        {"right half writes stick 2", 1, 1, 0.5f, 0.2f, 2, (0.5f - 0.64f) * 2.78f, 0.2f, true},
        {"left half writes stick 1", 2, 5, -0.3f, -0.4f, 1, (-0.3f + 0.64f) * 2.78f, -0.4f, true},
        {"far right is clamped", 2, 0, 1.2f, 0.0f, 2, 1.0f, 0.0f, false},
        {"far left is clamped", 1, 1, -1.2f, 0.0f, 1, -1.0f, 0.0f, true},
        {"x zero is the right half, clamped", 1, 1, 0.0f, 0.1f, 2, -1.0f, 0.1f, true},
        {"stick 3 is ignored", 3, 1, 0.5f, 0.5f, 0, 0, 0, false},
        {"stick 0 is ignored", 0, 1, -0.5f, 0.5f, 0, 0, 0, false},
    };
    for (const Row& r : rows) {
        SetUp();
        Controller::feed(r.stick, r.touched, r.x, r.y);
        // Both sticks are read, so a write to the wrong one fails as surely as a missing write.
        for (int s = 1; s <= 2; ++s) {
            const bool isWritten = s == r.written;
            EXPECT_FLOAT_EQ(Controller::getX(s), isWritten ? r.expectX : 0.0f) << r.name << " stick " << s;
            EXPECT_FLOAT_EQ(Controller::getY(s), isWritten ? r.expectY : 0.0f) << r.name << " stick " << s;
            EXPECT_EQ(Controller::isTouched(s), isWritten && r.touchedAfter) << r.name << " stick " << s;
        }
    }
    EXPECT_EQ(Controller::getX(3), 0.0f);
    EXPECT_FALSE(Controller::isValidStick(0));
}

TEST_F(ControllerTest, LinearTransformHasADeadZoneOnEachSide) {
    struct Row {
        float value, deadZone, scale;
        bool clamp;
        float expected;
    };
    // The dead zone is taken off before scaling: 0.5 gives (0.5 - 0.2) * 2 = 0.6, and a value
    // right on the edge gives 0.
    const std::vector<Row> rows = {
        {0.1f, 0.2f, 2, true, 0.0f},      {-0.1f, 0.2f, 2, true, 0.0f},  {0.2f, 0.2f, 2, true, 0.0f},
        {-0.7f, 0.2f, 2, true, -1.0f},    {-0.7f, 0.2f, 2, false, -1.0f}, {0.5f, 0.2f, 2, true, 0.6f},
        {0.9f, 0.2f, 2, true, 1.0f},      {0.9f, 0.2f, 2, false, 1.4f},  {-0.9f, 0.2f, 2, false, -1.4f},
        {0.0f, 0.0f, 3, true, 0.0f},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(Controller::linearTransform(r.value, r.deadZone, r.scale, r.clamp), r.expected, 1e-5f)
            << r.value << " dz " << r.deadZone << " clamp " << r.clamp;
    }
    // A positive x lands on stick 2 although stick 1 is named; its y then gives (0.5 - 0.1) * 2 =
    // 0.8.
    Controller::feed(1, 1, 0.9f, 0.5f);
    EXPECT_NEAR(Controller::getTransformedY(2, 0.1f, 2, false), 0.8f, 1e-5f);
    EXPECT_EQ(Controller::getTransformedX(7, 0.1f, 2, false), 0.0f);
}

TEST(BuildActionIntentionTest, FlagsReadAsSpecified) {
    struct Row {
        int flags;
        bool build, remove, attack, interact;
    };
    // Bit 1 means build, 2 or 4 remove, 8 attack and 16 interact, so 20 = 16 + 4 reads as remove
    // and interact.
    const std::vector<Row> rows = {
        {BuildActionIntention::DESKTOP_DESTROY, false, true, true, false},
        {BuildActionIntention::DESKTOP_USE, true, false, false, true},
        {9, true, false, true, false},
        {18, false, true, false, true},
        {20, false, true, false, true},
        {0, false, false, false, false},
    };
    for (const Row& r : rows) {
        const BuildActionIntention b(r.flags);
        EXPECT_EQ(b.isBuild(), r.build) << r.flags;
        EXPECT_EQ(b.isRemove(), r.remove) << r.flags;
        EXPECT_EQ(b.isAttack(), r.attack) << r.flags;
        EXPECT_EQ(b.isInteract(), r.interact) << r.flags;
    }
    EXPECT_EQ(BuildActionIntention::DESKTOP_DESTROY, 10);
    EXPECT_EQ(BuildActionIntention::DESKTOP_USE, 17);
}

}  // namespace
