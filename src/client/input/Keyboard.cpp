/*
 * Holds the keyboard's static state and two queues, which share one order counter so that keys and
 * text can be put back in arrival order.
 */
#include "client/input/Keyboard.h"

int Keyboard::_states[Keyboard::KEY_COUNT] = {};
std::vector<KeyboardAction> Keyboard::_inputs;
std::vector<KeyboardInputText> Keyboard::_inputText;
int Keyboard::_index = -1;
int Keyboard::_textIndex = -1;
unsigned Keyboard::_nextOrder = 0;

void Keyboard::feed(unsigned char key, int state) {
    _inputs.emplace_back(state, key);
    _inputs.back().order = _nextOrder++;
    _states[key] = state;
}

void Keyboard::feedText(const std::string& text, unsigned char flag) {
    _inputText.emplace_back(text, flag);
    _inputText.back().order = _nextOrder++;
}

// The counter restarts together with the queues, so order values compare only between entries of
// one filling.
void Keyboard::reset() {
    _inputs.clear();
    _inputText.clear();
    _index = -1;
    _textIndex = -1;
    _nextOrder = 0;
}
