/*
 * Feeds hand-made SDL events to the desktop platform's event handler and checks what they do to
 * the game. The builders zero an event and fill in a few fields; send() hands it to the handler
 * together with the game, and press() sends a key down and up. Results are read from the queued
 * key codes, written as the code with + for down and - for up, from the mouse events and typed
 * text, and from the game's screen, options and player. Keyboard and Mouse hold static state, so
 * tests that check several inputs in turn clear it in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "client/gui/screens/PauseScreen.h"
#include "client/gui/screens/ChatScreen.h"
#include "client/support/KeysGameTest.h"
#include "platform/AppPlatform_sdl.h"
#include "world/entity/item/ItemEntity.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"

namespace {

SDL_Event keyEvent(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    return e;
}

// The copy is cut to the event's fixed text buffer, so text passed in has to be short.
SDL_Event textEvent(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    return e;
}

// The position is fixed, as the tests here look at the button and its state, not at where it was
// pressed.
SDL_Event buttonEvent(Uint8 button, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.type = e.type;
    e.button.button = button;
    e.button.x = 40;
    e.button.y = 30;
    return e;
}

SDL_Event wheelEvent(int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = y;
    return e;
}

// For a size change a and b are the new width and height; the focus events leave them at 0.
SDL_Event windowEvent(Uint8 what, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

} // namespace

// The platform's event handling, fed SDL events by hand (no window is
// opened), over a game with a player in a small world.
class DesktopEventTest : public KeysGameTest {
protected:
    void send(const SDL_Event& e) { platform.handleEvent(game.get(), e); }
    void press(SDL_Keycode key) {
        send(keyEvent(key, true));
        send(keyEvent(key, false));
    }

    AppPlatform_sdl platform;
};

// Each case expects one down and one up entry, in that order, or none for a key the game does not
// use.
TEST_F(DesktopEventTest, KeysBecomeTheGamesKeyCodes) {
    struct Case {
        const char* name;
        SDL_Keycode key;
        std::vector<std::string> queued;
    };
    const Case cases[] = {
        {"w walks forward", SDLK_w, {"19+", "19-"}},
        {"a walks left", SDLK_a, {"21+", "21-"}},
        {"s walks back", SDLK_s, {"20+", "20-"}},
        {"d walks right", SDLK_d, {"22+", "22-"}},
        {"space jumps", SDLK_SPACE, {"23+", "23-"}},
        {"e opens the inventory", SDLK_e, {"100+", "100-"}},
        {"backspace", SDLK_BACKSPACE, {"8+", "8-"}},
        {"return", SDLK_RETURN, {"13+", "13-"}},
        {"an unlisted key does nothing", SDLK_z, {}},
        {"9 does nothing", SDLK_9, {}},
    };
    for (const Case& c : cases) {
        resetInput();
        press(c.key);
        EXPECT_EQ(queuedKeys(), c.queued) << c.name;
    }
}

TEST_F(DesktopEventTest, MovementKeysFollowTheKeyMappings) {
    // The code queued for w is looked up in the options, so the changed mapping gives 42 in place
    // of the 19 it has by default.
    game->options.setKey(0, 42); // key.forward
    press(SDLK_w);
    EXPECT_EQ(queuedKeys(), (std::vector<std::string>{"42+", "42-"}));
}

TEST_F(DesktopEventTest, NumberKeysSelectHotbarSlotsOnlyWhilePlaying) {
    struct Case {
        const char* name;
        SDL_Keycode key;
        bool screenOpen;
        int selected;
    };
    const Case cases[] = {
        {"1 selects the first slot", SDLK_1, false, 0},
        {"5 selects the fifth", SDLK_5, false, 4},
        {"8 selects the eighth", SDLK_8, false, 7},
        {"9 selects nothing", SDLK_9, false, 2},
        {"with a screen open nothing changes", SDLK_6, true, 2},
    };
    for (const Case& c : cases) {
        game->setScreen(c.screenOpen ? new PauseScreen(false) : nullptr);
        // No case has slot 2 as the target of its key, so a result of 2 means that the key changed
        // nothing.
        player->inventory->selectSlot(2);
        press(c.key);
        EXPECT_EQ(player->inventory->selectedSlot, c.selected) << c.name;
    }
}

// With nine slots the wheel goes round slots 0 to 7: down from 7 gives 0, and up from 0 gives 7.
// Slot 8 is never reached from these.
TEST_F(DesktopEventTest, TheWheelCyclesOverAllHotbarSlotsButTheLast) {
    const int slots = game->gui.getNumSlots();
    ASSERT_EQ(slots, 9);
    struct Case {
        const char* name;
        int from, wheel, to;
    };
    const Case cases[] = {
        {"down steps on", 3, -1, 4},
        {"up steps back", 3, 1, 2},
        {"down on the last-but-one wraps to 0", slots - 2, -1, 0},
        {"up on 0 wraps to the last-but-one", 0, 1, slots - 2},
    };
    for (const Case& c : cases) {
        player->inventory->selectSlot(c.from);
        send(wheelEvent(c.wheel));
        EXPECT_EQ(player->inventory->selectedSlot, c.to) << c.name;
    }
}

// While the mouse is grabbed the left button acts as key 102 and the right one as key 103, and
// nothing reaches the mouse queue. A repeated down event for a button already held adds no entry,
// so each press stays paired with one release.
TEST_F(DesktopEventTest, AGrabbedMouseDrivesTheDestroyAndUseKeys) {
    game->mouseGrabbed = true;
    send(buttonEvent(SDL_BUTTON_LEFT, true));
    send(buttonEvent(SDL_BUTTON_LEFT, true)); // no second press while held
    send(buttonEvent(SDL_BUTTON_RIGHT, true));
    send(buttonEvent(SDL_BUTTON_LEFT, false));
    send(buttonEvent(SDL_BUTTON_RIGHT, false));
    EXPECT_EQ(queuedKeys(), (std::vector<std::string>{"102+", "103+", "102-", "103-"}));
    EXPECT_FALSE(Mouse::next());

    // A free mouse reports the buttons as themselves.
    resetInput();
    game->mouseGrabbed = false;
    send(buttonEvent(SDL_BUTTON_LEFT, true));
    EXPECT_TRUE(queuedKeys().empty());
    // next() moves on to the event that the two getters below read, so the test stops here if
    // there is none.
    ASSERT_TRUE(Mouse::next());
    EXPECT_EQ(Mouse::getEventButton(), 1);
    EXPECT_TRUE(Mouse::getEventButtonState());
}

// The platform has to forget a held button even when its release comes while the mouse is free.
// Otherwise the next grabbed press would look like a repeat of the first and queue nothing.
TEST_F(DesktopEventTest, APressLetGoOverTheScreenItOpenedDoesNotSwallowTheNextPress) {
    for (const Uint8 button : {SDL_BUTTON_RIGHT, SDL_BUTTON_LEFT}) {
        resetInput();
        game->mouseGrabbed = true;
        send(buttonEvent(button, true));
        // The press opened a screen, which frees the mouse; the release
        // comes over the screen.
        game->mouseGrabbed = false;
        send(buttonEvent(button, false));
        // Drops what the first press and its release queued, so that the check below sees the
        // second press alone.
        Keyboard::reset();
        Mouse::reset();
        game->mouseGrabbed = true;
        send(buttonEvent(button, true));
        const std::string code = button == SDL_BUTTON_RIGHT ? "103+" : "102+";
        EXPECT_EQ(queuedKeys(), std::vector<std::string>{code}) << "button " << int(button);
    }
}

// With text input on, the w key itself queues no key code and its letter arrives through the text
// event. Backspace and return have no text event here and still come through as key codes.
TEST_F(DesktopEventTest, ATextBoxTakesTypedCharactersAsText) {
    platform.showKeyboard(nullptr, 0, false);
    send(keyEvent(SDLK_w, true));
    send(textEvent("w"));
    send(keyEvent(SDLK_w, false));
    send(textEvent("\xe2\x82\xac")); // a character above U+07FF
    press(SDLK_BACKSPACE);
    press(SDLK_RETURN);
    EXPECT_EQ(queuedKeys(), (std::vector<std::string>{"8+", "8-", "13+", "13-"}));
    ASSERT_EQ(Keyboard::_inputText.size(), 2u);
    EXPECT_EQ(Keyboard::_inputText[0].text, "w");
    // The character stays together as one entry of three UTF-8 bytes and is not split into three.
    EXPECT_EQ(Keyboard::_inputText[1].text.size(), 3u);

    // Without a text box, text events are not typed anywhere.
    resetInput();
    platform.hideKeyboard();
    send(textEvent("w"));
    EXPECT_TRUE(Keyboard::_inputText.empty());
}

TEST_F(DesktopEventTest, TheKeyThatOpensTheChatDoesNotTypeItsLetterIntoTheLine) {
    // The game needs this platform object, as the chat screen turns on the text input that the
    // next checks ask the platform about.
    game->setPlatform(&platform);
    game->mouseGrabbed = true;
    send(keyEvent(SDLK_t, true));
    ASSERT_NE(dynamic_cast<ChatScreen*>(game->screen), nullptr);
    ASSERT_TRUE(platform.isKeyboardVisible()) << "the chat keeps the text input on";
    // One keystroke gives both a key event and a text event. The key event has just opened the
    // chat, so the text event that belongs to it must be dropped, while text after the key's
    // release is typed.
    send(textEvent("t"));
    send(keyEvent(SDLK_t, false));
    send(textEvent("h"));
    send(textEvent("t"));
    ASSERT_EQ(Keyboard::_inputText.size(), 2u);
    EXPECT_EQ(Keyboard::_inputText[0].text, "h");
    EXPECT_EQ(Keyboard::_inputText[1].text, "t") << "a later t is typed";
    // Closes the chat while the platform still exists: as a member of this derived fixture it is
    // destroyed before the members of the base.
    game->setScreen(nullptr);
}

// A press without focus is lost, but a release after focus is back is delivered even though its
// press never was. That is why "19-" stands alone.
TEST_F(DesktopEventTest, KeysWithoutFocusAreNotDelivered) {
    game->setScreen(new PauseScreen(false));
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    send(keyEvent(SDLK_w, true));
    EXPECT_TRUE(queuedKeys().empty());
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    send(keyEvent(SDLK_w, false));
    EXPECT_EQ(queuedKeys(), (std::vector<std::string>{"19-"}));
}

TEST_F(DesktopEventTest, LosingFocusWhilePlayingPauses) {
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    auto* pause = dynamic_cast<PauseScreen*>(game->screen);
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->alternative);
    // With a screen open the screen stays.
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    send(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    // The pointer is compared, so a second pause screen put in place of the first would fail here.
    EXPECT_EQ(game->screen, pause);
}

TEST_F(DesktopEventTest, ShiftSneaksAndQDropsTheHeldStack) {
    send(keyEvent(SDLK_LSHIFT, true));
    EXPECT_EQ(move.sneaking, 1);
    send(keyEvent(SDLK_LSHIFT, false));
    EXPECT_EQ(move.sneaking, 0);

    hold(*player, ItemInstance(Item::apple, 3, 0));
    // The same stack and key are tried with the mouse free and then grabbed, so the grab alone
    // decides whether the stack is dropped.
    game->mouseGrabbed = false;
    press(SDLK_q);
    EXPECT_NE(player->inventory->getSelected(), nullptr) << "a free mouse drops nothing";
    game->mouseGrabbed = true;
    press(SDLK_q);
    EXPECT_EQ(player->inventory->getSelected(), nullptr);

    // Without a player, q does nothing.
    game->player = nullptr;
    press(SDLK_q);
}

TEST_F(DesktopEventTest, QThrowsTheWholeHeldStackOutInFrontOfThePlayer) {
    struct Case {
        const char* name;
        float yaw;
        float lookX, lookZ; // the horizontal direction the player faces
    };
    // The direction for a yaw is (-sin yaw, cos yaw) in x and z: 90 degrees gives (-1, 0) and 270
    // gives (1, 0).
    const Case cases[] = {
        {"facing +z", 0.0f, 0.0f, 1.0f},
        {"facing -x", 90.0f, -1.0f, 0.0f},
        {"facing -z", 180.0f, 0.0f, -1.0f},
        {"facing +x", 270.0f, 1.0f, 0.0f},
    };
    game->mouseGrabbed = true;
    for (const Case& c : cases) {
        // Items thrown in earlier cases may still be in the level, so the new one is found by
        // comparing with this list.
        const std::vector<Entity*> before = level->getAllEntities();
        player->setPos(8.5f, static_cast<float>(GROUND) + player->positionHeight, 8.5f);
        // The previous angles are set too, so that a value blended between the two is the same
        // angle.
        player->yaw = player->prevYaw = c.yaw;
        player->pitch = player->prevPitch = 0.0f;
        hold(*player, ItemInstance(Item::apple, 3, 0));
        press(SDLK_q);
        EXPECT_EQ(player->inventory->getSelected(), nullptr) << c.name;

        std::vector<ItemEntity*> thrown;
        for (Entity* e : level->getAllEntities()) {
            const bool isNew = std::find(before.begin(), before.end(), e) == before.end();
            if (isNew && e->isItemEntity()) thrown.push_back(static_cast<ItemEntity*>(e));
        }
        ASSERT_EQ(thrown.size(), 1u) << c.name << ": one item entity for the stack";
        const ItemEntity& item = *thrown[0];
        EXPECT_EQ(item.item.item, Item::apple) << c.name;
        EXPECT_EQ(item.item.count, 3) << c.name << ": the whole stack goes";
        // It leaves from the player, a little below the eyes...
        EXPECT_NEAR(item.x, player->x, 0.01f) << c.name;
        EXPECT_NEAR(item.z, player->z, 0.01f) << c.name;
        // The player's y is at eye height, and taking positionHeight off gives the feet. The item
        // must start more than one block above the feet and no higher than the eyes.
        EXPECT_GT(item.y, player->y - player->positionHeight + 1.0f) << c.name;
        EXPECT_LT(item.y, player->y + 0.01f) << c.name;
        // ...and flies the way the player looks, not off to a side.
        const float along = item.motionX * c.lookX + item.motionZ * c.lookZ;
        // The part of the motion at right angles to the look. Facing -x, a motion of (-0.3, 0.02)
        // in x and z gives 0.3 along and 0.02 across, which passes both limits.
        const float across = item.motionX * c.lookZ - item.motionZ * c.lookX;
        EXPECT_GT(along, 0.25f) << c.name;
        EXPECT_LT(std::fabs(across), 0.05f) << c.name;
        EXPECT_EQ(item.pickupDelay, 40) << c.name << ": not picked straight back up";
    }
}

TEST_F(DesktopEventTest, F5TogglesTheThirdPersonViewWhilePlaying) {
    game->mouseGrabbed = true;
    const bool before = game->options.thirdPersonView;
    press(SDLK_F5);
    EXPECT_NE(game->options.thirdPersonView, before);
    game->setScreen(new PauseScreen(false));
    // Set again after opening the screen, so that the open screen and not a freed mouse is what
    // stops the second toggle.
    game->mouseGrabbed = true;
    press(SDLK_F5);
    EXPECT_NE(game->options.thirdPersonView, before);
}

TEST_F(DesktopEventTest, EscapeIsTheBackAction) {
    // Playing: the pause screen opens.
    press(SDLK_ESCAPE);
    auto* pause = dynamic_cast<PauseScreen*>(game->screen);
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->alternative);
    // Again: the screen does not take the key, so the game comes back.
    press(SDLK_ESCAPE);
    EXPECT_EQ(game->screen, nullptr);
    EXPECT_TRUE(queuedKeys().empty());

    // An open container is closed rather than left open without a screen.
    game->setScreen(new PauseScreen(false));
    // Stands for an open container; escape must clear this pointer as well as close the screen.
    player->containerMenu = &player->inventoryMenu;
    press(SDLK_ESCAPE);
    EXPECT_EQ(player->containerMenu, nullptr);

    // While a world is prepared the key does nothing, and counts as taken.
    game->setScreen(nullptr);
    game->isGeneratingLevel = true;
    // Called directly, as the return value tells whether the key was taken, which an event sent
    // through the platform would not show.
    EXPECT_TRUE(game->handleBack(false));
    EXPECT_EQ(game->screen, nullptr);
    game->isGeneratingLevel = false;
    EXPECT_FALSE(game->handleBack(false)) << "the pause screen opened, the key went on";
    EXPECT_NE(game->screen, nullptr);
}

TEST_F(DesktopEventTest, AResizeReachesTheGameAndAQuitEndsTheLoop) {
    ::testing::internal::CaptureStdout();
    send(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1000, 600));
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(platform.width, 1000);
    EXPECT_EQ(game->width, 1000);
    EXPECT_EQ(game->height, 600);

    // Set by hand because the loop is not run here; the false below can then only come from the
    // quit event.
    platform.running = true;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    send(quit);
    EXPECT_FALSE(platform.running);
}
