/*
 * These tests build GUI buttons of several kinds directly and check their hit areas, state flags,
 * sizes, background frames and option handling without drawing anything. Hit tests and
 * table-driven cases need only the button itself, so they pass null for the game. Tests that build
 * frames or flip a stored option also create a game object or an options object. Many checks
 * stream a case name, which tells which row of a table failed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "client/Cubeshire.h"
#include "client/Options.h"
#include "client/gui/components/BlankButton.h"
#include "client/gui/components/Button.h"
#include "client/gui/components/CategoryButton.h"
#include "client/gui/components/CraftButton.h"
#include "client/gui/components/ImageButton.h"
#include "client/gui/components/ImageWithBackground.h"
#include "client/gui/components/LargeImageButton.h"
#include "client/gui/components/OptionButton.h"
#include "client/gui/components/SmallButton.h"
#include "client/gui/components/THeader.h"
#include "client/gui/components/TButton.h"

namespace {

// The hit area used by clicked and isInside is half open. With x 10 and width 100 it covers
// columns 10 to 109, and with y 20 and height 24 rows 20 to 43. pointInside differs in one column
// only: it still accepts x = 110, but it rejects y = 44 like the others.
TEST(ButtonTest, ClickedExcludesTheRightAndBottomEdgesWherePointInsideTakesTheRight) {
    Button b(1, 10, 20, 100, 24, "b");
    struct Case {
        const char* name;
        int x, y;
        bool clicked, inside;
    } cases[] = {
        {"top left", 10, 20, true, true},        {"last column", 109, 30, true, true},
        {"right edge", 110, 20, false, true},    {"last row", 50, 43, true, true},
        {"bottom edge", 50, 44, false, false},   {"left of it", 9, 30, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(b.clicked(nullptr, c.x, c.y), c.clicked) << c.name;
        EXPECT_EQ(b.pointInside(c.x, c.y), c.inside) << c.name;
        EXPECT_EQ(b.isInside(c.x, c.y), c.clicked) << c.name;
    }
    // The active flag gates clicked but not isInside, which stays pure geometry. The point (50,
    // 30) lies well inside, so only the flag can cause the refusal.
    b.active = false;
    EXPECT_FALSE(b.clicked(nullptr, 50, 30)) << "an inactive button is never clicked";
    EXPECT_TRUE(b.isInside(50, 30));
}

// The value is 0 for an inactive button, 1 for an active one and 2 for an active one under the
// pointer. Inactive wins over hovered, so the order of those two tests inside getYImage matters.
TEST(ButtonTest, TheStripFollowsActiveAndHovered) {
    Button b(1, "b");
    EXPECT_EQ(b.getYImage(false), 1);
    EXPECT_EQ(b.getYImage(true), 2);
    b.active = false;
    EXPECT_EQ(b.getYImage(true), 0);
    EXPECT_EQ(b.getYImage(false), 0);
}

TEST(ButtonTest, PressedAndHoveredNeedThePressAndThePointer) {
    Button b(1, 0, 0, 50, 20, "b");
    // Position alone is not enough: (5, 5) lies inside the 50 × 20 button, yet it counts as
    // pressed only after setPressed. Afterwards the pointer must still be inside, so (60, 5) fails
    // while the flag is set.
    EXPECT_FALSE(b.isPressed(5, 5));
    b.setPressed();
    EXPECT_TRUE(b.isPressed(5, 5));
    EXPECT_TRUE(b.hovered(nullptr, 5, 5));
    EXPECT_FALSE(b.isPressed(60, 5));
    // A release outside the button must clear the flag too, or the button would look held when the
    // pointer came back.
    b.released(60, 5);
    EXPECT_FALSE(b.pressed);
}

TEST(ButtonTest, EachKindStartsWithItsSizeAndFlags) {
    Cubeshire game;
    Options::Option const* sound = &Options::Option::SOUND;
    std::unique_ptr<Button> made[] = {
        std::make_unique<Button>(1, "b"),
        std::make_unique<Button>(1, 3, 4, "b"),
        std::make_unique<BlankButton>(1),
        std::make_unique<SmallButton>(1, 3, 4, sound, "s"),
        std::make_unique<SmallButton>(1, 3, 4, 30, 10, "s"),
        std::make_unique<Touch::TButton>(1, "t"),
        std::make_unique<Touch::THeader>(1, "h"),
        std::make_unique<ImageButton>(1, "i"),
        std::make_unique<LargeImageButton>(1, "l"),
        std::make_unique<ImageWithBackground>(1),
        std::make_unique<CraftButton>(1),
        std::make_unique<OptionButton>(sound),
    };
    // Row i describes made[i], so both arrays must keep the same order and length. The loop runs
    // to the size of made, and a missing row here would be read past the end of the array.
    struct Expected {
        const char* name;
        int x, y, w, h;
        bool active, visible;
    } expected[] = {
        {"button", 0, 0, 200, 24, true, true},       {"placed button", 3, 4, 200, 24, true, true},
        {"blank", 0, 0, 200, 24, true, false},       {"small", 3, 4, 150, 20, true, true},
        {"sized small", 3, 4, 30, 10, true, true},   {"touch", 0, 0, 66, 26, true, true},
        {"header", 0, 0, 66, 26, false, true},       {"image", 0, 0, 48, 48, true, true},
        {"large image", 0, 0, 72, 72, true, true},   {"image on frames", 0, 0, 72, 72, true, true},
        {"craft", 0, 0, 48, 48, true, true},         {"option", 0, 0, 48, 48, true, true},
    };
    for (size_t i = 0; i < std::size(made); ++i) {
        const Expected& e = expected[i];
        const Button& b = *made[i];
        EXPECT_EQ(b.x, e.x) << e.name;
        EXPECT_EQ(b.y, e.y) << e.name;
        EXPECT_EQ(b.width, e.w) << e.name;
        EXPECT_EQ(b.height, e.h) << e.name;
        EXPECT_EQ(b.active, e.active) << e.name;
        EXPECT_EQ(b.visible, e.visible) << e.name;
        EXPECT_FALSE(b.pressed) << e.name;
        EXPECT_FALSE(b.highlighted) << e.name;
    }
    // The indices below depend on the order of made. The static_cast is unchecked, so putting a
    // new button before the first SmallButton would make this line treat another type as one.
    EXPECT_EQ(static_cast<SmallButton&>(*made[3]).getOption(), sound);
    EXPECT_EQ(made[11]->id, OptionButton::OPTION_BUTTON_ID);
    // The header is 66 × 26 at the origin, so (5, 5) is inside it. The press is refused because a
    // header starts inactive, not because it misses.
    EXPECT_FALSE(made[6]->clicked(&game, 5, 5)) << "a header ignores presses";
}

TEST(ButtonTest, TouchButtonsBuildTheirFramesWhenGivenTheGameOrByInit) {
    Cubeshire game;
    // Made without the game, this button has no frames yet, and code that uses its layers has to
    // wait for init. The second button gets the game in its constructor and has both layers at
    // once, in its own size of 40 × 16.
    Touch::TButton later(1, "t");
    EXPECT_EQ(later.normalLayer, nullptr);
    Touch::TButton now(1, 5, 6, 40, 16, "t", &game);
    ASSERT_NE(now.normalLayer, nullptr);
    ASSERT_NE(now.pressedLayer, nullptr);
    EXPECT_FLOAT_EQ(now.normalLayer->layerWidth, 40);
    EXPECT_FLOAT_EQ(now.normalLayer->layerHeight, 16);
    // The normal frame at texels (8, 32), the pressed one at (0, 32), borders 2.
    EXPECT_FLOAT_EQ(now.normalLayer->description.insetLeft, 2);
    // Here u[0] is the left edge of the normal frame, texel 8, and u[1] of the pressed frame lies
    // one border in from its left edge, 0 + 2. Comparing their ratio keeps the texture's width out
    // of the expected value.
    EXPECT_FLOAT_EQ(now.normalLayer->description.u[0] / now.pressedLayer->description.u[1], 8.0f / 2.0f);

    // For this kind init also sizes the button: 30 × 12 replaces the default 66 × 26, and the
    // layers get the same size. ImageWithBackground below behaves differently.
    later.init(&game, "gui/touchgui.png", IntRectangle{0, 0, 10, 10}, IntRectangle{10, 0, 10, 10}, 3, 3, 30, 12);
    EXPECT_EQ(later.width, 30);
    EXPECT_EQ(later.height, 12);
    ASSERT_NE(later.pressedLayer, nullptr);
    EXPECT_EQ(later.pressedLayer->imageName, "gui/touchgui.png");
    EXPECT_FLOAT_EQ(later.pressedLayer->layerWidth, 30);
}

TEST(ButtonTest, AnImageButtonTakesItsImagesSizeOnlyWhenAsked) {
    ImageDef def;
    def.name = "gui/spritesheet.png";
    // The fraction shows how the size is converted: 18.9 becomes 18, where rounding would give 19.
    def.width = 18.9f;
    def.height = 12.0f;
    ImageButton b(1, "i", def);
    EXPECT_EQ(b.width, 48) << "the description's size does not size the button";
    EXPECT_EQ(b.yOffset, 16);
    EXPECT_TRUE(b.scaleWhenPressed);
    EXPECT_EQ(b.tint, Color4::WHITE);
    b.setImageDef(def, false);
    EXPECT_EQ(b.width, 48);
    b.setImageDef(def, true);
    EXPECT_EQ(b.width, 18) << "truncated";
    EXPECT_EQ(b.height, 12);
    // The size is now 18 × 12 and the flag is changed as well, so setupDefault has something to
    // undo in both.
    b.scaleWhenPressed = false;
    b.setupDefault();
    EXPECT_EQ(b.width, 48);
    EXPECT_TRUE(b.scaleWhenPressed);
    EXPECT_TRUE(b.isSecondImage(true));

    LargeImageButton large(1, "l");
    // Values that differ from the defaults are written first, otherwise the checks would pass even
    // if setupDefault did nothing.
    large.width = 5;
    large.scale = 0.5f;
    large.setupDefault();
    EXPECT_EQ(large.width, 72);
    EXPECT_FLOAT_EQ(large.scale, 1.0f);
}

TEST(ButtonTest, FramedButtonsResizeTheirFramesWithThemselves) {
    Cubeshire game;
    ImageWithBackground framed(10);
    framed.setSize(20, 20);  // no frames yet: only the button
    EXPECT_EQ(framed.width, 20);
    // The 32 × 32 given here sizes the two frames alone, and the button keeps the 20 set before.
    // Callers that want both to match must call setSize after init.
    framed.init(nullptr, 32, 32, IntRectangle{112, 0, 8, 67}, IntRectangle{120, 0, 8, 67}, 2, 2,
                "gui/spritesheet.png");
    EXPECT_EQ(framed.width, 20) << "init does not size the button";
    ASSERT_NE(framed.normalLayer, nullptr);
    EXPECT_FLOAT_EQ(framed.normalLayer->layerWidth, 32);
    // The button stores whole units, so 24.7 becomes 24, while the frame keeps the fraction. The
    // two widths can therefore differ by less than one unit.
    framed.setSize(24.7f, 30);
    EXPECT_EQ(framed.width, 24);
    EXPECT_FLOAT_EQ(framed.pressedLayer->layerWidth, 24.7f);

    CraftButton craft(3);
    craft.init(nullptr);
    ASSERT_NE(craft.pressedLayer, nullptr);
    EXPECT_FLOAT_EQ(craft.pressedLayer->layerHeight, 32);
    craft.setSize(40, 50);
    EXPECT_EQ(craft.height, 50);
    EXPECT_FLOAT_EQ(craft.normalLayer->layerHeight, 50);
}

TEST(ButtonTest, ACategoryButtonNeverShowsASecondImage) {
    Button* current = nullptr;
    // The tab keeps the address of the caller's pointer, not the pointer's value, so it sees later
    // changes to current. That variable has to outlive the tab.
    CategoryButton tab(4, nullptr, nullptr, &current);
    EXPECT_FALSE(tab.isSecondImage(true));
    EXPECT_EQ(tab.current, &current);
    CategoryButton named("Blocks", 5, nullptr, nullptr, &current);
    EXPECT_EQ(named.msg, "Blocks");
    EXPECT_EQ(named.id, 5);
}

// The button is made with an on value of 1.0 and an off value of 0.0. At 0.995 it counts as on, so
// a toggle goes to 0.0, whereas 0.5 is too far away and goes to 1.0.
TEST(ButtonTest, AFloatOptionButtonCountsAsOnNearItsOnValue) {
    Options options;
    OptionButton b(&Options::Option::SOUND, 1.0f, 0.0f);
    struct Case {
        const char* name;
        float current;
        float afterToggle;
    } cases[] = {
        {"exactly on", 1.0f, 0.0f},
        {"just under on", 0.995f, 0.0f},
        {"clearly off", 0.5f, 1.0f},
        {"off", 0.0f, 1.0f},
    };
    for (const Case& c : cases) {
        options.set(&Options::Option::SOUND, c.current);
        // The option was changed without the button knowing, so the button must reread it before
        // its picture is checked. After toggle no such call is needed, because toggle updates
        // secondImage itself.
        b.updateImage(&options);
        EXPECT_EQ(b.isSecondImage(false), c.afterToggle == 0.0f) << c.name;
        b.toggle(&options);
        EXPECT_FLOAT_EQ(options.getProgressValue(&Options::Option::SOUND), c.afterToggle) << c.name;
        EXPECT_EQ(b.secondImage, c.afterToggle == 1.0f) << c.name;
    }
}

TEST(ButtonTest, AToggleOptionButtonFlipsItsOptionOnAPressInsideItself) {
    Cubeshire game;
    OptionButton b(&Options::Option::VIEW_BOBBING);
    b.x = 10;
    b.y = 10;
    // The starting value is read rather than assumed, so the test holds whatever the option's
    // default is.
    const bool before = game.options.getBooleanValue(&Options::Option::VIEW_BOBBING);
    // The button is 48 units square at (10, 10), which puts (20, 20) inside and (100, 100)
    // outside. The first call fails on its button number and the second on its position, so each
    // condition is tested alone.
    b.mouseClicked(&game, 20, 20, 2);
    b.mouseClicked(&game, 100, 100, 1);
    EXPECT_EQ(game.options.getBooleanValue(&Options::Option::VIEW_BOBBING), before)
        << "a right press or one outside does nothing";
    b.mouseClicked(&game, 20, 20, 1);
    EXPECT_EQ(game.options.getBooleanValue(&Options::Option::VIEW_BOBBING), !before);
    EXPECT_EQ(b.secondImage, !before);
    EXPECT_EQ(b.isSet(&game.options), !before);
}

// With no option behind it the button accepts null options in all three calls. The order matters:
// toggle leaves secondImage false, and the updateImage after it ends with true.
TEST(ButtonTest, AnOptionButtonWithoutAnOptionFlipsItsOwnState) {
    OptionButton b(true);
    EXPECT_TRUE(b.isSet(nullptr));
    b.toggle(nullptr);
    EXPECT_FALSE(b.secondImage);
    b.updateImage(nullptr);
    EXPECT_TRUE(b.secondImage);
}

} // namespace
