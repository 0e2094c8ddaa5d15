#include "window/GameFlowTest.h"

// In a new creative world: the wheel moves the hotbar's selection, 't'
// opens the chat, a typed line is sent with Return and shows in the log.
namespace {

constexpr GameFlowTest::Point MiddleOfTheView{427, 200};

// The light band of the selection frame's top edge over hotbar slot i, in
// window pixels (nine slots of 20 units from x 52); over a slot that is not
// selected the dark hotbar body shows there.
struct Strip {
    int x0, y0, x1, y1;
};
Strip frameTop(int slot) { return {3 * (52 + 20 * slot) + 6, 415, 3 * (52 + 20 * slot) + 54, 417}; }

} // namespace

class ChatFlowTest : public GameFlowTest {
protected:
    bool slotSelected(const std::string& shot, int slot) {
        const Strip s = frameTop(slot);
        return waitFor(shot, s.x0, s.y0, s.x1, s.y1, [](const Region& r) { return r.red > 150 && r.green > 150; }, 5);
    }
};

TEST_F(ChatFlowTest, TheWheelMovesTheSelectionAndATypedLineShowsInTheChat) {
    makeWorld("chat", false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(waitForHotbar("chat-world.png")) << game->output();
    ASSERT_TRUE(slotSelected("chat-hotbar-first.png", 0)) << "the first slot is selected";

    const std::string id = std::to_string(window);
    const std::string notch = "xdotool mousemove --window " + id + " " + std::to_string(MiddleOfTheView.x) + " " +
                              std::to_string(MiddleOfTheView.y) + " click 5";
    // Each notch once the game has shown the one before.
    ASSERT_EQ(std::system(notch.c_str()), 0);
    ASSERT_TRUE(slotSelected("chat-hotbar-scrolled-once.png", 1)) << "one notch on: the second slot";
    ASSERT_EQ(std::system(notch.c_str()), 0);
    ASSERT_TRUE(slotSelected("chat-hotbar-scrolled.png", 2)) << "two notches on: the third slot";
    ASSERT_FALSE(slotSelected("chat-hotbar-scrolled.png", 0));

    ASSERT_TRUE(WindowTools::key(window, "t"));
    // The chat screen's Back button in the top right corner.
    ASSERT_TRUE(waitFor("chat-open.png", 750, 40, 820, 65, buttonGrey)) << "the chat screen";
    ASSERT_EQ(std::system(("xdotool type --window " + id + " --delay 60 'hello there'").c_str()), 0);
    ASSERT_TRUE(waitFor("chat-typed.png", 0, 400, 300, 440, [](const Region& r) { return r.nearWhite > 60; }))
        << "the line being typed";
    ASSERT_TRUE(WindowTools::key(window, "Return"));
    ASSERT_TRUE(waitFor("chat-sent.png", 0, 400, 330, 455, [](const Region& r) { return r.nearWhite > 60; }))
        << "the sent line in the log";
    closeGame();
}
