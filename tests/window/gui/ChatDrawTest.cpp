#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <algorithm>
#include <memory>
#include <string>

#include "client/Cubeshire.h"
#include "client/gui/Gui.h"
#include "client/gui/screens/ChatScreen.h"
#include "util/Util.h"
#include "window/support/GuiDrawTest.h"

namespace {

int grey(unsigned rgba) { return static_cast<int>(rgba >> 24); }

// The chat lines of the HUD and the chat screen drawn with the generated
// font into GUI space of 427 × 240 units, over a mid-grey window so that
// both the dark line backgrounds and the light text show.
class ChatDrawTest : public GuiDrawTest {
protected:
    void SetUp() override {
        GuiDrawTest::SetUp();
        if (HasFatalFailure()) return;
        // The game's own cache, so the buttons find their images.
        game.textures = std::move(textures);
        game.font = std::make_unique<Font>(platform.get(), nullptr, "font/default8.png", game.textures.get());
        game.width = GuiWidth * Scale;
        game.height = GuiHeight * Scale;
        Gui::GuiScale = Scale;
        Gui::InvGuiScale = 1.0f / Scale;
        clear();
    }
    void TearDown() override {
        chat.reset();
        game.font.reset();
        game.textures.reset();  // while the context is there
        Gui::GuiScale = 1.0f;
        Gui::InvGuiScale = 1.0f;
        GuiDrawTest::TearDown();
    }
    static void clear() {
        glClearColor(0.5f, 0.5f, 0.5f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    void hudLines() { game.gui.renderChatMessages(0, 0, 0, false, game.font.get()); }
    void add(const std::string& text, int age) {
        game.gui.addMessage("", text, 200);
        game.gui.guiMessages.front().age = age;
    }
    // Any unit of the row lit brighter than the background, over x 2 … 200.
    bool rowLit(int y) const {
        for (int x = 2; x < 200; x++) {
            if (grey(at(x, y)) > 170) return true;
        }
        return false;
    }
    // The brightest grey of a row.
    int brightest(int y) const {
        int best = 0;
        for (int x = 2; x < 300; x++) best = std::max(best, grey(at(x, y)));
        return best;
    }

    Cubeshire game;
    std::unique_ptr<ChatScreen> chat;
};

TEST_F(ChatDrawTest, HudLinesHaveAHalfDarkBackgroundToTheChatWidth) {
    game.gui.guiWidth = 300;
    add("hello", 0);
    hudLines();
    EXPECT_NEAR(grey(at(250, 30)), 64, 3) << "background of alpha 127 over grey 128";
    EXPECT_NEAR(grey(at(301, 30)), 64, 3);
    EXPECT_NEAR(grey(at(302, 30)), 128, 2) << "it ends at the chat width + 2";
    EXPECT_NEAR(grey(at(1, 30)), 128, 2) << "and starts at x 2";
    EXPECT_NEAR(grey(at(250, 25)), 128, 2) << "one unit above the text";
    EXPECT_TRUE(rowLit(28)) << "the text at y 27";
}

TEST_F(ChatDrawTest, HudLinesFadeOverTheLastTenthAndExpire) {
    game.gui.guiWidth = 300;
    add("expired", 200);
    add("fading", 190);
    add("fresh", 0);
    hudLines();
    // Oldest on top: the fading line is row 1, the fresh one row 2; the
    // expired line takes no row.
    EXPECT_NEAR(grey(at(250, 30)), 128 * (255 - 31) / 255, 3) << "alpha 63: background of 31";
    EXPECT_NEAR(grey(at(250, 39)), 64, 3);
    EXPECT_NEAR(grey(at(250, 48)), 128, 2) << "no third row";
    EXPECT_LT(brightest(28), brightest(37)) << "the fading text is dimmer";
}

TEST_F(ChatDrawTest, OnlyTheTenNewestLiveLinesAreShown) {
    game.gui.guiWidth = 300;
    for (int i = 0; i < 12; i++) add("line " + std::to_string(i), 0);
    hudLines();
    for (int k = 1; k <= 10; k++) EXPECT_NEAR(grey(at(250, 18 + 9 * k + 3)), 64, 3) << "row " << k;
    EXPECT_NEAR(grey(at(250, 18 + 9 * 11 + 3)), 128, 2) << "no eleventh row";
    clear();
    game.gui.renderChatMessages(0, 0, 0, true, game.font.get());
    EXPECT_NEAR(grey(at(250, 30)), 128, 2) << "hidden: nothing";
}

TEST_F(ChatDrawTest, SlashLinesAreGrey) {
    add("/x", 0);
    add("plain", 0);
    hudLines();
    EXPECT_NEAR(brightest(28), 0x7F, 3) << "the '/' line";
    EXPECT_EQ(brightest(37), 0xFF) << "the other line";
}

// ---- the chat screen ----

TEST_F(ChatDrawTest, ScreenLogStacksWrappedLinesByTheFontsLineHeight) {
    // Keyboard hidden: the input box is the keyboard button's 20 units, so
    // the log ends at y 220. The older line wraps to three rows.
    std::string longLine;
    while (font->width(longLine) < 2 * GuiWidth + 40) longLine += "wrap ";
    game.gui.addMessage("", longLine, 200);
    game.gui.addMessage("", "newest", 200);
    chat = std::make_unique<ChatScreen>();
    static_cast<Screen&>(*chat).init(&game, GuiWidth, GuiHeight);
    chat->tick();
    ASSERT_EQ(chat->chatLog.size(), 2u);
    clear();
    chat->render(0, 0, 0.0f);
    gl.keepScreenshot("chat-screen-log.png");
    // Rows of text at 180, 190, 200 and the newest at 210 (lit through the
    // middle of small letters); the unit after each row of glyphs and their
    // shadow stays clear.
    for (int y : {184, 194, 204, 214}) EXPECT_TRUE(rowLit(y)) << y;
    for (int y : {189, 199, 209, 219}) EXPECT_FALSE(rowLit(y)) << "no overlap at " << y;
    EXPECT_FALSE(rowLit(174)) << "three rows, not four";
}

TEST_F(ChatDrawTest, ScreenInputBoxGrowsWithTheLine) {
    chat = std::make_unique<ChatScreen>();
    static_cast<Screen&>(*chat).init(&game, GuiWidth, GuiHeight);
    // A line that wraps to two rows in the box's width: 2 · 10 + 4 (the
    // box takes no more characters than a chat packet carries).
    while (font->height(chat->chatText, GuiWidth - 20 - 4) < 20 &&
           Util::utf8len(chat->chatText) + 3 <= ChatScreen::MaxLength) {
        chat->keyboardNewChar("ab ", 0);
    }
    ASSERT_EQ(font->height(chat->chatText, GuiWidth - 20 - 4), 20);
    chat->render(0, 0, 0.0f);
    gl.keepScreenshot("chat-screen-input.png");
    EXPECT_EQ(grey(at(300, 240 - 24)), 0) << "the box is 24 units high";
    EXPECT_NEAR(grey(at(300, 240 - 25)), 64, 3) << "the translucent backdrop above it";
    EXPECT_NEAR(grey(at(410, 240 - 23)), 64, 3) << "the box stops at the keyboard button";
}

} // namespace
