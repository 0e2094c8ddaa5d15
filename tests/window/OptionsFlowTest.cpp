#include <string>

#include "window/GameFlowTest.h"

// Changing settings as a player would: from the title's gear to the options
// screen, the view distance and the sound level dragged, fancy graphics
// switched off, Back; the file holds the changes, and a restarted game
// keeps them.
namespace {

constexpr GameFlowTest::Point GearButton{800, 430};
constexpr GameFlowTest::Point BackButton{69, 39};
constexpr GameFlowTest::Point GraphicsTab{57, 333};
constexpr GameFlowTest::Point AudioTab{57, 420};
// Rows of a pane, in window pixels: a slider 100 units wide from GUI x 174
// in the first row, a toggle in the second.
constexpr GameFlowTest::Point FirstSliderMiddle{672, 147};
constexpr GameFlowTest::Point FirstSliderLeftEnd{500, 147};
constexpr GameFlowTest::Point SecondRowToggle{765, 216};
// The first slider's knob at its left end, and the second row's toggle.
constexpr int KnobLeftEnd[4] = {515, 120, 570, 165};
constexpr int Toggle[4] = {712, 190, 822, 244};

bool has(const std::string& text, const std::string& line) { return text.find(line + "\n") != std::string::npos; }

} // namespace

class OptionsFlowTest : public GameFlowTest {
protected:
    // The knob shows at the left end once the game has taken the release:
    // only then may the pointer move on, as the knob follows it while held.
    bool knobAtLeftEnd(const std::string& name) {
        return waitFor(name, KnobLeftEnd[0], KnobLeftEnd[1], KnobLeftEnd[2], KnobLeftEnd[3],
                       [](const Region& r) { return r.nearWhite > 100; });
    }
    bool toggleOff(const std::string& name) {
        return waitFor(name, Toggle[0], Toggle[1], Toggle[2], Toggle[3],
                       [](const Region& r) { return !(r.green > r.red + 30 && r.green > r.blue + 30); });
    }
    void openOptions() {
        click(GearButton);
        ASSERT_TRUE(waitFor("flow-options.png", 0, 100, 30, 470,
                            [](const Region& r) { return r.red > 100 && r.red > r.blue; }))
            << "the category strip's warm grey";
    }
};

TEST_F(OptionsFlowTest, SliderAndToggleChangesAreSavedAndKeptAcrossARestart) {
    const std::string before = settingsFile("options.txt");
    ASSERT_TRUE(has(before, "gfx_renderdistance:2")) << before;
    ASSERT_TRUE(has(before, "gfx_fancygraphics:1")) << before;
    ASSERT_TRUE(has(before, "audio_sound:1")) << before;

    openOptions();
    click(GraphicsTab);
    ASSERT_TRUE(waitFor("flow-options-graphics.png", 520, 130, 830, 165,
                        [](const Region& r) { return r.distinctColours > 2; }))
        << "the view distance slider";
    // View distance: from its place to the left end, the nearest step "3".
    ASSERT_TRUE(drag(FirstSliderMiddle, FirstSliderLeftEnd, [&] { return knobAtLeftEnd("flow-options-dragging.png"); }))
        << "the view distance's knob follows the pointer";
    ASSERT_TRUE(knobAtLeftEnd("flow-options-distance.png")) << "the view distance at its nearest step";
    click(SecondRowToggle);
    ASSERT_TRUE(toggleOff("flow-options-plain.png")) << "fancy graphics off";
    click(AudioTab);
    ASSERT_TRUE(waitFor("flow-options-audio.png", 0, 100, 30, 470, [](const Region& r) { return r.red > 100; }));
    // The audio pane is up once its slider's knob has left the place the
    // view distance's knob took.
    ASSERT_TRUE(waitFor("flow-options-audio.png", KnobLeftEnd[0], KnobLeftEnd[1], KnobLeftEnd[2], KnobLeftEnd[3],
                        [](const Region& r) { return r.nearWhite < 20; }))
        << "the sound slider";
    ASSERT_TRUE(drag(FirstSliderMiddle, FirstSliderLeftEnd, [&] { return knobAtLeftEnd("flow-options-muting.png"); }))
        << "the sound's knob follows the pointer";
    ASSERT_TRUE(knobAtLeftEnd("flow-options-silent.png")) << "the sound at its lowest";
    click(BackButton);
    ASSERT_TRUE(waitFor("flow-options-back.png", 290, 280, 560, 350, buttonGrey)) << "back on the title";

    const std::string after = settingsFile("options.txt");
    EXPECT_TRUE(has(after, "gfx_renderdistance:3")) << after;
    EXPECT_TRUE(has(after, "gfx_fancygraphics:0")) << after;
    EXPECT_TRUE(has(after, "audio_sound:0")) << after;

    closeGame();
    startGame();
    const std::string restarted = settingsFile("options.txt");
    EXPECT_TRUE(has(restarted, "gfx_renderdistance:3")) << restarted;
    EXPECT_TRUE(has(restarted, "gfx_fancygraphics:0")) << restarted;
    EXPECT_TRUE(has(restarted, "audio_sound:0")) << restarted;
    openOptions();
    click(GraphicsTab);
    ASSERT_TRUE(waitFor("flow-options-restarted.png", 520, 130, 830, 165,
                        [](const Region& r) { return r.distinctColours > 2; }));
    closeGame();
}
