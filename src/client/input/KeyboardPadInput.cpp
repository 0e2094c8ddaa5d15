/*
 * Adds a sneak toggle, vertical flight and a clickable pause area to the keyboard movement. Each
 * tick first lets KeyboardInput compute the plain movement, then adjusts it and finally polls the
 * mouse for the pause area. The area's rectangles come from layOut, which runs at construction and
 * on each config change, and render draws the smaller one in the colour that the last tick's press
 * state selects.
 */
#include "client/input/KeyboardPadInput.h"

#include <algorithm>

#include "client/Cubeshire.h"
#include "client/gui/Gui.h"
#include "client/input/AreaQuad.h"
#include "client/input/Controller.h"
#include "client/input/Mouse.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/texture/Textures.h"
#include "world/entity/player/Player.h"

namespace {
// The stick whose touch toggles sneaking.
constexpr int SNEAK_STICK = 1;
constexpr float PAUSE_MARGIN = 4.0f;
// The pause icon's cell on the GUI sheet.
constexpr const char* GUI_SHEET = "gui/gui.png";
constexpr float PAUSE_U0 = 0.78125f, PAUSE_U1 = 0.85156f;
constexpr float PAUSE_V0 = 0.32031f, PAUSE_V1 = 0.39062f;
}  // namespace

const unsigned int KeyboardPadInput::pauseAreaColor = 0x80ffffffu;
const unsigned int KeyboardPadInput::pauseAreaPressedColor = 0x80c0c0c0u;

KeyboardPadInput::KeyboardPadInput(Cubeshire* game, Options* options)
    : KeyboardInput(options), game(game), pauseArea(1, 0, 0, 1, 1), pauseTouchArea(0, 0, 0, 1, 1) {
    layOut(game->width, game->pixelsPerMillimeter);
}

void KeyboardPadInput::onConfigChanged(const Config& config) { layOut(config.width, config.pixelsPerMillimeter); }

// With width 800, 10 pixels per millimeter and a GuiScale of 2, side is min(100, 36) = 36. The
// drawn area spans x 760 to 796 and y 4 to 40; grow is 9, so presses count from x 751 to 805 and y
// -5 to 49.
void KeyboardPadInput::layOut(int width, float pixelsPerMillimeter) {
    // A square 4 pixels from the top and right edges; a press counts a
    // quarter of its side around it too.
    const float side = std::min(pixelsPerMillimeter * 10.0f, Gui::GuiScale * 18.0f);
    const float right = static_cast<float>(width) - PAUSE_MARGIN;
    pauseArea = RectangleArea(1, right - side, PAUSE_MARGIN, right, PAUSE_MARGIN + side);
    const float grow = side / 4.0f;
    pauseTouchArea = RectangleArea(0, pauseArea.minX - grow, pauseArea.minY - grow, pauseArea.maxX + grow,
                                   pauseArea.maxY + grow);
}

void KeyboardPadInput::tick(Player* player) {
    // The sneak key only slows movement here; sneaking itself is toggled by
    // the pad.
    const int wasSneaking = sneaking;
    KeyboardInput::tick(player);
    sneaking = wasSneaking;

    if (isKeyDown(KEY_JUMP)) {
        flyUp = isKeyDown(KEY_FORWARD);
        flyDown = isKeyDown(KEY_BACK);
        // In flight the forward and back keys steer up and down while jump is held, so they must
        // not also move the player along.
        if ((flyUp || flyDown) && player != nullptr && player->abilities.flying) ya = 0;
    } else {
        flyUp = 0;
        flyDown = 0;
    }

    const bool touchedNow = Controller::isTouched(SNEAK_STICK);
    // Only the change from untouched to touched toggles; a finger resting on the stick would
    // otherwise flip sneaking every tick.
    if (touchedNow && !touched) sneaking = !sneaking;
    touched = touchedNow;
    // With the sneak key held as well the factor applies twice: 1 becomes 0.3, then 0.09.
    if (sneaking) {
        xa *= SNEAK_FACTOR;
        ya *= SNEAK_FACTOR;
    }
    tickPauseArea();
}

// Acts on release: the button must be up now and pressed must have been set by the tick before.
// Dragging out of the area while holding clears pressed, so letting go outside afterwards opens
// nothing.
void KeyboardPadInput::tickPauseArea() {
    const unsigned char wasPressed = pressed;
    pressed = 0;
    const bool down = Mouse::isButtonDown(1);
    if (!down) pressBeganInPlay = true;
    if (down && pressBeganInPlay && pauseTouchArea.isInside(Mouse::getX(), Mouse::getY())) pressed = 1;
    if (!down && wasPressed) {
        if (game->soundEngine) game->soundEngine->playUI("random.click", 1.0f, 1.0f);
        game->screenChooser.setScreen(CHAT_SCREEN_ID);
    }
}

void KeyboardPadInput::releaseAllKeys() {
    // This also switches the sneak toggle off, as the base class zeroes sneaking.
    KeyboardInput::releaseAllKeys();
    pressed = 0;
    pressBeganInPlay = false;
}

void KeyboardPadInput::render(float) {
    if (game->screen != nullptr || game->options.getBooleanValue(&Options::Option::HIDE_GUI)) return;
    if (game->textures) game->textures->loadAndBindTexture(GUI_SHEET);
    Tesselator& t = Tesselator::instance;
    t.begin(4);
    AreaQuad::add(pauseArea, PAUSE_U0, PAUSE_V0, PAUSE_U1, PAUSE_V1, pressed ? pauseAreaPressedColor : pauseAreaColor);
    t.draw();
}
