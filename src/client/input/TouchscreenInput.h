#pragma once

#include "client/input/IMoveInput.h"
#include "client/input/Multitouch.h"
#include "client/input/RectangleArea.h"
#include "client/input/TouchAreaModel.h"

class Cubeshire;
class Options;

// The touch move input: a 3 x 3 direction pad (forward, back, left, right,
// jump in the middle; the forward diagonals are only drawn) in the bottom
// corner and a pause button top right that opens the chat screen. Pressing
// forward and sliding around the pad steers by angle.
class TouchscreenInput : public IMoveInput {
public:
    static constexpr int ID_FORWARD = 100;
    static constexpr int ID_BACK = 101;
    static constexpr int ID_LEFT = 102;
    static constexpr int ID_RIGHT = 103;
    static constexpr int ID_JUMP = 104;
    static constexpr int ID_PAUSE = 106;
    static constexpr int CHAT_SCREEN_ID = 7;

    // What one button looks like this frame: its texture cell on the GUI
    // sheet, size in texels and colour (0xAARRGGBB).
    struct ButtonLook {
        const RectangleArea* area = nullptr;
        int u = 0, v = 0, size = 26;
        unsigned int color = 0;
    };
    enum Button { LEFT, RIGHT, FORWARD, BACK, PAUSE, JUMP, FORWARD_LEFT, FORWARD_RIGHT, BUTTON_COUNT };

    TouchscreenInput(Cubeshire* game, Options* options);
    ~TouchscreenInput() override;
    TouchscreenInput(const TouchscreenInput&) = delete;
    TouchscreenInput& operator=(const TouchscreenInput&) = delete;

    void onConfigChanged(const Config& config) override;
    void tick(Player* player) override;
    void render(float partialTicks) override;
    void setKey(int, unsigned char) override {}
    void releaseAllKeys() override;
    // Draws the buttons without binding the sheet.
    void rebuild();
    // Forgets the registered areas and the diagonals.
    void clear();

    bool isButtonDown(int id) const { return id >= ID_FORWARD && id <= ID_PAUSE && held[id - ID_FORWARD] != 0; }
    const RectangleArea& getRectangleArea() const { return padArea; }
    const RectangleArea* getPauseRectangleArea() const { return areas[PAUSE]; }
    const RectangleArea* getButtonArea(Button button) const { return areas[button]; }
    TouchAreaModel& getModel() { return model; }
    // The buttons to draw now, in drawing order (n answers how many).
    int buttonLooks(Player* player, bool screenOpen, ButtonLook* out) const;

    bool isFlyMode() const { return flyMode; }
    bool isSteering() const { return steering; }

    static const unsigned int colorNormal;
    static const unsigned int colorPressed;
    static const unsigned int colorInactive;

private:
    void layOut(const Config& config);
    void press(int id, Player* player, bool newlyPressed, bool released, bool wasSteering, bool& forwardTouched,
               bool& autoRun, bool& jumpNow);
    void pressForward(Player* player, bool& forwardTouched);

    RectangleArea padArea{0, 0, 0, 1, 1};
    TouchAreaModel model;
    Options* options; // not owned
    Cubeshire* game;  // not owned
    RectangleArea* areas[BUTTON_COUNT] = {};
    unsigned char held[7] = {};
    bool flyMode = false;
    bool steering = false;
    bool autoRunStarted = false;
    bool flying = false;
    bool jumpHeldLast = false;
    bool lastPressOnJump = false;
    // Per pointer: its press began in play (not over a screen that has
    // closed since), so letting it go may act on the pause button.
    bool pressBeganInPlay[Multitouch::MAX_POINTERS] = {};
};
