/*
 * Checks how Multitouch routes feeds to its pointers, records press and release flags, and turns
 * them into lists of active pointers. Feeding sets the state at once, but the lists are rebuilt by
 * commit, so a test commits before it reads them. Everything is static, hence the full clean-up
 * around each test.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/input/Multitouch.h"

namespace {

class MultitouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Multitouch::reset();
        Multitouch::resetThisUpdate();
        // Fresh devices are needed because MouseDevice::reset keeps held buttons. The commit comes
        // last so that the lists are rebuilt from the cleared state.
        for (MouseDevice& p : Multitouch::_pointers) p = MouseDevice();
        Multitouch::commit();
    }
    void TearDown() override { SetUp(); }

    static std::vector<int> active() {
        // The braces pick vector's constructor from a pair of iterators, since pointers do not
        // convert to int. Only the first _activePointerCount entries of the array are copied.
        return {Multitouch::_activePointerList, Multitouch::_activePointerList + Multitouch::_activePointerCount};
    }
    static std::vector<int> thisUpdate() {
        return {Multitouch::_activePointerThisUpdateList,
                Multitouch::_activePointerThisUpdateList + Multitouch::_activePointerThisUpdateCount};
    }
};

TEST_F(MultitouchTest, PointerIdsAreClampedIntoRange) {
    struct Row {
        int id;
        int lands;
    };
    // Twelve pointers, 0 to 11: 12 and 40 land on 11, and -1 and -100 land on 0.
    for (const Row& r : std::vector<Row>{{0, 0}, {5, 5}, {11, 11}, {12, 11}, {40, 11}, {-1, 0}, {-100, 0}}) {
        // Several rows land on the same pointer, so without a clean start the flags of an earlier
        // row would satisfy a later one.
        SetUp();
        Multitouch::feed(1, 1, 7, 8, r.id);
        ASSERT_EQ(Multitouch::_inputs.size(), 1u) << r.id;
        EXPECT_EQ(Multitouch::_inputs[0].pointerId, r.lands) << r.id;
        EXPECT_TRUE(Multitouch::_pointers[r.lands].isButtonDown(1)) << r.id;
        EXPECT_TRUE(Multitouch::_wasPressed[r.lands]) << r.id;
        EXPECT_EQ(Multitouch::_pointers[r.lands].getX(), 7) << r.id;
    }
}

TEST_F(MultitouchTest, CommitListsDownAndJustReleasedPointers) {
    Multitouch::feed(1, 1, 0, 0, 3);
    Multitouch::feed(1, 0, 0, 0, 3);  // press and release in one frame
    Multitouch::feed(1, 1, 0, 0, 7);
    Multitouch::feed(1, 1, 0, 0, 1);
    Multitouch::feed(0, 0, 4, 4, 7);  // movement sets no flag
    Multitouch::commit();

    // Pointer 3 is up again and so not active, but the second list still shows it, so that a tap
    // shorter than a frame is not lost. Both lists go by id: fed as 3, 7, 1, they read 1, 3, 7.
    EXPECT_EQ(active(), (std::vector<int>{1, 7}));
    EXPECT_EQ(thisUpdate(), (std::vector<int>{1, 3, 7}));
    EXPECT_TRUE(Multitouch::_wasReleasedThisUpdate[3]);
    EXPECT_FALSE(Multitouch::_wasReleased[7]);
    EXPECT_EQ(Multitouch::_inputs.size(), 5u);
}

TEST_F(MultitouchTest, ResetClearsFlagsAndQueueButResetThisUpdateOnlyItsOwn) {
    Multitouch::feed(1, 1, 0, 0, 2);
    Multitouch::feed(1, 0, 0, 0, 2);
    // Clears the flags of this update and leaves the other pair alone. Multitouch::reset then
    // clears that pair along with the queues.
    Multitouch::resetThisUpdate();
    EXPECT_FALSE(Multitouch::_wasPressedThisUpdate[2]);
    EXPECT_FALSE(Multitouch::_wasReleasedThisUpdate[2]);
    EXPECT_TRUE(Multitouch::_wasPressed[2]);
    EXPECT_TRUE(Multitouch::_wasReleased[2]);

    Multitouch::reset();
    EXPECT_FALSE(Multitouch::_wasPressed[2]);
    EXPECT_FALSE(Multitouch::_wasReleased[2]);
    EXPECT_TRUE(Multitouch::_inputs.empty());
    EXPECT_EQ(Multitouch::_index, -1);
    EXPECT_TRUE(Multitouch::_pointers[2].events.empty());
    Multitouch::commit();
    EXPECT_TRUE(thisUpdate().empty());
}

}  // namespace
