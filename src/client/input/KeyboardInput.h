#pragma once

#include "client/input/IMoveInput.h"

class Options;

// Movement from the keys of the options' key mappings.
class KeyboardInput : public IMoveInput {
public:
    static constexpr int KEY_FORWARD = 0;
    static constexpr int KEY_BACK = 1;
    static constexpr int KEY_LEFT = 2;
    static constexpr int KEY_RIGHT = 3;
    static constexpr int KEY_JUMP = 4;
    static constexpr int KEY_SNEAK = 5;
    static constexpr int KEY_CRAFT = 6;
    static constexpr int NUM_KEYS = 10;
    // Sneaking walks at this share of the speed.
    static constexpr float SNEAK_FACTOR = 0.3f;

    explicit KeyboardInput(Options* options);

    void setKey(int key, unsigned char down) override;
    void releaseAllKeys() override;
    void tick(Player* player) override;

    bool isKeyDown(int index) const { return keys[index] != 0; }

protected:
    unsigned char keys[NUM_KEYS] = {};
    Options* options; // not owned
};
