/*
 * Feeds key codes, typed text and wheel steps straight into a DesktopKeys object and checks what
 * they do to the game: key events queued, hotbar slot selected, sneaking, view turned, stack
 * dropped, screen opened or closed. Queued events and text outlast a call, so comparisons of the
 * queue start from a reset. Play keys also depend on whether a screen is open and whether the
 * mouse is grabbed, so their table sets both before the key goes down.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/gui/screens/ChatScreen.h"
#include "client/gui/screens/PauseScreen.h"
#include "client/input/DesktopKeys.h"
#include "client/support/KeysGameTest.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"

// What the desktop keyboard's keys do in the game, given as the game's key
// codes (no window, no SDL).
class DesktopKeysTest : public KeysGameTest {
protected:
    // Down and up in one go, so a queued key shows up as a pair such as "19+", "19-" and an
    // unqueued one as an empty list.
    void press(int code) {
        keys.key(*game, code, true);
        keys.key(*game, code, false);
    }

    DesktopKeys keys;
};

TEST_F(DesktopKeysTest, MovementAndMenuKeysQueueTheirCodes) {
    struct Case {
        const char* name;
        int code;
        std::vector<std::string> queued;
    };
    // An expected entry is the queued code with + for down and - for up. W, whose own code is 87,
    // must arrive as 19, while backspace and return arrive as 8 and 13.
    const Case cases[] = {
        {"W is the forward mapping", 'W', {"19+", "19-"}},
        {"A is left", 'A', {"21+", "21-"}},
        {"S is back", 'S', {"20+", "20-"}},
        {"D is right", 'D', {"22+", "22-"}},
        {"space jumps", DesktopKeys::KEY_SPACE, {"23+", "23-"}},
        {"E is the inventory's code", 'E', {"100+", "100-"}},
        {"backspace", DesktopKeys::KEY_BACKSPACE, {"8+", "8-"}},
        {"return", DesktopKeys::KEY_RETURN, {"13+", "13-"}},
        {"a key without a use", 'Z', {}},
        {"9 is no hotbar key", '9', {}},
        {"a hotbar key is not queued", '3', {}},
        {"shift is not queued", DesktopKeys::KEY_SHIFT, {}},
    };
    for (const Case& c : cases) {
        // The whole queue is compared, so events left by the row before would make this row fail.
        resetInput();
        press(c.code);
        EXPECT_EQ(queuedKeys(), c.queued) << c.name;
    }
    // The mappings are read at each key.
    resetInput();
    // Entry 0 gave 19 in the table above. The same keys object must now send 42 without being
    // rebuilt, which a copy of the mappings taken earlier would not do.
    game->options.setKey(0, 42); // key.forward
    press('W');
    EXPECT_EQ(queuedKeys(), (std::vector<std::string>{"42+", "42-"}));
}

TEST_F(DesktopKeysTest, PlayKeysActOnlyWhilePlaying) {
    // The defaults describe a key that does nothing: slot 2 is what the loop selects before the
    // key. A row therefore names the one thing that changes, and the remaining fields check that
    // nothing else did.
    struct Expect {
        int slot = 2;
        int sneaking = 0;
        bool viewToggled = false;
        bool dropped = false;
        bool chat = false;
    };
    struct Case {
        const char* name;
        int code;
        bool screenOpen, grabbed;
        Expect expect;
    };
    auto slot = [](int s) { Expect e; e.slot = s; return e; };
    auto sneak = [] { Expect e; e.sneaking = 1; return e; };
    auto view = [] { Expect e; e.viewToggled = true; return e; };
    auto drop = [] { Expect e; e.dropped = true; return e; };
    auto chat = [] { Expect e; e.chat = true; return e; };
    const Case cases[] = {
        {"1 selects the first slot", '1', false, true, slot(0)},
        {"5 selects the fifth", '5', false, true, slot(4)},
        {"8 selects the eighth", '8', false, false, slot(7)},
        {"9 selects nothing", '9', false, true, {}},
        {"a hotbar key over a screen does nothing", '6', true, false, {}},
        {"shift sneaks while playing", DesktopKeys::KEY_SHIFT, false, true, sneak()},
        {"shift over a screen does not", DesktopKeys::KEY_SHIFT, true, false, {}},
        {"Q drops the held stack", 'Q', false, true, drop()},
        {"Q with a free mouse drops nothing", 'Q', false, false, {}},
        {"F5 turns the view", DesktopKeys::KEY_F5, false, true, view()},
        {"F5 with a free mouse does not", DesktopKeys::KEY_F5, false, false, {}},
        {"F5 over a screen does not", DesktopKeys::KEY_F5, true, true, {}},
        {"T opens the chat", 'T', false, true, chat()},
        {"T with a free mouse does not", 'T', false, false, {}},
    };
    for (const Case& c : cases) {
        game->setScreen(c.screenOpen ? new PauseScreen(false) : nullptr);
        // Written after setScreen so that the row's value stands whatever the screen change did to
        // it. One F5 row needs the unusual pair of an open screen and a grabbed mouse.
        game->mouseGrabbed = c.grabbed;
        player->inventory->selectSlot(2);
        // Looked up before the stack is handed over, because afterwards that slot is no longer
        // free. A null item in it after the key means that the stack was dropped.
        const int stackSlot = player->inventory->getFreeSlot();
        hold(*player, ItemInstance(Item::apple, 3, 0));
        move.sneaking = 0;
        // F5 flips the view and nothing flips it back between rows, so the check compares with the
        // value just before the key, not with a fixed one.
        const bool view = game->options.thirdPersonView;
        // The checks run while the key is still down, because letting go of shift ends the
        // sneaking.
        keys.key(*game, c.code, true);
        EXPECT_EQ(player->inventory->selectedSlot, c.expect.slot) << c.name;
        EXPECT_EQ(move.sneaking, c.expect.sneaking) << c.name;
        EXPECT_EQ(game->options.thirdPersonView != view, c.expect.viewToggled) << c.name;
        EXPECT_EQ(player->inventory->getItem(stackSlot) == nullptr, c.expect.dropped) << c.name;
        EXPECT_EQ(dynamic_cast<ChatScreen*>(game->screen) != nullptr, c.expect.chat) << c.name;
        keys.key(*game, c.code, false);
        if (c.code == DesktopKeys::KEY_SHIFT) {
            EXPECT_EQ(move.sneaking, 0) << c.name << ": let go";
        }
    }
    game->setScreen(nullptr);
}

TEST_F(DesktopKeysTest, EscapeIsTheBackAction) {
    press(DesktopKeys::KEY_ESCAPE);
    auto* pause = dynamic_cast<PauseScreen*>(game->screen);
    ASSERT_NE(pause, nullptr) << "playing: the pause screen";
    // The same key closes what it opened. Neither press may leave an event in the queue, which is
    // checked once for both.
    press(DesktopKeys::KEY_ESCAPE);
    EXPECT_EQ(game->screen, nullptr) << "again: back to the game";
    EXPECT_TRUE(queuedKeys().empty());
}

TEST_F(DesktopKeysTest, TheChatKeysLetterIsNotTypedIntoTheLine) {
    game->mouseGrabbed = true;
    keys.key(*game, 'T', true);
    ASSERT_NE(dynamic_cast<ChatScreen*>(game->screen), nullptr);
    // This text comes from the key press that opened the chat and has to be swallowed, but just
    // once. Of the texts t, h, t, x, the queue keeps h and the second t.
    keys.text("t", true);
    keys.key(*game, 'T', false);
    keys.text("h", true);
    keys.text("t", true);
    keys.text("x", false); // no text box to take it
    ASSERT_EQ(Keyboard::_inputText.size(), 2u);
    EXPECT_EQ(Keyboard::_inputText[0].text, "h");
    EXPECT_EQ(Keyboard::_inputText[1].text, "t") << "a later t is typed";
    game->setScreen(nullptr);
}

TEST_F(DesktopKeysTest, TheWheelCyclesOverAllHotbarSlotsButTheLast) {
    const int slots = game->gui.getNumSlots();
    // Pins the count that the table relies on: slots - 2 is 7, so the wheel runs over 0 to 7. One
    // step on from 7 gives 0, one step back from 0 gives 7, and index 8 is not reached.
    ASSERT_EQ(slots, 9);
    struct Case {
        const char* name;
        int from, step, to;
        bool screenOpen;
    };
    const Case cases[] = {
        {"on", 3, 1, 4, false},
        {"back", 3, -1, 2, false},
        {"on from the last-but-one wraps to 0", slots - 2, 1, 0, false},
        {"back from 0 wraps to the last-but-one", 0, -1, slots - 2, false},
        {"over a screen nothing moves", 3, 1, 3, true},
    };
    for (const Case& c : cases) {
        game->setScreen(c.screenOpen ? new PauseScreen(false) : nullptr);
        player->inventory->selectSlot(c.from);
        keys.scroll(*game, c.step);
        EXPECT_EQ(player->inventory->selectedSlot, c.to) << c.name;
    }
    game->setScreen(nullptr);
}
