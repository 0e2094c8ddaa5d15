/*
 * Turns key events into movement: setKey keeps one byte per mapped action, and tick recomputes the
 * movement values from those bytes, so a key stays held until setKey clears it or releaseAllKeys
 * runs.
 */
#include "client/input/KeyboardInput.h"

#include "client/Options.h"
#include "world/entity/player/Player.h"

KeyboardInput::KeyboardInput(Options* options) : options(options) {}

void KeyboardInput::setKey(int key, unsigned char down) {
    // Where one key serves several mappings only one byte is set: crafting
    // wins over sneak, and either over jump and the movement keys.
    int index = -1;
    if (key == options->keyRight.key) index = KEY_RIGHT;
    if (key == options->keyLeft.key) index = KEY_LEFT;
    if (key == options->keyDown.key) index = KEY_BACK;
    if (key == options->keyUp.key) index = KEY_FORWARD;
    if (key == options->keyJump.key) index = KEY_JUMP;
    if (key == options->keySneak.key) index = KEY_SNEAK;
    if (key == options->keyCraft.key) index = KEY_CRAFT;
    if (index >= 0) keys[index] = down;
}

void KeyboardInput::releaseAllKeys() {
    xa = 0;
    ya = 0;
    jumping = 0;
    sneaking = 0;
    flyUp = 0;
    flyDown = 0;
    // The bytes have to be cleared too, or the next tick would rebuild the movement from them.
    for (unsigned char& key : keys) key = 0;
}

void KeyboardInput::tick(Player* player) {
    // Opposite keys cancel to 0. Forward and left together give ya 1 and xa 1, or 0.3 each while
    // sneaking.
    ya = static_cast<float>(isKeyDown(KEY_FORWARD) - isKeyDown(KEY_BACK));
    xa = static_cast<float>(isKeyDown(KEY_LEFT) - isKeyDown(KEY_RIGHT));
    jumping = isKeyDown(KEY_JUMP);
    sneaking = isKeyDown(KEY_SNEAK);
    if (sneaking) {
        xa *= SNEAK_FACTOR;
        ya *= SNEAK_FACTOR;
    }
    // Runs on each tick the key is held, not once per press.
    if (isKeyDown(KEY_CRAFT) && player != nullptr) {
        player->startCrafting(static_cast<int>(player->x), static_cast<int>(player->y),
                              static_cast<int>(player->z), 0);
    }
}
