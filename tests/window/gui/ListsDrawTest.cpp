#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <functional>
#include <memory>

#include "client/Cubeshire.h"
#include "client/gui/components/AvailableGamesList.h"
#include "client/gui/components/WorldSelectionList.h"
#include "client/gui/components/touch/AvailableGamesList.h"
#include "client/gui/components/touch/TouchWorldSelectionList.h"
#include "client/input/Mouse.h"
#include "client/input/Multitouch.h"
#include "window/support/GuiDrawTest.h"

namespace {

int red(unsigned rgba) { return static_cast<int>(rgba >> 24); }
int green(unsigned rgba) { return static_cast<int>((rgba >> 16) & 0xff); }
int blue(unsigned rgba) { return static_cast<int>((rgba >> 8) & 0xff); }
int brightness(unsigned rgba) { return red(rgba) + green(rgba) + blue(rgba); }

// The desktop LAN list drawn on the left 240 units of the window and the
// desktop world carousel on the remaining 187, each in its own viewport at
// two pixels a unit, through a game that holds the fixture's textures and
// font.
class ListsDrawTest : public GuiDrawTest {
protected:
    static constexpr int ListWidth = 240;
    static constexpr int CarouselWidth = GuiWidth - ListWidth;

    void SetUp() override {
        GuiDrawTest::SetUp();
        if (HasFatalFailure()) return;
        Mouse::feed(1, 0, 0, 0);
        Mouse::reset();
        game = std::make_unique<Cubeshire>();
        game->textures = std::move(textures);
        game->font = std::move(font);
    }
    void TearDown() override {
        if (game) {
            textures = std::move(game->textures);
            font = std::move(game->font);
            game.reset();
        }
        GuiDrawTest::TearDown();
    }
    // Draws in GUI units [left, left + width) of the window.
    void inViewport(int left, int width, const std::function<void()>& draw) {
        glViewport(left * Scale, 0, width * Scale, GuiHeight * Scale);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(0.0, width, GuiHeight, 0.0, -100.0, 100.0);
        glMatrixMode(GL_MODELVIEW);
        draw();
        glViewport(0, 0, gl.width, gl.height);
    }
    // Whether some unit in [x0, x1) × [y0, y1) has a pixel that `wanted` accepts.
    bool anyUnit(int x0, int y0, int x1, int y1, const std::function<bool(unsigned)>& wanted) const {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (wanted(at(x, y))) return true;
        return false;
    }

    // The mean of the three channels' sum over [x0, x1) × [y0, y1).
    int meanBrightness(int x0, int y0, int x1, int y1) const {
        int sum = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) sum += brightness(at(x, y));
        return sum / ((x1 - x0) * (y1 - y0));
    }

    std::unique_ptr<Cubeshire> game;
};

PingedCompatibleServer server(const char* name, uint32_t host, bool special) {
    PingedCompatibleServer s;
    s.name = name;
    s.address = RakNet::SystemAddress(host, 19132);
    s.isSpecial = special;
    return s;
}

LevelSummary world(const char* id, const char* name, int gameType) {
    LevelSummary s;
    s.levelId = id;
    s.levelName = name;
    s.gameType = gameType;
    return s;
}

TEST_F(ListsDrawTest, AScrolledServerListAndAWorldCarousel) {
    AvailableGamesList servers(game.get(), ListWidth, GuiHeight);
    servers.servers = {server("Kitchen", 0xC0A80105u, false), server("Fair", 0x0A000002u, true),
                       server("Attic", 0xC0A80109u, false)};
    servers.selectItem(1, false);
    inViewport(0, ListWidth, [&] { servers.render(0, 0, 0.0f); });

    WorldSelectionList worlds(game.get(), CarouselWidth, GuiHeight);
    worlds.summaries = {world("w0", "Meadow", 0), world("w1", "Quarry", 1), world("w2", "Dunes", 0)};
    worlds.commit();
    // At rest on the middle world.
    worlds.scrollPos = worlds.tickBasePos = worlds.prevTickBasePos = worlds.firstCentredPosition() + 120.0f;
    worlds.currentIndex = 1;
    worlds.setComponentSelected(true);
    inViewport(ListWidth, CarouselWidth, [&] { worlds.render(0, 0, 0.0f); });
    EXPECT_TRUE(gl.keepScreenshot("lists.png"));

    // Three rows fit and are centred: they start at y 77, 28 apart; the
    // selected row 1 (top 105, 24 high) has a grey frame 220 wide about the
    // middle, black inside.
    EXPECT_EQ(rgb(at(10, 115)), 0x808080u) << "selection frame, left side";
    EXPECT_EQ(rgb(at(229, 115)), 0x808080u) << "selection frame, right side";
    EXPECT_EQ(rgb(at(120, 103)), 0x808080u) << "selection frame, top";
    EXPECT_EQ(rgb(at(200, 110)), 0u) << "inside the frame";
    EXPECT_NE(rgb(at(200, 90)), 0u) << "row 0 has the dark backdrop, not black";
    // The bands above and below the area are lighter than the area, whose
    // edges are shaded.
    const int area = meanBrightness(0, 40, 10, 70);
    EXPECT_GT(meanBrightness(0, 2, 240, 20), area * 3 / 2);
    EXPECT_GT(meanBrightness(0, 215, 240, 238), area * 3 / 2);
    EXPECT_LT(meanBrightness(0, 24, 240, 25), area) << "the shadow under the top band";
    // Names at x 12: row 0's in light yellow, the special row 1's in magenta.
    EXPECT_TRUE(anyUnit(12, 79, 60, 88, [](unsigned p) { return red(p) > 200 && green(p) > 200 && blue(p) < 190; }))
        << "Kitchen";
    EXPECT_TRUE(anyUnit(12, 107, 40, 116, [](unsigned p) { return red(p) > 200 && green(p) < 60 && blue(p) > 120; }))
        << "Fair";

    // The carousel: entry 1 (drawn from x 34 to 154 at position 86.5) has
    // a blue-grey frame (the component is selected) one unit outside it
    // from y 68 to 164; its picture lies from x 62 to 126, y 72 to 120.
    const int c = ListWidth;
    EXPECT_EQ(rgb(at(c + 33, 100)), 0x7F89BFu) << "frame, left side";
    EXPECT_EQ(rgb(at(c + 154, 100)), 0x7F89BFu) << "frame, right side";
    EXPECT_EQ(rgb(at(c + 94, 68)), 0x7F89BFu) << "frame, top";
    EXPECT_EQ(rgb(at(c + 140, 150)), 0u) << "inside the frame, right of the text";
    EXPECT_GT(meanBrightness(c + 62, 72, c + 126, 120), 250) << "the picture at full brightness";
    // Entry 0's picture shows at the left edge, dimmed.
    EXPECT_GT(meanBrightness(c, 72, c + 6, 120), 20);
    EXPECT_LT(meanBrightness(c, 72, c + 6, 120) * 3 / 2, meanBrightness(c + 62, 72, c + 68, 120));
    // The world's name in white at x 39, y 122.
    EXPECT_TRUE(anyUnit(c + 39, 122, c + 80, 130, [](unsigned p) { return brightness(p) > 700; })) << "Quarry";
}

TEST_F(ListsDrawTest, TheTouchServerListAndTheTouchCarousel) {
    Touch::AvailableGamesList servers(game.get(), ListWidth, GuiHeight);
    servers.servers = {server("Kitchen", 0xC0A80105u, false), server("Fair", 0x0A000002u, true)};
    servers.pressedItem = 0;
    Multitouch::feed(1, 1, 10, 110, 0);  // a finger on row 0
    inViewport(0, ListWidth, [&] { servers.render(0, 0, 0.0f); });
    Multitouch::feed(1, 0, 10, 110, 0);
    Multitouch::reset();

    Touch::TouchWorldSelectionList worlds(game.get(), CarouselWidth, GuiHeight);
    worlds.summaries = {world("w0", "Meadow", 0), world("w1", "Quarry", 1)};
    worlds.commit();
    // At rest on "Create new".
    worlds.scrollPos = worlds.tickBasePos = worlds.prevTickBasePos = worlds.firstCentredPosition() + 240.0f;
    worlds.currentIndex = 2;
    inViewport(ListWidth, CarouselWidth, [&] { worlds.render(0, 0, 0.0f); });
    EXPECT_TRUE(gl.keepScreenshot("lists-touch.png"));

    // Two rows centred: row 0 from y 100 (30 high, highlighted while
    // pressed), row 1 from y 134 with the badge at (24, 140), 37 × 8.
    const unsigned pressed = at(200, 115);
    EXPECT_GT(red(pressed), green(pressed)) << "the brown highlight";
    EXPECT_GT(brightness(pressed), 3 * brightness(at(200, 150))) << "brighter than the row not pressed";
    // The badge shows one band of its sheet, not the whole squeezed sheet:
    // every row of it is red.
    for (int y = 140; y < 148; ++y) {
        const unsigned p = at(40, y);
        EXPECT_GT(red(p), 150) << "badge row " << y;
        EXPECT_LT(green(p), 110) << "badge row " << y;
    }
    EXPECT_TRUE(anyUnit(74, 140, 100, 148, [](unsigned p) { return blue(p) > 120 && red(p) < 130; }))
        << "the special name in blue-grey beside the badge";

    // "Create new": the tile from x 67 to 121 at y 80 to 134 (entry 2 drawn
    // from x 34), bright and framed; no band below the strip.
    const int c = ListWidth;
    EXPECT_GT(meanBrightness(c + 67, 80, c + 121, 134), 150);
    EXPECT_EQ(rgb(at(c + 33, 100)), 0x808080u) << "the frame of the centred entry";
    EXPECT_LT(meanBrightness(c, 215, c + 187, 238), meanBrightness(c, 2, c + 187, 20))
        << "the dark backdrop runs to the bottom";
}

} // namespace
