#pragma once

// One key event: the game key code and whether it went down (1) or up (0).
struct KeyboardAction {
    KeyboardAction() = default;
    KeyboardAction(int actionState, unsigned char actionKey) : state(actionState), key(actionKey) {}

    int state = 0;
    unsigned char key = 0;
    // Place among all keys and text fed since the queues were emptied.
    unsigned order = 0;
};
