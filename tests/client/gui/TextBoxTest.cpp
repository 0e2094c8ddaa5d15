/*
 * Runs a TextBox through whole edits on a test game and platform: a press and release inside give
 * it focus, typed input passes a character filter and a length limit, and Return, Done or Back
 * ends the edit. Ending stores the text in the box's option or reports the box's key to an owner
 * screen. Typing and backspace work during an edit alone, so tests focus the box first. The
 * on-screen keyboard comes and goes with the focus.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/gui/Screen.h"
#include "client/gui/components/TButton.h"
#include "client/gui/components/TextBox.h"
#include "client/support/GuiGameTest.h"

using Option = Options::Option;

namespace {

// A screen that notes the keys its text boxes hand back.
class OwnerScreen : public Screen {
public:
    void editEnded(int key) { ended.push_back(key); }
    std::vector<int> ended;
};

class TextBoxTest : public GuiGameTest<> {
protected:
    void SetUp() override {
        GuiGameTest::SetUp();
        // The size is set directly, and the Done button's place in the top right corner is
        // measured against this 427.
        screen.width = 427;
        screen.height = 240;
        game.screen = &screen;
    }
    void TearDown() override {
        game.screen = nullptr;
        GuiGameTest::TearDown();
    }

    // A name box placed at (10, 20), 100 × 18, as the options rows place it.
    std::unique_ptr<TextBox> nameBox() {
        auto box = std::make_unique<TextBox>(&game, &Option::NAME, "Name");
        box->setValidChars(TextBox::extendedAcsii, TextBox::extendedAcsiiLength);
        place(*box);
        return box;
    }
    // Height is not set here; the box brings its own.
    static void place(TextBox& box) {
        box.x = 10;
        box.y = 20;
        box.width = 100;
    }
    // A press and a release at the same inner point. A failed ASSERT leaves this helper but not
    // the test that called it.
    void focus(TextBox& box) {
        box.mouseClicked(&game, 15, 25, 1);
        box.mouseReleased(&game, 15, 25, 1);
        ASSERT_TRUE(box.isFocused());
    }
    // The closing 0 marks the input as final; 1 would make it provisional, to be replaced by the
    // next one.
    void type(TextBox& box, const std::string& text) { box.keyboardNewChar(&game, text, 0); }

    OwnerScreen screen;
};

TEST_F(TextBoxTest, InputIsFilteredByItsFirstByteAndRefusedWholeWhenTooLong) {
    struct Case {
        const char* name;
        const char* before;
        const char* input;
        const char* after;
    } cases[] = {
        {"a letter", "", "a", "a"},
        {"space", "ab", " ", "ab "},
        {"grave accent", "", "`", "`"},
        {"at sign refused", "ab", "@", "ab"},
        {"slash refused", "ab", "/", "ab"},
        {"colon refused", "ab", ":", "ab"},
        {"beyond ASCII refused", "ab", "\xc3\xa9", "ab"},
        {"a paste is judged by its first character", "", "a@/b", "a@/b"},
        {"the sixteenth character", "abcdefghijklmno", "p", "abcdefghijklmnop"},
        {"a seventeenth is refused", "abcdefghijklmnop", "q", "abcdefghijklmnop"},
        {"two that would reach seventeen are refused whole", "abcdefghijklmno", "pq", "abcdefghijklmno"},
    };
    // The name limit is 16 characters: 15 plus "p" fits, while 15 plus "pq" is dropped entirely
    // instead of keeping the "p". "a@/b" gets through because the filter looks at the "a" alone.
    for (const Case& c : cases) {
        auto box = nameBox();
        focus(*box);
        // Set after focusing, so the case starts from exactly this text whatever name is stored.
        box->setTextboxText(c.before);
        type(*box, c.input);
        EXPECT_EQ(box->getText(), c.after) << c.name;
    }
}

TEST_F(TextBoxTest, LimitsCountCharactersNotBytesAndFiltersCanBeEmptyOrAbsent) {
    // At most 3 characters. A null filter means no filter at all, unlike a filter of length 0,
    // which is tried further down.
    auto box = std::make_unique<TextBox>(&game, "Seed", 3, nullptr, 0, nullptr, nullptr, 0, 7);
    place(*box);
    focus(*box);
    type(*box, "\xc3\xa9\xc3\xa9");  // two characters of two bytes each
    type(*box, "\xe2\x82\xac");      // a third of three bytes
    EXPECT_EQ(box->getText(), "\xc3\xa9\xc3\xa9\xe2\x82\xac");
    // The text holds 2 + 2 + 3 = 7 bytes but 3 characters, so it is exactly full.
    type(*box, "x");
    EXPECT_EQ(box->getText(), "\xc3\xa9\xc3\xa9\xe2\x82\xac");
    // Key 8 is backspace. It has to remove all three bytes of the last character, or a broken
    // UTF-8 sequence would stay behind.
    box->keyPressed(&game, 8);
    EXPECT_EQ(box->getText(), "\xc3\xa9\xc3\xa9") << "backspace takes one whole character";

    box->setValidChars(TextBox::numberChars, 0);
    type(*box, "1");
    EXPECT_EQ(box->getText(), "\xc3\xa9\xc3\xa9") << "an empty filter refuses everything";
    box->setValidChars(TextBox::numberChars, TextBox::numberCharsLength);
    type(*box, "1");
    // The literal is split because a hex escape takes in every hex digit that follows: joined, the
    // 1 would become part of the escape.
    EXPECT_EQ(box->getText(), "\xc3\xa9\xc3\xa9" "1");

    // Backspace on empty text must leave it empty and not reach before its start.
    box->setText("");
    box->keyPressed(&game, 8);
    EXPECT_EQ(box->getText(), "");
}

TEST_F(TextBoxTest, AProvisionalInputIsReplacedByTheNext) {
    auto box = std::make_unique<TextBox>(&game, "Name", 16, nullptr, 0, nullptr, nullptr, 0, 0);
    place(*box);
    focus(*box);
    type(*box, "a");
    // "b" is provisional, so "c" takes its place and gives "ac". "c" is final, so "d" is appended.
    box->keyboardNewChar(&game, "b", 1);
    box->keyboardNewChar(&game, "c", 0);
    EXPECT_EQ(box->getText(), "ac");
    box->keyboardNewChar(&game, "d", 0);
    EXPECT_EQ(box->getText(), "acd");
}

TEST_F(TextBoxTest, OnlyAPressAndReleaseInsideStartsEditing) {
    auto box = nameBox();
    box->mouseClicked(&game, 15, 25, 1);
    box->mouseReleased(&game, 200, 25, 1);
    EXPECT_FALSE(box->isFocused()) << "dragged out before the release";
    EXPECT_FALSE(platform.isKeyboardVisible());

    box->mouseClicked(&game, 200, 25, 1);
    box->mouseReleased(&game, 15, 25, 1);
    EXPECT_FALSE(box->isFocused()) << "pressed outside";

    // The right edge is 10 + 100 = 110 and counts as inside; the last row is 20 + 18 - 1 = 37.
    box->mouseClicked(&game, 110, 37, 1);  // the right edge is inside, the last row too
    box->mouseReleased(&game, 110, 37, 1);
    EXPECT_TRUE(box->isFocused());
    EXPECT_TRUE(box->suppressOtherGUI());
    EXPECT_TRUE(platform.isKeyboardVisible());

    // Typing is ignored unless editing.
    auto idle = nameBox();
    const std::string before = idle->getText();
    type(*idle, "x");
    idle->keyPressed(&game, 8);
    EXPECT_EQ(idle->getText(), before);
}

TEST_F(TextBoxTest, ReturnDoneAndBackAllStoreTheNameAndOnlyAnEditConsumesBack) {
    enum End { Return, Done, Back };
    struct Case {
        const char* name;
        End end;
    } cases[] = {{"return", Return}, {"done", Done}, {"back", Back}};
    for (const Case& c : cases) {
        auto box = nameBox();
        // Without an edit Back is not consumed and the box reports false, which leaves the key to
        // others.
        EXPECT_FALSE(box->backPressed(&game, 0)) << c.name << ": nothing to end";
        focus(*box);
        box->setTextboxText("Tamsin");
        switch (c.end) {
        case Return:
            box->keyPressed(&game, 13);
            break;
        case Done: {
            Touch::TButton* done = box->getDoneButton();
            EXPECT_EQ(done->x, 427 - done->width) << c.name << ": Done sits in the top right corner";
            const int dx = done->x + 2, dy = done->y + 2;
            // During an edit the Done button is reached through the focused mouse hooks, not
            // through mouseClicked. Two units in from its corner is a point on the button.
            box->focusuedMouseClicked(&game, dx, dy, 1);
            box->focusuedMouseReleased(&game, dx, dy, 1);
            break;
        }
        case Back:
            EXPECT_TRUE(box->backPressed(&game, 0)) << c.name;
            break;
        }
        EXPECT_FALSE(box->isFocused()) << c.name;
        EXPECT_FALSE(platform.isKeyboardVisible()) << c.name;
        EXPECT_EQ(game.options.getStringValue(&Option::NAME), "Tamsin") << c.name;
    }
}

TEST_F(TextBoxTest, APressOnDoneReleasedElsewhereKeepsEditing) {
    auto box = nameBox();
    focus(*box);
    Touch::TButton* done = box->getDoneButton();
    // Done needs both halves of the click on it; the two attempts below each get one half right.
    box->focusuedMouseClicked(&game, done->x + 2, done->y + 2, 1);
    box->focusuedMouseReleased(&game, 5, 200, 1);
    EXPECT_TRUE(box->isFocused());
    box->focusuedMouseClicked(&game, 5, 200, 1);
    box->focusuedMouseReleased(&game, done->x + 2, done->y + 2, 1);
    EXPECT_TRUE(box->isFocused()) << "the press did not begin on Done";
}

TEST_F(TextBoxTest, AnEmptyNameComesBackAsTheDefault) {
    auto box = nameBox();
    focus(*box);
    box->setTextboxText("");
    box->keyPressed(&game, 13);
    // Checked on its own, since the comparison below would also hold if both texts were empty.
    EXPECT_FALSE(box->getText().empty());
    EXPECT_EQ(box->getText(), game.options.getStringValue(&Option::NAME));
}

TEST_F(TextBoxTest, ALockedNameTurnsTheBoxGreyAndDropsTheEdit) {
    auto box = nameBox();
    const std::string stored = game.options.getStringValue(&Option::NAME);
    focus(*box);
    box->setTextboxText("Changed");
    // A signed-in connector locks the name. The box notices on its next tick, so the edit ends
    // there without "Changed" being stored.
    game.connector = std::make_shared<StatusConnector>(TarvokConnectionStatusSignedIn);
    box->tick(&game);
    EXPECT_FALSE(box->isFocused());
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(platform.isKeyboardVisible());
    EXPECT_EQ(game.options.getStringValue(&Option::NAME), stored);

    // With the connector gone, the next tick enables the box again.
    game.connector.reset();
    box->tick(&game);
    EXPECT_TRUE(box->isEnabled());
}

TEST_F(TextBoxTest, TheOwnerHearsEveryEndOfAnEditWithTheBoxKey) {
    // The cast fits the member function to the callback type; calling it is valid because the
    // owner passed along, screen, really is an OwnerScreen.
    TextBox box(&game, "World name", 32, nullptr, 0, &screen, static_cast<TextBox::Callback>(&OwnerScreen::editEnded),
                0, 42);
    place(box);
    EXPECT_EQ(box.getDoneButton()->height, 38);
    EXPECT_FALSE(box.loseFocus(&game));
    focus(box);
    box.keyPressed(&game, 13);
    focus(box);
    box.backPressed(&game, 1);
    // One entry each for Return and Back. The loseFocus call before the first edit had nothing to
    // end and so reported nothing.
    EXPECT_EQ(screen.ended, (std::vector<int>{42, 42}));
}

} // namespace
