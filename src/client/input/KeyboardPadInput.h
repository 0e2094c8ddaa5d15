#pragma once

#include "client/input/KeyboardInput.h"
#include "client/input/RectangleArea.h"

class Cubeshire;

// The desktop move input: the keyboard, sneaking toggled by touching the
// first controller stick, flying up and down with jump held, and a pause
// area in the top right corner that opens the chat screen.
class KeyboardPadInput : public KeyboardInput {
public:
    // The chat screen's id in the screen chooser.
    static constexpr int CHAT_SCREEN_ID = 7;
    static const unsigned int pauseAreaColor;        // white, alpha 128
    static const unsigned int pauseAreaPressedColor; // grey 192, alpha 128

    KeyboardPadInput(Cubeshire* game, Options* options);

    void onConfigChanged(const Config& config) override;
    void tick(Player* player) override;
    void render(float partialTicks) override;
    // Also forgets a press of the pause area: a button held from here on
    // belongs to the screen that opened, until it is let go.
    void releaseAllKeys() override;

    const RectangleArea& getPauseArea() const { return pauseArea; }
    const RectangleArea& getPauseTouchArea() const { return pauseTouchArea; }
    bool isPausePressed() const { return pressed != 0; }

private:
    void layOut(int width, float pixelsPerMillimeter);
    void tickPauseArea();

    unsigned char touched = 0;
    Cubeshire* game; // not owned
    RectangleArea pauseArea;
    RectangleArea pauseTouchArea;
    unsigned char pressed = 0;
    // The button was seen up since the game last let go of the keys: only
    // a press that began in play counts on the pause area.
    bool pressBeganInPlay = true;
};
