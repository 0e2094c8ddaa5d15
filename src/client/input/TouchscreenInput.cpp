/*
 * Turns fingers on a pad of touch buttons into movement axes, jump and fly flags, and draws the
 * buttons. The layout step builds the rectangles and registers the pressable ones in a touch
 * model. Each tick asks that model which button a finger is on and passes the answer to press(),
 * which adds to the axes. Steering, fly mode and the jump history carry over between ticks, so the
 * same touch can act differently depending on the tick before. Drawing reads the state the last
 * tick left and changes none of it.
 */
#include "client/input/TouchscreenInput.h"

#include <algorithm>
#include <cmath>
#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/gui/Gui.h"
#include "client/input/AreaQuad.h"
#include "client/input/Multitouch.h"
#include "client/input/TouchPadPlace.h"
#include "client/player/LocalPlayer.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/texture/Textures.h"
#include "math/Mth.h"
#include "world/entity/player/Player.h"

namespace {
constexpr float PAUSE_EDGE = 4.0f; // pixels between the pause button and the corner
constexpr float PI_STEP = 3.1416f;
constexpr float SNEAK_FACTOR = 0.3f;
constexpr const char* GUI_SHEET = "gui/gui.png";
// The colour the buttons' batch is drawn under.
constexpr float BATCH_ALPHA = 0.65f;

// Ids past the end of the pointer tables share the last slot, so the index stays below
// MAX_POINTERS.
int pointerSlot(int id) { return std::min(id, Multitouch::MAX_POINTERS - 1); }
}  // namespace

// Inactive equals normal, so an inactive button differs only in that it does not darken while
// touched.
const unsigned int TouchscreenInput::colorNormal = 0x7fffffffu;
const unsigned int TouchscreenInput::colorPressed = 0x7fc0c0c0u;
const unsigned int TouchscreenInput::colorInactive = 0x7fffffffu;

TouchscreenInput::TouchscreenInput(Cubeshire* game, Options* options) : options(options), game(game) {
    layOut(createConfig(game));
}

TouchscreenInput::~TouchscreenInput() { clear(); }

void TouchscreenInput::clear() {
    // The model deletes the areas registered in it; the diagonals are only drawn.
    model.clear();
    delete areas[FORWARD_LEFT];
    delete areas[FORWARD_RIGHT];
    // Nulling the slots keeps the destructor from deleting the diagonals again after an outside
    // call to clear().
    for (RectangleArea*& area : areas) area = nullptr;
}

void TouchscreenInput::onConfigChanged(const Config& config) { layOut(config); }

void TouchscreenInput::layOut(const Config& config) {
    clear();
    const float width = static_cast<float>(config.width);
    const float height = static_cast<float>(config.height);
    const float p = config.pixelsPerMillimeter;
    const bool leftHanded = options->getBooleanValue(&Options::Option::LEFT_HANDED);
    // The smaller limit wins: at 6 pixels per millimetre and a GUI scale of 3, 60 and 54 give a 54
    // pixel button.
    const float side = std::min(p * 10.0f, Gui::GuiScale * 18.0f);
    // Without a game, an empty rectangle in the bottom right corner stands in for the hotbar.
    const RectangleArea hotbar =
        game != nullptr ? game->gui.getRectangleArea(0) : RectangleArea(0, width, height, width, height);
    const TouchPadPlace::Place place =
        TouchPadPlace::of(width, height, p * 16.0f, leftHanded, hotbar, side + PAUSE_EDGE);
    const float cell = place.cell, left = place.left, top = place.top;
    padArea = RectangleArea(0, left, top, left + 3.0f * cell, top + 3.0f * cell);

    // Rows count downwards. With cell 50, left 10 and top 200, column 1 and row 2 span x 60 to 110
    // and y 300 to 350.
    const auto cellAt = [&](int column, int row) {
        const float x0 = left + static_cast<float>(column) * cell;
        const float y0 = top + static_cast<float>(row) * cell;
        return new RectangleArea(1, x0, y0, x0 + cell, y0 + cell);
    };
    areas[FORWARD] = cellAt(1, 0);
    areas[JUMP] = cellAt(1, 1);
    areas[BACK] = cellAt(1, 2);
    areas[LEFT] = cellAt(0, 1);
    areas[RIGHT] = cellAt(2, 1);
    areas[FORWARD_LEFT] = cellAt(0, 0);
    areas[FORWARD_RIGHT] = cellAt(2, 0);
    // The two diagonals get no ID of their own, but they lie inside padArea, where a finger can
    // steer.
    model.addArea(ID_FORWARD, areas[FORWARD]);
    model.addArea(ID_JUMP, areas[JUMP]);
    model.addArea(ID_BACK, areas[BACK]);
    model.addArea(ID_LEFT, areas[LEFT]);
    model.addArea(ID_RIGHT, areas[RIGHT]);

    // At width 800 and side 54 this spans x 742 to 796 and y 4 to 58.
    areas[PAUSE] = new RectangleArea(1, width - (side + PAUSE_EDGE), PAUSE_EDGE, width - PAUSE_EDGE, side + PAUSE_EDGE);
    model.addArea(ID_PAUSE, areas[PAUSE]);
}

// A finger that stays down through this must press again before lifting it can act on the pause
// button.
void TouchscreenInput::releaseAllKeys() {
    xa = 0;
    ya = 0;
    for (unsigned char& h : held) h = 0;
    jumpHeldLast = false;
    lastPressOnJump = false;
    // Fingers down now were put down over a screen.
    for (bool& began : pressBeganInPlay) began = false;
}

// Setting forwardTouched is what starts steering on the next tick. In water the touch swims up
// instead, and in fly mode it does neither.
void TouchscreenInput::pressForward(Player* player, bool& forwardTouched) {
    if (player != nullptr && player->isInWater()) {
        jumping = 1;
    } else if (!flyMode) {
        forwardTouched = true;
    }
    ya += 1.0f;
    held[ID_FORWARD - ID_FORWARD] = 1;
}

void TouchscreenInput::tick(Player* player) {
    xa = 0;
    ya = 0;
    jumping = 0;
    for (int id = ID_FORWARD; id <= ID_JUMP + 1; ++id) held[id - ID_FORWARD] = 0;

    bool jumpNow = false;
    // With no finger down the carried state is dropped. lastPressOnJump may stay, as it has no
    // effect without jumpHeldLast or an earlier flyUp or flyDown.
    if (Multitouch::_activePointerThisUpdateCount == 0) {
        steering = false;
        autoRunStarted = false;
        flyUp = 0;
        flyDown = 0;
        flyMode = false;
        jumpHeldLast = false;
    } else {
        bool steered = false, forwardTouched = false, autoRun = false;
        // Steering and fly mode are read as the last tick left them.
        const bool wasSteering = steering;
        for (int i = 0; i < Multitouch::_activePointerThisUpdateCount; ++i) {
            const int slot = pointerSlot(Multitouch::_activePointerThisUpdateList[i]);
            const float px = Multitouch::_pointers[slot].getX();
            const float py = Multitouch::_pointers[slot].getY();
            if (padArea.isInside(px, py) && wasSteering && !flyMode) {
                // Adding half a turn gives the axes their signs. A finger right of the centre has
                // angle 0, becoming pi and xa -1; one above it has -pi/2, becoming pi/2 and ya 1.
                // Distance from the centre does not matter.
                const float a = std::atan2(py - padArea.centerY(), px - padArea.centerX()) + PI_STEP;
                ya = Mth::sin(a);
                xa = Mth::cos(a);
                steered = true;
            }
            const bool newlyPressed = Multitouch::_wasPressed[slot];
            // Set before the release is tested, so a press and release within one tick still
            // count.
            if (newlyPressed) pressBeganInPlay[slot] = true;
            const bool released = Multitouch::_wasReleased[slot] && pressBeganInPlay[slot];
            const int id = model.getPointerId(static_cast<int>(px), static_cast<int>(py), slot);
            if (id < ID_FORWARD) continue;
            // Only a fresh press on a button changes this; sliding keeps it, which is how a slide
            // from jump is told from a direct press.
            if (newlyPressed) lastPressOnJump = id == ID_JUMP;
            press(id, player, newlyPressed, released, wasSteering, forwardTouched, autoRun, jumpNow);
        }
        // Touching forward starts steering, and a finger anywhere on the pad keeps it going. The
        // first tick is therefore a plain forward press and the next one goes by angle.
        steering = steered || forwardTouched;
        // An auto-run starts with one jump.
        if (autoRun && !autoRunStarted) jumping = 1;
        autoRunStarted = autoRun;
        // Cleared only now, because the loop above still needed last tick's value.
        flyMode = false;

        // Sliding a finger from jump onto forward rises, onto back sinks.
        flyUp = isButtonDown(ID_FORWARD) && (flyUp || jumpHeldLast) && lastPressOnJump;
        flyDown = isButtonDown(ID_BACK) && (flyDown || jumpHeldLast) && lastPressOnJump;
        if (player != nullptr && player->abilities.flying) {
            // In fly mode ya is dropped, so the forward or back touch does not also move the
            // player along.
            if (flyUp || flyDown || (jumpNow && !steered)) {
                flyMode = true;
                ya = 0;
            }
        }
    }
    flying = player != nullptr && player->abilities.flying;
    // Scaled after all fingers are summed, so a full ya of 1 becomes 0.3.
    if (sneaking) {
        xa *= SNEAK_FACTOR;
        ya *= SNEAK_FACTOR;
    }
    // Stored last, since the slide tests above need the previous tick's value.
    jumpHeldLast = jumpNow;
}

// Runs once per finger on a button. The axes add up, so forward and left together give ya 1 and xa
// 1, while left and right cancel.
void TouchscreenInput::press(int id, Player* player, bool newlyPressed, bool released, bool wasSteering,
                             bool& forwardTouched, bool& autoRun, bool& jumpNow) {
    const bool inWater = player != nullptr && player->isInWater();
    switch (id) {
    case ID_FORWARD:
        pressForward(player, forwardTouched);
        break;
    case ID_BACK:
    case ID_LEFT:
    case ID_RIGHT:
        // The pad's angle steers instead.
        if (wasSteering) break;
        if (id == ID_BACK) ya -= 1.0f;
        if (id == ID_LEFT) xa += 1.0f;
        if (id == ID_RIGHT) xa -= 1.0f;
        held[id - ID_FORWARD] = 1;
        break;
    case ID_JUMP:
        // Out of water a held jump sets jumping here only on its first tick; in water it does so
        // on each one.
        if (inWater || newlyPressed) {
            jumping = 1;
            held[ID_JUMP - ID_FORWARD] = 1;
        } else if (wasSteering && (player == nullptr || !player->abilities.flying)) {
            // Holding jump while steering runs on, jumping over steps.
            ya += 1.0f;
            // This branch marks forward as held, not jump, so forward is the button drawn pressed.
            autoRun = true;
            pressForward(player, forwardTouched);
        } else {
            held[ID_JUMP - ID_FORWARD] = 1;
        }
        jumpNow = true;
        break;
    case ID_PAUSE:
        // Acts on letting go, and only if that finger's press began in play.
        if (released) {
            if (game->soundEngine) game->soundEngine->playUI("random.click", 1.0f, 1.0f);
            game->screenChooser.setScreen(CHAT_SCREEN_ID);
        }
        break;
    default:
        break;
    }
}

// The caller's array needs BUTTON_COUNT entries: steering on foot with no screen open fills all
// eight. The area pointers in it are borrowed and last until the next layout or clear().
int TouchscreenInput::buttonLooks(Player* player, bool screenOpen, ButtonLook* out) const {
    const bool steeringLook = (steering || autoRunStarted) && !flyMode;
    const bool riding = player != nullptr && player->isRiding();
    const auto pressedOrNormal = [&](int id) { return isButtonDown(id) ? colorPressed : colorNormal; };
    int n = 0;
    const auto add = [&](Button button, int u, int v, unsigned int color, int size = 26) {
        out[n].area = areas[button];
        out[n].u = u;
        out[n].v = v;
        out[n].size = size;
        out[n].color = color;
        ++n;
    };
    // Riding only hides these buttons; press() still handles touches on them.
    if (!riding) {
        const bool sidesInactive = steeringLook || flyMode;
        add(LEFT, 26, 107, sidesInactive ? colorInactive : pressedOrNormal(ID_LEFT));
        add(RIGHT, 78, 107, sidesInactive ? colorInactive : pressedOrNormal(ID_RIGHT));
        add(BACK, flyMode ? 78 : 52, flyMode ? 133 : 107, steeringLook ? colorInactive : pressedOrNormal(ID_BACK));
        if (steeringLook) {
            add(FORWARD_LEFT, 0, 133, colorNormal);
            add(FORWARD_RIGHT, 26, 133, colorNormal);
        }
    }
    add(FORWARD, flyMode ? 52 : 0, flyMode ? 133 : 107, pressedOrNormal(ID_FORWARD));
    add(JUMP, 104, flying ? 133 : 107, flying && steeringLook ? colorInactive : pressedOrNormal(ID_JUMP));
    if (!screenOpen) add(PAUSE, 200, 82, pressedOrNormal(ID_PAUSE), 18);
    return n;
}

void TouchscreenInput::render(float) {
    if (options->getBooleanValue(&Options::Option::HIDE_GUI)) return;
    if (game->textures) game->textures->loadAndBindTexture(GUI_SHEET);
    rebuild();
}

void TouchscreenInput::rebuild() {
    if (options->getBooleanValue(&Options::Option::HIDE_GUI)) return;
    ButtonLook looks[BUTTON_COUNT];
    const int n = buttonLooks(game->player, game->screen != nullptr, looks);
    Tesselator& t = Tesselator::instance;
    // Four vertices per button, so 32 for the full set.
    t.begin(4 * n);
    for (int i = 0; i < n; ++i) AreaQuad::addCell(*looks[i].area, looks[i].u, looks[i].v, looks[i].size, looks[i].color);
    glColor4f(1.0f, 1.0f, 1.0f, BATCH_ALPHA);
    t.draw();
}
