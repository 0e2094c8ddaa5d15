#pragma once

#include <string>
#include <vector>

#include "client/input/KeyboardAction.h"
#include "client/input/KeyboardInputText.h"

// The keyboard: the last state of every key code and this tick's queues of
// key events and typed text. The platform feeds it; screens and the input
// tick walk the queues through the two cursors (-1 = before the first).
// Every entry records its place in the arrival order of both queues.
class Keyboard {
public:
    static constexpr int KEY_COUNT = 256;

    static void feed(unsigned char key, int state);
    static void feedText(const std::string& text, unsigned char flag);

    // Empties both queues; the key states stay, so a held key still reads 1.
    static void reset();

    static int _states[KEY_COUNT];
    static std::vector<KeyboardAction> _inputs;
    static std::vector<KeyboardInputText> _inputText;
    static int _index;
    static int _textIndex;
    // The order the next key or text will get.
    static unsigned _nextOrder;
};
