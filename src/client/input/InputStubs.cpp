/*
 * Defines input classes with inert bodies: ticks, rendering and configuration changes have no
 * effect, and queries answer 0, false or a zero vector. Constructors still store what they are
 * given, so the objects can be built and owned as usual. Several definitions repeat signatures
 * from the sibling input sources, so a program can link only one of the two sets.
 */
#include "client/Cubeshire.h"
#include "client/input/ControllerTurnInput.h"
#include "client/input/CustomInputHolder.h"
#include "client/input/IncludeExcludeArea.h"
#include "client/input/KeyboardPadInput.h"
#include "client/input/MouseAction.h"
#include "client/input/TouchInputHolder.h"

// No time ever passes for callers, and lastTime is left as it was.
float ITurnInput::getDeltaTime() { return 0; }
float ITurnInput::linearTransform(float, float, float, bool) { return 0; }
int ITouchScreenModel::getPointerId(const MouseAction& action) { return action.pointerId; }
void IInputHolder::onConfigChanged(const Config&) {}
// Leaves pickX and pickY untouched, so they hold their initial 0 unless other code sets them.
bool IInputHolder::allowPicking() { return false; }
// Ownership still passes to the holder here, and its unique_ptr members delete the inputs.
CustomInputHolder::CustomInputHolder(IMoveInput* move, ITurnInput* turn, IBuildInput* build)
    : moveInput(move), turnInput(turn), buildInput(build) {}
KeyboardInput::KeyboardInput(Options* options) : options(options) {}
void KeyboardInput::setKey(int, unsigned char) {}
void KeyboardInput::releaseAllKeys() {}
void KeyboardInput::tick(Player*) {}
const unsigned int KeyboardPadInput::pauseAreaColor = 0x80ffffffu;
const unsigned int KeyboardPadInput::pauseAreaPressedColor = 0x80c0c0c0u;
KeyboardPadInput::KeyboardPadInput(Cubeshire* game, Options* options)
    : KeyboardInput(options), game(game), pauseArea(1, 0, 0, 1, 1), pauseTouchArea(0, 0, 0, 1, 1) {}
void KeyboardPadInput::onConfigChanged(const Config&) {}
void KeyboardPadInput::tick(Player*) {}
void KeyboardPadInput::render(float) {}
Vec3 ControllerTurnInput::getTurnDelta() { return Vec3(0, 0, 0); }
void MouseHandler::grab() {}
void MouseHandler::poll() {}
IncludeExcludeArea::~IncludeExcludeArea() {}
bool IncludeExcludeArea::isInside(float, float) { return false; }
void IncludeExcludeArea::clear() {}
TouchAreaModel::~TouchAreaModel() {}
void TouchAreaModel::addArea(int, IArea*) {}
// The id comes back unchanged, whatever the position, as addArea registers nothing to match
// against.
int TouchAreaModel::getPointerId(int, int, int pointerId) { return pointerId; }
int TouchAreaModel::getPointerId(const MouseAction& action) { return action.pointerId; }
void TouchAreaModel::clear() {}
// Read in the ARGB order that AreaQuad::add splits, all three have alpha 0x7f; pressed is a light
// grey, and inactive equals normal.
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
// The 0 tells the caller that no entry of the ButtonLook array was written.
int TouchscreenInput::buttonLooks(Player*, bool, ButtonLook*) const { return 0; }
// The game pointer is ignored and options stays null, so code added here must not dereference
// options without setting it first.
UnifiedTurnBuild::UnifiedTurnBuild(int mode, int, int, float maxMovement, float sensitivity, IInputHolder* holder,
                                   Cubeshire*)
    : sensitivity(sensitivity), mode(mode), holder(holder), maxMovement(maxMovement), options(nullptr) {}
void UnifiedTurnBuild::onConfigChanged(const Config&) {}
Vec3 UnifiedTurnBuild::getTurnDelta() { return Vec3(0, 0, 0); }
// Answering false means the intention was not filled in, so callers keep whatever it held.
bool UnifiedTurnBuild::tickBuild(Player*, BuildActionIntention*) { return false; }
float UnifiedTurnBuild::getSpeedSquared(Entity*) { return 0; }
// The turn input receives this holder while it is still under construction, which works because
// its constructor only stores the pointer. The game must not be null, since the address of its
// options is taken here.
TouchInputHolder::TouchInputHolder(Cubeshire* game)
    : game(game), moveInput(game, &game->options), turnBuild(2, 0, 0, 200, 1, this, game) {}
void TouchInputHolder::onConfigChanged(const Config&) {}
bool TouchInputHolder::allowPicking() { return false; }
