/*
 * Checks the touch and desktop lists of found servers: their geometry, the text and colours of
 * their rows, and selection by pointer. The rows come straight from the public servers vector, so
 * the tests fill it by hand and pass no game. Pointer tests alternate between changing the
 * pointer's state and calling handlePointer, which is where a list notices the change.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "client/gui/components/AvailableGamesList.h"
#include "client/gui/components/touch/AvailableGamesList.h"
#include "client/gui/support/ListPointer.h"
#include "client/input/Multitouch.h"

namespace {

PingedCompatibleServer server(const char* name, uint32_t host, bool special) {
    PingedCompatibleServer s;
    s.name = name;
    // The host's highest byte is the first number of the address as shown: 0x0A at the top gives
    // 10.
    s.address = RakNet::SystemAddress(host, 19132);
    s.isSpecial = special;
    return s;
}

// The order matters, as the tests address rows by index: row 1 is the special server.
const std::vector<PingedCompatibleServer> found = {
    server("Kitchen", 0xC0A80105u, false),
    server("Fair", 0x0A000002u, true),
    server("Attic", 0xC0A80109u, false),
};

class AvailableGamesListTest : public ::testing::Test {
protected:
    // Multitouch is shared static state, so a pointer left down would reach the next test.
    void TearDown() override { Multitouch::reset(); }
    ListPointer pointer;
};

TEST_F(AvailableGamesListTest, BothListsTakeTheirScreensGeometry) {
    Touch::AvailableGamesList touch(nullptr, 427, 240);
    EXPECT_FLOAT_EQ(touch.x0, 0);
    EXPECT_FLOAT_EQ(touch.x1, 427);
    EXPECT_FLOAT_EQ(touch.y0, 24);
    // The touch list runs to the bottom of the screen; the desktop one stops 30 units above it, at
    // 210.
    EXPECT_FLOAT_EQ(touch.y1, 240);
    EXPECT_EQ(touch.itemHeight, 34);
    AvailableGamesList desktop(nullptr, 427, 240);
    EXPECT_FLOAT_EQ(desktop.y0, 24);
    EXPECT_FLOAT_EQ(desktop.y1, 210);
    EXPECT_EQ(desktop.itemHeight, 28);
}

TEST_F(AvailableGamesListTest, TouchRowsShiftASpecialServersNameForItsBadgeButNotTheAddress) {
    Touch::AvailableGamesList list(nullptr, 427, 240);
    list.servers = found;
    struct Case {
        const char* name;
        int item;
        ServerRowText title, address;
    } cases[] = {
        {"plain", 0, {"Kitchen", 24, 106, 0xFFFFB0}, {"192.168.1.5", 24, 118, 0xFFFFA0}},
        {"special", 1, {"Fair", 74, 106, 0x6090A0}, {"10.0.0.2", 24, 118, 0xFFFFA0}},
    };
    for (const Case& c : cases) {
        // For a row at y 100 the title sits 6 units down and the address 18. The badge moves the
        // special title from x 24 to 74, and the address stays at 24.
        const std::array<ServerRowText, 2> lines = list.rowTexts(c.item, 100);
        const ServerRowText expected[2] = {c.title, c.address};
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(lines[i].text, expected[i].text) << c.name << " line " << i;
            EXPECT_EQ(lines[i].x, expected[i].x) << c.name << " line " << i;
            EXPECT_EQ(lines[i].y, expected[i].y) << c.name << " line " << i;
            EXPECT_EQ(lines[i].colour, expected[i].colour) << c.name << " line " << i;
        }
    }
}

TEST_F(AvailableGamesListTest, DesktopRowsColourASpecialServersName) {
    AvailableGamesList list(nullptr, 427, 240);
    list.servers = found;
    // The arguments are item, x and y. From y 50 the two lines land at 52 and 66, and x is used as
    // it is.
    const std::array<ServerRowText, 2> plain = list.rowTexts(0, 105, 50);
    const std::array<ServerRowText, 2> special = list.rowTexts(1, 105, 50);
    EXPECT_EQ(plain[0].colour, 0xFFFFA0);
    EXPECT_EQ(special[0].colour, 0xFF00B0);
    EXPECT_EQ(special[0].x, 105) << "no badge on the desktop";
    EXPECT_EQ(special[0].y, 52);
    EXPECT_EQ(special[1].text, "10.0.0.2");
    EXPECT_EQ(special[1].y, 66);
}

TEST_F(AvailableGamesListTest, TheBadgesTexelRectangleHasTheShapeItIsDrawnIn) {
    using L = Touch::AvailableGamesList;
    // The cast keeps the fraction that integer division would drop. Texel width divided by this
    // ratio is the ideal texel height, and as sizes are whole numbers it can only be met to within
    // a texel.
    const double drawn = static_cast<double>(L::BadgeWidth) / L::BadgeHeight;
    const double texels = static_cast<double>(L::BadgeTexelWidth) / L::BadgeTexelHeight;
    // Within one texel of height.
    EXPECT_LT(std::fabs(L::BadgeTexelWidth / drawn - L::BadgeTexelHeight), 1.0) << drawn << " against " << texels;
    EXPECT_LE(L::BadgeTexelHeight, 256);
}

TEST_F(AvailableGamesListTest, ThePressedHighlightNeedsAPointerDownOrJustReleased) {
    using L = Touch::AvailableGamesList;
    Multitouch::reset();
    EXPECT_FALSE(L::pointerActive());
    // An id other than 0 shows that not just the first pointer counts.
    Multitouch::feed(1, 1, 10, 10, 7);
    EXPECT_TRUE(L::pointerActive()) << "pointer 7 down";
    // The release still counts until the reset, so a row can be drawn pressed in the frame in
    // which it is chosen.
    Multitouch::feed(1, 0, 10, 10, 7);
    EXPECT_TRUE(L::pointerActive()) << "released in this frame";
    Multitouch::reset();
    EXPECT_FALSE(L::pointerActive()) << "the next frame";
}

TEST_F(AvailableGamesListTest, TouchRowsArePressedThenChosenByATapAndAMoveCancelsThePress) {
    Touch::AvailableGamesList list(nullptr, 427, 240);
    list.servers = found;
    list.setClock(pointer.clock());
    // A first frame with the pointer up settles the scroll position. Three rows take 102 units of
    // 216 - 4 = 212, and half of the remaining 110 is the 55 above them.
    list.handlePointer(213, 0, 0.0f);
    ASSERT_FLOAT_EQ(list.scrollPos, -55) << "three rows centred in the area";
    // Row 1 is hit from y 24 + 4 + 55 + 34 = 117.
    pointer.down();
    // y 125 falls in row 1, which covers 117 up to 151.
    list.handlePointer(100, 125, 0.0f);
    EXPECT_EQ(list.pressedItem, 1);
    // Three seconds pass before the release and the row is still chosen: this list has no limit on
    // the hold, unlike the horizontal one with its 300 ms.
    pointer.now += 3000;
    pointer.up();
    list.handlePointer(100, 125, 0.0f);
    EXPECT_EQ(list.selectedItem, 1);
    EXPECT_TRUE(list.isSelectedItem(1));

    pointer.down();
    list.handlePointer(100, 160, 0.0f);
    EXPECT_EQ(list.pressedItem, 2);
    // y 175 is still in row 2, which ends at 185, so it is the 15 units of travel that cancel the
    // press and not a change of row.
    list.handlePointer(100, 175, 0.0f);
    EXPECT_EQ(list.pressedItem, -1) << "moved too far";
    pointer.up();
    list.handlePointer(100, 175, 0.0f);
    // A cancelled press leaves the earlier selection alone.
    EXPECT_EQ(list.selectedItem, 1);
}

TEST_F(AvailableGamesListTest, EmptyingTheServersKeepsTheLastSelection) {
    AvailableGamesList list(nullptr, 427, 240);
    list.servers = found;
    list.selectItem(2, false);
    // The item count follows the vector at once, but selectedItem stays at 2, now past the end. An
    // index read from here has to be compared with the count before use.
    list.servers.clear();
    EXPECT_EQ(list.getNumberOfItems(), 0);
    EXPECT_EQ(list.selectedItem, 2);
    list.setClock(pointer.clock());
    list.handlePointer(213, 0, 0.0f);
    pointer.down();
    list.handlePointer(213, 40, 0.0f);
    pointer.up();
    list.handlePointer(213, 40, 0.0f);
    EXPECT_EQ(list.selectedItem, 2) << "a click on an empty list selects nothing";
}

} // namespace
