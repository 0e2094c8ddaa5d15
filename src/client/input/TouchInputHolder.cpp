/*
 * Connects the touch pad with the turn and build input and keeps their screen areas apart.
 */
#include "client/input/TouchInputHolder.h"

#include <algorithm>

#include "client/Cubeshire.h"
#include "client/input/Multitouch.h"

namespace {
// The turn sensitivity with the touch pad option, else 1.
constexpr float TOUCHPAD_SENSITIVITY = 1.8f;
}  // namespace

TouchInputHolder::TouchInputHolder(Cubeshire* game)
    : game(game), moveInput(game, &game->options),
      turnBuild(UnifiedTurnBuild::MODE_DRAG, game->width, game->height, 200.0f, 1.0f, this, game) {
    onConfigChanged(createConfig(game));
}

void TouchInputHolder::onConfigChanged(const Config& config) {
    // The pad must be laid out first, because its rectangle is copied into padExclusion just
    // below; turnBuild gets the config last, with its exclusions and sensitivity already set.
    moveInput.onConfigChanged(config);
    const RectangleArea& pad = moveInput.getRectangleArea();
    turnBuild.padExclusion = RectangleArea(1, pad.minX, pad.minY, pad.maxX, pad.maxY);
    // The hotbar's band reaches the screen edge on the pad's side.
    const bool leftHanded = game->options.getBooleanValue(&Options::Option::LEFT_HANDED);
    turnBuild.toolbarExclusion = game->gui.getRectangleArea(leftHanded ? 1 : -1);
    turnBuild.sensitivity =
        game->options.getBooleanValue(&Options::Option::USE_TOUCH_JOYPAD) ? TOUCHPAD_SENSITIVITY : 1.0f;
    turnBuild.onConfigChanged(config);
}

// Takes the lowest pointer id that is active and inside the turn area, as listed by the last
// Multitouch::commit. Without one, pickX and pickY keep their earlier values.
bool TouchInputHolder::allowPicking() {
    for (int i = 0; i < Multitouch::_activePointerCount; ++i) {
        const int id = std::min(Multitouch::_activePointerList[i], Multitouch::MAX_POINTERS - 1);
        const MouseDevice& pointer = Multitouch::_pointers[id];
        if (!turnBuild.getTurnArea().isInside(pointer.getX(), pointer.getY())) continue;
        pickX = pointer.getX();
        pickY = pointer.getY();
        return true;
    }
    return false;
}
