/*
 * Turns platform key events into key-mapping feeds, player actions or screen changes. Codes that
 * match no case may still pick a hotbar slot. Opening the chat sets dropOpeningText in key, and
 * text uses it to discard the letter that follows, so both must run on the same object.
 */
#include "client/input/DesktopKeys.h"

#include <utility>

#include "client/Cubeshire.h"
#include "client/input/IMoveInput.h"
#include "client/input/Keyboard.h"
#include "client/player/LocalPlayer.h"
#include "world/inventory/Inventory.h"

namespace {
void feed(int code, bool pressed) {
    // The range check comes before the cast, which would otherwise wrap a code such as 300 round
    // to 44, a different key.
    if (code > 0 && code < Keyboard::KEY_COUNT) Keyboard::feed(static_cast<unsigned char>(code), pressed ? 1 : 0);
}
} // namespace

void DesktopKeys::key(Cubeshire& game, int code, bool pressed) {
    Options& options = game.options;
    const bool playing = game.player != nullptr && game.screen == nullptr;
    switch (code) {
    case 'W': feed(options.keyUp.key, pressed); return;
    case 'A': feed(options.keyLeft.key, pressed); return;
    case 'S': feed(options.keyDown.key, pressed); return;
    case 'D': feed(options.keyRight.key, pressed); return;
    case KEY_SPACE: feed(options.keyJump.key, pressed); return;
    case 'E': feed(KEY_INVENTORY, pressed); return;
    case KEY_BACKSPACE: feed(KEY_BACKSPACE, pressed); return;
    case KEY_RETURN: feed(KEY_RETURN, pressed); return;
    case KEY_SHIFT:
        if (playing && game.player->input != nullptr) game.player->input->sneaking = pressed ? 1 : 0;
        return;
    case 'T':
        // The release clears the flag in case the press produced no text to use it up; a later
        // first letter would be lost otherwise.
        if (!pressed) {
            dropOpeningText = false;
        } else if (game.mouseGrabbed) {
            game.screenChooser.setScreen(CHAT_SCREEN);
            dropOpeningText = true;
        }
        return;
    case 'Q':
        // The release finds the slot empty.
        if (game.mouseGrabbed && game.player != nullptr)
            game.player->inventory->dropSlot(game.player->inventory->selectedSlot, false, false);
        return;
    case KEY_F5:
        // Acts on the press alone, or the release would toggle the view straight back.
        if (pressed && playing && game.mouseGrabbed) options.toggle(&Options::Option::THIRD_PERSON, 0);
        return;
    case KEY_ESCAPE:
        if (pressed) game.handleBack(false);
        return;
    default:
        break;
    }
    // Key '1' selects slot 0 and '8' slot 7.
    if (code >= '1' && code < '1' + HOTBAR_KEYS && playing) game.player->inventory->selectSlot(code - '1');
}

// Drops at most one text per opening of the chat, since std::exchange clears the flag as it reads
// it.
void DesktopKeys::text(const std::string& typed, bool textBoxOpen) {
    // The key that opened the chat also types its letter: not into the line.
    if (std::exchange(dropOpeningText, false)) return;
    if (textBoxOpen) Keyboard::feedText(typed, 0);
}

void DesktopKeys::scroll(Cubeshire& game, int step) {
    if (game.player == nullptr || game.screen != nullptr) return;
    // The last slot opens the inventory, so the scroll cycles over the others.
    const int slots = game.gui.getNumSlots();
    Inventory* inventory = game.player->inventory.get();
    int slot = inventory->selectedSlot + step;
    // With 9 slots the cycle runs from 0 to 7: one notch back from 0 gives 7, one on from 7 gives
    // 0.
    if (slot < 0) slot = slots - 2;
    else if (slot >= slots - 1) slot = 0;
    inventory->selectSlot(slot);
}
