/*
 * Draws single widgets and reads pixels back to learn which texel, frame or colour each state
 * picks: nine-patch layers, elements, buttons, headers, tabs and framed or shrinking image
 * buttons. Small made-up images give each nine-patch cell or frame its own colour, and coordinate
 * sheets turn a pixel's red and green into a texel's column and row. Widgets are rendered directly
 * with a pointer position, except the touch button, which sits on a real screen and gets its press
 * and release through Mouse and updateEvents.
 */
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <string>

#include "client/gui/Screen.h"
#include "client/gui/components/Button.h"
#include "client/gui/components/CategoryButton.h"
#include "client/gui/components/CraftButton.h"
#include "client/gui/components/ImageWithBackground.h"
#include "client/gui/components/GuiElement.h"
#include "client/gui/components/NinePatchFactory.h"
#include "client/gui/components/NinePatchLayer.h"
#include "client/gui/components/TButton.h"
#include "client/gui/components/THeader.h"
#include "client/input/Mouse.h"
#include "client/renderer/Tesselator.h"
#include "window/gui/GuiGameDrawTest.h"

namespace {

// Nine colours, one for each cell of an 8 × 8 image with 2-texel borders.
constexpr unsigned CELL_COLOURS[9] = {0xff0000, 0x00ff00, 0x0000ff, 0xffff00, 0xffffff,
                                      0x00ffff, 0xff00ff, 0x808080, 0xff8000};

class WidgetDrawTest : public GuiGameDrawTest {
protected:
    // "test/cells.png": 8 × 8 texels, column and row bands 0–1, 2–5, 6–7.
    void useCellImage() {
        // Maps a texel to its band, and the two bands to a cell counted row by row: texel (6, 3)
        // is in column band 2 and row band 1, so cell 1 * 3 + 2 = 5.
        auto band = [](int t) { return t < 2 ? 0 : (t < 6 ? 1 : 2); };
        useImage("test/cells.png", 8, 8,
                 [&](int column, int row) { return CELL_COLOURS[band(row) * 3 + band(column)]; });
    }
};

TEST_F(WidgetDrawTest, NinePatchBordersKeepTheirSizeAndTheCentreStretches) {
    useCellImage();
    NinePatchFactory factory(game->textures.get(), "test/cells.png");
    EXPECT_EQ(factory.imageWidth, 8);
    std::unique_ptr<NinePatchLayer> layer = factory.createSymmetrical(IntRectangle{0, 0, 8, 8}, 2, 2, 60, 30);
    layer->draw(Tesselator::instance, 10, 10);
    // Frame without its centre, further right.
    layer->setExcluded(16);
    // The excluded value 16 is bit 4, the index of the centre cell. The first copy ends at unit
    // 69, so the two do not touch.
    layer->draw(Tesselator::instance, 100, 10);

    // Sample units inside each cell: columns 10–11, 12–67, 68–69; rows 10–11, 12–37, 38–39.
    const int xs[3] = {11, 40, 68};
    const int ys[3] = {10, 25, 39};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(rgb(at(xs[i % 3], ys[i / 3])), CELL_COLOURS[i]) << "cell " << i;
        const unsigned framed = i == 4 ? 0u : CELL_COLOURS[i];
        // The second layer starts 90 units right of the first, so the same samples serve for both.
        EXPECT_EQ(rgb(at(xs[i % 3] + 90, ys[i / 3])), framed) << "framed cell " << i;
    }
    // The corners are two units wide whatever the size: the unit beyond is edge.
    EXPECT_EQ(rgb(at(12, 11)), CELL_COLOURS[1]);
    // 67 is the last unit of the stretched middle: 10 + 60 - 2 = 68 starts the right border.
    EXPECT_EQ(rgb(at(67, 11)), CELL_COLOURS[1]);
    EXPECT_EQ(rgb(at(70, 11)), 0u) << "nothing beyond the layer";
    gl.keepScreenshot("gui-nine-patch.png");
}

TEST_F(WidgetDrawTest, AnElementDrawsItsColourOrItsNinePatchBackground) {
    useCellImage();
    GuiElement e(true, true, 20, 20, 40, 20);
    e.setBackground(game.get(), "test/cells.png", IntRectangle{0, 0, 8, 8}, 2, 2);
    e.render(game.get(), 0, 0);
    EXPECT_EQ(rgb(at(21, 21)), CELL_COLOURS[0]);
    EXPECT_EQ(rgb(at(40, 30)), CELL_COLOURS[4]);
    e.width = 80;  // the nine-patch follows the size at once
    e.render(game.get(), 0, 0);
    // With 80 units the element spans 20 to 99 and its right border is 98 and 99; at the old width
    // of 40 it would have ended at 59.
    EXPECT_EQ(rgb(at(98, 30)), CELL_COLOURS[5]);
    e.setBackground(0xff204060u);
    e.render(game.get(), 0, 0);
    // This unit showed the nine-patch's red corner before, so the plain colour has taken the
    // background's place and is not drawn beneath it.
    EXPECT_EQ(rgb(at(21, 21)), 0x204060u);
    EXPECT_EQ(rgb(at(99, 39)), 0x204060u);
}

TEST_F(WidgetDrawTest, AButtonDrawsBothEndsOfItsStripInTheRowOfItsState) {
    useCoordinateSheet("gui/gui.png");
    struct Case {
        const char* name;
        int width;
        bool active, highlighted;
        int row;
        int leftEnd, rightStart;
        unsigned label;
    } cases[] = {
        {"normal, 100 wide", 100, true, false, 66, 49, 150, 0xe0e0e0},
        {"highlighted", 100, true, true, 86, 49, 150, 0xffffa0},
        {"inactive", 100, false, false, 46, 49, 150, 0xa0a0a0},
        {"200 wide", 200, true, false, 66, 99, 100, 0xe0e0e0},
    };
    // Buttons are stacked 30 units apart, so four of them share one picture without a clear: tops
    // at 4, 34, 64 and 94.
    int y = 4;
    for (const Case& c : cases) {
        Button b(1, 10, y, c.width, 20, "Play");
        b.active = c.active;
        b.highlighted = c.highlighted;
        b.render(game.get(), 0, 0);
        // Each half takes its texels from its own end of a strip 200 wide. At 100 units the left
        // half shows columns 0 to 49 and the right half 150 to 199; at 200 units they meet at 99
        // and 100.
        const int half = c.width / 2;
        EXPECT_EQ(red(at(10, y + 1)), 0) << c.name << ": the left half starts the strip";
        EXPECT_EQ(red(at(10 + half - 1, y + 1)), c.leftEnd) << c.name;
        EXPECT_EQ(red(at(10 + half, y + 1)), c.rightStart) << c.name << ": the right half ends it";
        EXPECT_EQ(red(at(10 + c.width - 1, y + 1)), 199) << c.name;
        EXPECT_EQ(green(at(10, y)), c.row) << c.name;
        EXPECT_EQ(green(at(10, y + 19)), c.row + 19) << c.name << ": 20 rows over 20 units";
        // The sheet's blue is 128 throughout, so none of these label colours can come from the
        // strip.
        EXPECT_GT(countPixels(10, y, 10 + c.width, y + 20, c.label), 0) << c.name << ": the label's colour";
        y += 30;
    }
    // After the loop y is 4 + 4 * 30 = 124, while the last button ends at 113.
    EXPECT_EQ(rgb(at(10, 124)), 0u) << "nothing below the last button";
    gl.keepScreenshot("gui-buttons.png");
}

TEST_F(WidgetDrawTest, AHeldButtonDrawsHoveredOnlyWhileThePointerIsOnIt) {
    useCoordinateSheet("gui/gui.png");
    Button b(1, 10, 10, 100, 20, "Play");
    b.setPressed();
    b.render(game.get(), 200, 200);
    EXPECT_EQ(green(at(20, 10)), 66) << "held, pointer away";
    b.render(game.get(), 50, 15);
    EXPECT_EQ(green(at(20, 10)), 86) << "held, pointer on it";
    b.visible = false;
    // Paints over the button drawn above; otherwise its pixels would still be there and hide
    // whether the last render drew anything.
    GuiComponent::fill(0, 0, 200, 50, static_cast<int>(0xff000000u));
    b.render(game.get(), 50, 15);
    EXPECT_EQ(rgb(at(20, 15)), 0u) << "an invisible button draws nothing";
}

// A screen holding one touch button, which counts its clicks.
class OneButtonScreen : public Screen {
public:
    OneButtonScreen() : button(5, 100, 60, 120, 40, "Go") {}
    // The list gets the address of a member, so the button lives exactly as long as its screen.
    void init() override {
        button.init(cubeshire);
        buttons.push_back(&button);
    }
    // Counts only clicks that name this screen's own button.
    void buttonClicked(Button* b) override { clicked += b == &button ? 1 : 0; }
    Touch::TButton button;
    int clicked = 0;
};

TEST_F(WidgetDrawTest, ATouchButtonShowsItsPressedFrameWhileHeldAndClicksWithTheSound) {
    auto* screen = new OneButtonScreen();
    game->setScreen(screen);
    const std::string sheet = "gui/spritesheet.png";
    // The frames' middle texels: normal at (8, 32) + 4, pressed at (0, 32) + 4.
    const unsigned normal = texel(sheet, 12, 36);
    const unsigned pressedColour = texel(sheet, 4, 36);
    ASSERT_NE(normal, pressedColour) << "the two frames must differ for this test";

    screen->render(0, 0, 0);
    EXPECT_EQ(rgb(at(110, 92)), normal);
    gl.keepScreenshot("gui-touch-button-normal.png");

    // Empties the mouse queue so that updateEvents sees just the press fed next.
    Mouse::reset();
    Mouse::feed(1, 1, 320, 160);  // GUI (160, 80)
    screen->updateEvents();
    // The button keeps its held state from updateEvents; the frame drawn next must not depend on
    // events still queued.
    Mouse::reset();
    screen->render(160, 80, 0);
    EXPECT_EQ(rgb(at(110, 92)), pressedColour) << "held with the pointer on it";
    // One unit in from the button's corner at (100, 60) is one texel in from the pressed frame's
    // corner at (0, 32): the corner is not stretched.
    EXPECT_EQ(rgb(at(101, 61)), texel(sheet, 1, 33)) << "the pressed frame's corner";
    EXPECT_TRUE(sound->played.empty()) << "no sound on the press";
    screen->button.highlighted = true;
    // The button is still held here, but the pointer at (0, 0) is off it, so neither the hold nor
    // the highlight may change the frame.
    screen->render(0, 0, 0);
    EXPECT_EQ(rgb(at(110, 92)), normal) << "a highlight does not change a touch button's frame";
    gl.keepScreenshot("gui-touch-button-pressed.png");

    // Released at GUI (161, 81), still on the button: the click and its sound belong to the
    // release.
    Mouse::feed(1, 0, 322, 162);
    screen->updateEvents();
    Mouse::reset();
    EXPECT_EQ(screen->clicked, 1);
    // Comparing the whole list also rules out a second sound.
    EXPECT_EQ(sound->played, (std::vector<std::string>{"ui random.click volume 1 pitch 1"}));
    screen->render(160, 80, 0);
    EXPECT_EQ(rgb(at(110, 92)), normal) << "released";
}

TEST_F(WidgetDrawTest, AHeaderDrawsItsStripsAndItsLabelInOneColour) {
    useCoordinateSheet("gui/touchgui.png");
    Touch::THeader header(1, 20, 20, 100, 26, "Title");
    // A header ignores both flags set here: it is drawn although invisible, and its label keeps
    // the normal colour.
    header.highlighted = true;
    header.visible = false;  // drawn all the same
    header.render(game.get(), 0, 0);
    EXPECT_EQ(red(at(20, 21)), 150) << "left edge";
    EXPECT_EQ(red(at(118, 21)), 162) << "right edge";
    // The header is 26 units high from 20, so 45 is its last row.
    EXPECT_EQ(green(at(20, 45)), 52) << "the bottom strip";
    EXPECT_GT(countPixels(20, 20, 120, 46, 0xe0e0e0), 0);
    EXPECT_EQ(countPixels(20, 20, 120, 46, 0xffffa0), 0) << "no highlight colour";
}

TEST_F(WidgetDrawTest, ACategoryTabStaysOnItsSelectedFrameWhileItsScreenPointsAtIt) {
    useCellImage();
    useImage("test/selected.png", 8, 8, [](int, int) { return 0x3060c0u; });
    NinePatchFactory cells(game->textures.get(), "test/cells.png");
    NinePatchFactory selected(game->textures.get(), "test/selected.png");
    auto normalLayer = cells.createSymmetrical(IntRectangle{0, 0, 8, 8}, 2, 2, 48, 48);
    auto selectedLayer = selected.createSymmetrical(IntRectangle{0, 0, 8, 8}, 2, 2, 48, 48);
    Button* current = nullptr;
    // The tab gets the address of the pointer, not its value, so a later change of current shows
    // at the next render without telling the tab. The layers stay owned by the test.
    CategoryButton tab(3, normalLayer.get(), selectedLayer.get(), &current);
    tab.x = 20;
    tab.y = 20;
    tab.render(game.get(), 0, 0);
    EXPECT_EQ(rgb(at(40, 40)), CELL_COLOURS[4]) << "the normal frame";
    current = &tab;
    tab.render(game.get(), 0, 0);
    EXPECT_EQ(rgb(at(40, 40)), 0x3060c0u) << "chosen without any press";
    // With nothing chosen, only the press can bring the selected frame.
    current = nullptr;
    tab.setPressed();
    tab.render(game.get(), 30, 30);
    EXPECT_EQ(rgb(at(40, 40)), 0x3060c0u) << "held with the pointer on it";
}

TEST_F(WidgetDrawTest, FramedImageButtonsSwapFramesWhenHeldOrHighlighted) {
    useCellImage();
    useImage("test/selected.png", 8, 8, [](int, int) { return 0x3060c0u; });
    ImageWithBackground framed(10);
    framed.render(game.get(), 0, 0);  // no frames yet: nothing behind the image
    EXPECT_EQ(rgb(at(36, 36)), 0u);
    framed.init(game->textures.get(), 72, 72, IntRectangle{0, 0, 8, 8}, IntRectangle{0, 0, 8, 8}, 2, 2,
                "test/cells.png");
    // init was given one image and the same rectangle twice, which would leave the two frames
    // looking alike. Another image for the pressed one makes the swap visible. The layer is used
    // after its temporary factory is gone.
    framed.pressedLayer = NinePatchFactory(game->textures.get(), "test/selected.png")
                              .createSymmetrical(IntRectangle{0, 0, 8, 8}, 2, 2, 72, 72);
    framed.render(game.get(), 0, 0);
    EXPECT_EQ(rgb(at(36, 36)), CELL_COLOURS[4]);
    framed.highlighted = true;
    framed.render(game.get(), 0, 0);
    EXPECT_EQ(rgb(at(36, 36)), 0x3060c0u) << "highlighted";

    CraftButton craft(4);
    craft.init(game->textures.get());
    craft.x = 200;
    craft.render(game.get(), 0, 0);
    const unsigned normal = texel("gui/spritesheet.png", 114, 30);
    EXPECT_EQ(rgb(at(202, 16)), normal) << "its frame stays 32 units until setSize";
    // The frame covers units 200 to 231, so 240 is past its right edge.
    EXPECT_EQ(rgb(at(240, 16)), 0u);
}

TEST_F(WidgetDrawTest, ALargeImageButtonShrinksOneStepAFrameWhileHeldAndGrowsBack) {
    LargeImageButton large(1, "Big");
    large.setPressed();
    // The scale moves by 0.025 a render, not by elapsed time, and stops at 0.95; the repeated last
    // value checks that limit.
    const float held[] = {0.975f, 0.95f, 0.95f};
    for (float expected : held) {
        large.render(game.get(), 10, 10);
        EXPECT_NEAR(large.scale, expected, 1e-5f);
    }
    const float released[] = {0.975f, 1.0f, 1.0f};
    for (float expected : released) {
        // The press is never taken back: the pointer leaving is enough to let the scale grow, up
        // to 1.
        large.render(game.get(), 100, 100);  // pointer away: not hovered
        EXPECT_NEAR(large.scale, expected, 1e-5f);
    }
}

} // namespace
