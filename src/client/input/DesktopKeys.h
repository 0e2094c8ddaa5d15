#pragma once

#include <string>

class Cubeshire;

// What the desktop keyboard's keys do in the game. The platform gives each
// key event as the key's code (a letter or a digit its upper-case
// character, the others below) and the text typed into an open text box;
// the rules for them live here: which keys are key mappings, the hotbar
// keys, sneaking, dropping, the chat, the third-person view and back.
class DesktopKeys {
public:
    static constexpr int KEY_BACKSPACE = 8;
    static constexpr int KEY_RETURN = 13;
    static constexpr int KEY_SHIFT = 16;
    static constexpr int KEY_ESCAPE = 27;
    static constexpr int KEY_SPACE = 32;
    static constexpr int KEY_F5 = 116;
    // The code the HUD opens the inventory on.
    static constexpr int KEY_INVENTORY = 100;
    static constexpr int HOTBAR_KEYS = 8;
    static constexpr int CHAT_SCREEN = 7;

    // One key going down or up.
    void key(Cubeshire& game, int code, bool pressed);
    // Text typed, with whether a text box is open (and the window has the
    // keyboard) to take it.
    void text(const std::string& typed, bool textBoxOpen);
    // The mouse wheel: one notch back (-1) or on (+1) along the hotbar.
    void scroll(Cubeshire& game, int step);

private:
    // Set while the key that opened the chat may still type its letter.
    bool dropOpeningText = false;
};
