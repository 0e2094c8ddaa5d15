/*
 * Supplies do-nothing definitions of the touch input classes, so code that refers to them links
 * while touch yields no movement, turn or building. It defines the same TouchAreaModel and
 * TouchInputHolder members as their own source files, so one program can link only one of the two
 * sets.
 */
#include "client/Cubeshire.h"
#include "client/input/IncludeExcludeArea.h"
#include "client/input/MouseAction.h"
#include "client/input/TouchInputHolder.h"

IncludeExcludeArea::~IncludeExcludeArea() {}
bool IncludeExcludeArea::isInside(float, float) { return false; }
void IncludeExcludeArea::clear() {}
TouchAreaModel::~TouchAreaModel() {}
// Nothing is stored, so size() stays 0.
void TouchAreaModel::addArea(int, IArea*) {}
// Returns the caller's id, the same answer as a model in which no area holds the point.
int TouchAreaModel::getPointerId(int, int, int pointerId) { return pointerId; }
int TouchAreaModel::getPointerId(const MouseAction& action) { return action.pointerId; }
void TouchAreaModel::clear() {}
const unsigned int TouchscreenInput::colorNormal = 0x7fffffffu;
const unsigned int TouchscreenInput::colorPressed = 0x7fc0c0c0u;
const unsigned int TouchscreenInput::colorInactive = 0x7fffffffu;
TouchscreenInput::TouchscreenInput(Cubeshire* game, Options* options) : options(options), game(game) {}
TouchscreenInput::~TouchscreenInput() {}
void TouchscreenInput::onConfigChanged(const Config&) {}
void TouchscreenInput::tick(Player*) {}
void TouchscreenInput::render(float) {}
void TouchscreenInput::releaseAllKeys() {}
void TouchscreenInput::rebuild() {}
void TouchscreenInput::clear() {}
int TouchscreenInput::buttonLooks(Player*, bool, ButtonLook*) const { return 0; }
UnifiedTurnBuild::UnifiedTurnBuild(int mode, int, int, float maxMovement, float sensitivity, IInputHolder* holder,
                                   Cubeshire*)
    : sensitivity(sensitivity), mode(mode), holder(holder), maxMovement(maxMovement), options(nullptr) {}
void UnifiedTurnBuild::onConfigChanged(const Config&) {}
// A zero delta makes MouseHandler::poll set xd and yd to 0, leaving the view still.
Vec3 UnifiedTurnBuild::getTurnDelta() { return Vec3(0, 0, 0); }
bool UnifiedTurnBuild::tickBuild(Player*, BuildActionIntention*) { return false; }
float UnifiedTurnBuild::getSpeedSquared(Entity*) { return 0; }
// The members are still real objects, so the getters for move, turn and build input return valid
// pointers.
TouchInputHolder::TouchInputHolder(Cubeshire* game)
    : game(game), moveInput(game, &game->options), turnBuild(2, 0, 0, 200, 1, this, game) {}
void TouchInputHolder::onConfigChanged(const Config&) {}
// Refuses every pick and leaves pickX and pickY untouched.
bool TouchInputHolder::allowPicking() { return false; }
