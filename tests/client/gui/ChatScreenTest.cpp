/*
 * These tests drive an open chat screen and watch the places a line can end up: the typed text,
 * the HUD's log, the screen's copy of that log and the packets handed to the session. Most of them
 * call the screen's key and character handlers directly, while the last one goes through the
 * keyboard queue and the game's input pass. The fixture installs a font and a recording session
 * before it opens the screen. GUI scale and keyboard state are static, so the fixture puts them
 * back after each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/gui/Gui.h"
#include "client/gui/components/BlankButton.h"
#include "client/gui/components/TButton.h"
#include "client/gui/screens/ChatScreen.h"
#include "client/input/Keyboard.h"
#include "client/renderer/Font.h"
#include "client/support/ModeWorld.h"
#include "network/PacketUtil.h"
#include "network/packet/MessagePacket.h"
#include "platform/AppPlatform.h"
#include "util/BitStream.h"
#include "util/Util.h"

namespace {

using Lines = std::vector<std::string>;

// The network session, with the chat packets it is handed written down.
class ChatSession : public RecordingSession {
public:
    // Each chat packet is noted as handed over, then written to a stream and read back, so tests
    // can compare both ends of the trip. Every packet, chat or not, still goes on to the base
    // session, which keeps its own record.
    void send(Packet& packet) override {
        if (auto* m = dynamic_cast<MessagePacket*>(&packet)) {
            chat.push_back(m->source + ": " + m->message);
            // As the receiving machine reads it.
            BitStream stream;
            m->write(&stream);
            // The first byte is what write puts ahead of the fields that read expects. The pointer
            // moves on by one and the length shrinks by one, so the reader does not run past the
            // end.
            BitStream in(stream.getData() + 1, stream.getNumberOfBytesUsed() - 1);
            MessagePacket received;
            // A packet that cannot be read back adds nothing, so wire can be shorter than chat.
            // Tests check the size of wire before they index it.
            if (received.read(&in)) wire.push_back(received.message);
        }
        RecordingSession::send(packet);
    }
    std::vector<std::string> chat;
    std::vector<std::string> wire;
};

// A platform without images; its keyboard flag is the base one.
class KeyboardPlatform : public AppPlatform {
public:
    std::string getImagePath(const std::string& name, bool) override { return name; }
    void loadPNG(ImageData&, const std::string&, bool) override {}
};

// The chat screen open over the stone world of a local game, its player
// named Tester.
class ChatScreenTest : public ModeWorldTest {
protected:
    void SetUp() override {
        ModeWorldTest::SetUp();
        // The HUD drops lines while the game has no font, and log() would then stay empty in every
        // test.
        game.font = std::make_unique<Font>(nullptr, nullptr, "font/none.png", nullptr);
        auto recording = std::make_unique<ChatSession>();
        // The plain pointer is taken before the move, because the unique_ptr is null afterwards.
        // The game owns the session, so chatSession is valid only while that session stays
        // installed.
        chatSession = recording.get();
        game.raknetInstance = std::move(recording);
        game.width = 854;
        game.height = 480;
        Gui::GuiScale = 2.0f;  // 427 × 240 units
        Gui::InvGuiScale = 0.5f;
        Keyboard::reset();
        // The game receives the screen as a plain pointer and no test deletes it. Tests that go on
        // after closing it make a new screen instead of using the old pointer again.
        chat = new ChatScreen();
        game.setScreen(chat);
        ASSERT_EQ(game.screen, chat);
    }
    // The screen is closed first, while the game, its HUD and the world it works with still exist.
    // The scales then return to 1 for tests that expect unscaled units.
    void TearDown() override {
        game.setScreen(nullptr);
        Keyboard::reset();
        Gui::GuiScale = 1.0f;
        Gui::InvGuiScale = 1.0f;
        ModeWorldTest::TearDown();
    }

    // The text is passed on one byte at a time, which suits ASCII only. A character of several
    // bytes must go to keyboardNewChar whole. The 0 marks each input as final rather than
    // provisional.
    void type(const std::string& text) {
        for (char c : text) chat->keyboardNewChar(std::string(1, c), 0);
    }
    void send(const std::string& line) {
        // A draft or a line recalled from the history may still be in the box and would otherwise
        // be sent in front of the new text.
        chat->chatText.clear();
        type(line);
        chat->keyPressed(ChatScreen::KEY_ENTER);
    }
    Lines log() const {
        Lines out;
        for (const GuiMessage& m : game.gui.guiMessages) out.push_back(m.text);
        return out;
    }

    ChatScreen* chat = nullptr;
    ChatSession* chatSession = nullptr;
};

TEST_F(ChatScreenTest, TheHudHidesItsChatLinesWhileTheScreenIsOpen) {
    EXPECT_TRUE(game.gui.chatHidden);
    EXPECT_FALSE(chat->isPauseScreen());
    EXPECT_TRUE(chat->closeOnPlayerHurt());
    EXPECT_TRUE(chat->renderGameBehind());
    ASSERT_EQ(chat->buttons.size(), 3u);
    EXPECT_EQ(chat->buttons[0]->msg, "Back");
    // The button is placed from the right edge in GUI units: 854 pixels at scale 2 are 427 units,
    // so x is 385.
    EXPECT_EQ(chat->buttons[0]->x, 427 - 42);
    EXPECT_EQ(chat->buttons[0]->y, 8);
    game.setScreen(nullptr);
    EXPECT_FALSE(game.gui.chatHidden) << "back when it closes";
}

TEST_F(ChatScreenTest, TheBackButtonAndTheBackKeyClose) {
    chat->buttonClicked(chat->backButton.get());
    EXPECT_EQ(game.screen, nullptr);

    chat = new ChatScreen();
    game.setScreen(chat);
    // A back key press is reported as handled but has no effect, and the release does the work.
    // With the keyboard up, the first release only hides it and the second closes the screen, so
    // leaving takes two full presses.
    EXPECT_TRUE(chat->handleBackEvent(true));
    EXPECT_EQ(game.screen, chat) << "the press alone does nothing";
    chat->buttonClicked(chat->textAreaButton.get());
    EXPECT_TRUE(chat->keyboardVisible);
    EXPECT_FALSE(chat->textAreaButton->active);
    EXPECT_TRUE(chat->handleBackEvent(false));
    EXPECT_EQ(game.screen, chat) << "the release first hides the keyboard";
    EXPECT_FALSE(chat->keyboardVisible);
    EXPECT_TRUE(chat->handleBackEvent(false));
    EXPECT_EQ(game.screen, nullptr);
}

TEST_F(ChatScreenTest, ADesktopKeepsTheTextInputOnWhileTheChatIsOpen) {
    // The platform passes typed text only while its keyboard is up.
    KeyboardPlatform platform;
    game.setPlatform(&platform);
    // The fixture's screen was opened before this platform was set. It is closed here so that each
    // case opens its own screen with the platform in place.
    game.setScreen(nullptr);
    struct Case {
        const char* name;
        bool mouse;
        bool textOnOpen;
    } cases[] = {{"desktop", true, true}, {"touch screen", false, false}};
    for (const Case& c : cases) {
        game.supportsNonTouchscreen = c.mouse;
        game.options.useTouchscreen = !c.mouse;
        chat = new ChatScreen();
        game.setScreen(chat);
        // Two flags are compared from here on. The screen's keyboardVisible chooses its layout,
        // and the platform's flag decides whether typed text arrives. On a desktop the first is
        // false while the second is true.
        EXPECT_FALSE(chat->keyboardVisible) << c.name << ": the layout without the on-screen keyboard";
        EXPECT_EQ(platform.isKeyboardVisible(), c.textOnOpen) << c.name;
        chat->buttonClicked(chat->textAreaButton.get());
        EXPECT_TRUE(platform.isKeyboardVisible()) << c.name << ": a tap on the line";
        // This release hides the on-screen keyboard but leaves the chat open. A desktop must keep
        // receiving text at this point, while a touch screen turns the input off.
        chat->handleBackEvent(false);
        EXPECT_EQ(platform.isKeyboardVisible(), c.textOnOpen) << c.name;
        game.setScreen(nullptr);
        EXPECT_FALSE(platform.isKeyboardVisible()) << c.name << ": closed";
    }
    // The platform is a local variable, so the game must let go of it before the test returns.
    game.setPlatform(nullptr);
}

TEST_F(ChatScreenTest, ALineTakesAtMostWhatAChatPacketCarries) {
    // The box and the packet keep their limits separately. If they drifted apart, a player could
    // type a line that the packet does not carry whole.
    ASSERT_EQ(static_cast<size_t>(ChatScreen::MaxLength), PacketUtil::MAX_CHAT_LENGTH);
    const int most = ChatScreen::MaxLength;
    type(std::string(most - 1, 'a'));
    chat->keyboardNewChar("b", 0);
    EXPECT_EQ(Util::utf8len(chat->chatText), most);
    chat->keyboardNewChar("c", 0);
    EXPECT_EQ(chat->chatText, std::string(most - 1, 'a') + "b") << "further input is dropped";
    // A provisional input rejected at the limit still counts as provisional:
    // the next accepted input replaces the line's last character.
    chat->keyboardNewChar("d", 1);
    EXPECT_EQ(chat->chatText.back(), 'b');
    EXPECT_TRUE(chat->lastInputProvisional);
    chat->keyboardNewChar("e", 0);
    EXPECT_EQ(chat->chatText, std::string(most - 1, 'a') + "e");
    EXPECT_FALSE(chat->lastInputProvisional);
}

// The limit counts characters, not bytes. A full line of é has twice as many bytes as characters,
// and one more x is still refused.
TEST_F(ChatScreenTest, LimitAndBackspaceCountUtf8Characters) {
    const int most = ChatScreen::MaxLength;
    for (int i = 0; i < most; i++) chat->keyboardNewChar("\xC3\xA9", 0);  // é, two bytes
    EXPECT_EQ(Util::utf8len(chat->chatText), most);
    EXPECT_EQ(chat->chatText.size(), 2u * most);
    chat->keyboardNewChar("x", 0);
    EXPECT_EQ(Util::utf8len(chat->chatText), most);
    chat->keyPressed(ChatScreen::KEY_BACKSPACE);
    // Taking away a single byte would leave half a character and make the text invalid UTF-8.
    EXPECT_EQ(chat->chatText.size(), 2u * most - 2) << "one character, both its bytes";
    chat->chatText.clear();
    chat->keyPressed(ChatScreen::KEY_BACKSPACE);
    EXPECT_EQ(chat->chatText, "");
}

// Whatever fits the box arrives whole on the other machines: the line as
// the packet is read there.
TEST_F(ChatScreenTest, TheLongestLineTypedArrivesWhole) {
    // The pieces take one, two and four bytes, so a limit on bytes anywhere along the way would
    // cut the longer ones.
    for (const std::string& piece : {std::string("a"), std::string("\xC3\xA9"), std::string("\xF0\x9F\x98\x80")}) {
        chatSession->wire.clear();
        chat->chatText.clear();
        for (int i = 0; i < 200; i++) chat->keyboardNewChar(piece, 0);
        // The copy is needed because Enter empties the line. It holds what the box accepted of the
        // 200 inputs, which is what has to arrive.
        const std::string typed = chat->chatText;
        chat->keyPressed(ChatScreen::KEY_ENTER);
        ASSERT_EQ(chatSession->wire.size(), 1u);
        EXPECT_EQ(chatSession->wire[0], typed);
    }
}

// A second argument of 1 marks the input as provisional. The d replaces c and the e replaces d,
// giving "abe", and the final "ab" before them is untouched.
TEST_F(ChatScreenTest, ProvisionalInputIsReplacedByTheNext) {
    type("ab");
    chat->keyboardNewChar("c", 1);
    chat->keyboardNewChar("d", 1);
    chat->keyboardNewChar("e", 0);
    EXPECT_EQ(chat->chatText, "abe");
}

// The index runs from 0 to the number of lines, and that last position stands for an empty line.
// From 3, three ups reach 2, 1 and 0, and a fourth stays at 0. Downs go to 1, 2 and 3 and then
// stay, so the next up gives "c" again.
TEST_F(ChatScreenTest, UpAndDownWalkTheLinesSent) {
    for (const char* line : {"a", "b", "c"}) send(line);
    EXPECT_EQ(chat->historyIndex, 3) << "the number of lines sent";
    const struct {
        int key;
        const char* line;
    } walk[] = {
        {ChatScreen::KEY_UP, "c"},   {ChatScreen::KEY_UP, "b"},   {ChatScreen::KEY_UP, "a"},
        {ChatScreen::KEY_UP, "a"},   {ChatScreen::KEY_DOWN, "b"}, {ChatScreen::KEY_DOWN, "c"},
        {ChatScreen::KEY_DOWN, ""},  {ChatScreen::KEY_DOWN, ""},  {ChatScreen::KEY_UP, "c"},
    };
    int step = 0;
    for (const auto& w : walk) {
        chat->keyPressed(w.key);
        EXPECT_EQ(chat->chatText, w.line) << "step " << step++;
    }
}

TEST_F(ChatScreenTest, WithNoHistoryUpKeepsTheLineAndDownClearsIt) {
    type("draft");
    chat->keyPressed(ChatScreen::KEY_UP);
    EXPECT_EQ(chat->chatText, "draft");
    chat->keyPressed(ChatScreen::KEY_DOWN);
    EXPECT_EQ(chat->chatText, "");
}

TEST_F(ChatScreenTest, SendingShowsTheLineAndClearsItTheScreenStaysOpen) {
    send("hello");
    EXPECT_EQ(chatSession->chat, (Lines{"Tester: hello"}));
    EXPECT_EQ(log(), (Lines{"<Tester> hello"}));
    EXPECT_EQ(chat->chatText, "");
    EXPECT_EQ(game.screen, chat);
    // The screen does not read the HUD's log directly. Its own copy is brought up to date in tick,
    // so chatLog is checked only after one.
    chat->tick();
    ASSERT_EQ(chat->chatLog.size(), 1u);
    EXPECT_EQ(chat->chatLog[0].text, "<Tester> hello") << "the screen's copy of the log";
}

TEST_F(ChatScreenTest, AnEmptyLineIsNeitherSentNorKept) {
    chat->keyPressed(ChatScreen::KEY_ENTER);
    EXPECT_TRUE(chatSession->chat.empty());
    EXPECT_TRUE(chat->history.empty());
    EXPECT_TRUE(log().empty());
}

TEST_F(ChatScreenTest, ASlashLineIsAnsweredInALocalGame) {
    send("/x");
    // The log is newest first, so the typed line went in before its answer. The packet is sent as
    // well, even though the slash line was answered here.
    EXPECT_EQ(log(), (Lines{"<server> Error: Command x not found", "<Tester> /x"}));
    EXPECT_EQ(chatSession->chat, (Lines{"Tester: /x"}));
}

TEST_F(ChatScreenTest, InAGameJoinedFromAnotherHostOnlyThePacketGoes) {
    // The flag turns the local world into a copy of another host's. Showing the line here as well
    // would make it appear twice once the host sends it back.
    level->isClientSide = true;
    send("/x");
    send("hi");
    EXPECT_EQ(chatSession->chat, (Lines{"Tester: /x", "Tester: hi"}));
    EXPECT_TRUE(log().empty()) << "the host echoes it";
    level->isClientSide = false;
}

TEST_F(ChatScreenTest, TheCopyOfTheLogFollowsTheHud) {
    game.gui.addMessage("Peer", "one", 200);
    // The difference stays reported until tick takes the new copy. The line put in next keeps the
    // count at one, so comparing sizes alone would miss it.
    EXPECT_TRUE(chat->guiMessagesUpdated());
    chat->tick();
    EXPECT_FALSE(chat->guiMessagesUpdated());
    // Same size, another line: still noticed.
    game.gui.guiMessages[0] = GuiMessage("Peer", "two", 200);
    EXPECT_TRUE(chat->guiMessagesUpdated());
    chat->tick();
    EXPECT_EQ(chat->chatLog[0].text, "<Peer> two");
}

TEST_F(ChatScreenTest, KeysAndTextArriveThroughTheScreensInputPassInTheOrderTheyCame) {
    // A Return pressed in the tick the last letters were typed sends them,
    // and a backspace between letters takes the one before it.
    Keyboard::feedText("hi", 0);
    Keyboard::feed(ChatScreen::KEY_ENTER, 1);
    game.tickInput();
    EXPECT_EQ(chatSession->chat, (Lines{"Tester: hi"}));
    Keyboard::feed(ChatScreen::KEY_ENTER, 0);
    Keyboard::feedText("a", 0);
    Keyboard::feedText("b", 0);
    // The backspace is queued between b and c and must remove b. If all text were handled before
    // the keys, the line would be "abc" at that point and "ab" would be sent.
    Keyboard::feed(ChatScreen::KEY_BACKSPACE, 1);
    Keyboard::feedText("c", 0);
    Keyboard::feed(ChatScreen::KEY_ENTER, 1);
    game.tickInput();
    EXPECT_EQ(chatSession->chat, (Lines{"Tester: hi", "Tester: ac"}));
}

} // namespace
