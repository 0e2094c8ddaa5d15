/*
 * Follows one finger outside the pad and toolbar and sorts its touch into a turn, a tap or a hold.
 * getTurnDelta() advances the state by time and movement and returns the view change, while
 * tickBuild() turns a hold or a queued tap into build flags. Both work on the same state and
 * movement total, and getTurnDelta() judges the player that tickBuild() last stored.
 * onConfigChanged() has to run first, as it registers the area in which touches are looked up.
 */
#include "client/input/UnifiedTurnBuild.h"

#include <algorithm>
#include <cmath>

#include "client/Cubeshire.h"
#include "client/input/BuildActionIntention.h"
#include "client/input/IInputHolder.h"
#include "client/input/MouseAction.h"
#include "client/input/Multitouch.h"
#include "util/Clock.h"
#include "world/entity/player/Player.h"

namespace {
// Movement (in half pixels) that makes a touch a drag.
constexpr float DRAG_THRESHOLD = 20.0f;
// A still finger lifted between the two limits, say after 0.3 seconds, is neither a tap nor a hold
// and does nothing.
constexpr double HOLD_SECONDS = 0.4;
constexpr double TAP_SECONDS = 0.25;
// A player moving less than this (squared, per tick) stands still.
constexpr float STILL_SPEED_SQUARED = 0.01f;
constexpr float HIDDEN_PROGRESS = -0.05f;
// Added per call, not per second: a full rise takes about 50 calls and a full fall about 25.
constexpr float PROGRESS_RISE = 0.02f;
constexpr float PROGRESS_FALL = 0.04f;

int pointerSlot(int id) { return std::min(id, Multitouch::MAX_POINTERS - 1); }
}  // namespace

UnifiedTurnBuild::UnifiedTurnBuild(int mode, int, int, float maxMovement, float sensitivity, IInputHolder* holder,
                                   Cubeshire* game)
    : sensitivity(sensitivity), mode(mode), holder(holder), maxMovement(maxMovement),
      options(game != nullptr ? &game->options : nullptr), clock(getTimeS) {}

// Uses the last tick's movement, left squared to avoid a root. A step of 0.1 along one axis gives
// about 0.01, the limit for standing still.
float UnifiedTurnBuild::getSpeedSquared(Entity* entity) {
    const float dx = entity->x - entity->prevX, dy = entity->y - entity->prevY, dz = entity->z - entity->prevZ;
    return dx * dx + dy * dy + dz * dz;
}

// The pad rectangle is grown in place, so it must be filled in afresh before each call or it would
// widen again. A pad 200 wide grows by 20 on each side to 240.
void UnifiedTurnBuild::onConfigChanged(const Config& config) {
    screenArea = RectangleArea(1, 0, 0, static_cast<float>(config.width), static_cast<float>(config.height));
    // Touches near the pad are taken as missed presses of it, not as turns.
    const float growX = 10.0f + (padExclusion.maxX - padExclusion.minX) * 0.05f;
    const float growY = 10.0f + (padExclusion.maxY - padExclusion.minY) * 0.05f;
    padExclusion = RectangleArea(1, padExclusion.minX - growX, padExclusion.minY - growY, padExclusion.maxX + growX,
                                 padExclusion.maxY + growY);
    turnArea.clear();
    turnArea.include(&screenArea);
    turnArea.exclude(&padExclusion);
    turnArea.exclude(&toolbarExclusion);
    model.clear();
    model.addArea(ID_TURN, &turnArea);
}

int UnifiedTurnBuild::findTurnPointer() {
    for (int i = 0; i < Multitouch::_activePointerCount; ++i) {
        const int slot = pointerSlot(Multitouch::_activePointerList[i]);
        const MouseDevice& pointer = Multitouch::_pointers[slot];
        if (model.getPointerId(pointer.getX(), pointer.getY(), slot) == ID_TURN) return slot;
    }
    return -1;
}

Vec3 UnifiedTurnBuild::getTurnDelta() {
    const double now = clock();
    const int slot = findTurnPointer();
    // A lift may be seen here before tickBuild() reads its event, so the tap test there accepts
    // IDLE too. The accumulated movement is kept, which lets that test still recognise the end of
    // a drag.
    if (slot < 0) {
        state = IDLE;
        touchingLastFrame = false;
        updateHoldProgress(now, 0.0f);
        return Vec3(0, 0, 0);
    }
    const MouseDevice& pointer = Multitouch::_pointers[slot];
    const float px = pointer.getX() * 0.5f;
    const float py = pointer.getY() * -0.5f;
    if (!touchingLastFrame) {
        // A new touch: it may become a turn or a hold.
        startTime = now;
        accumulated = 0;
        state = PRESSED;
        startedRemoving = false;
        if (player != nullptr) {
            // A moving player can hold only with an item that works while moving, and then useOnly
            // limits the hold to using it.
            holdable = getSpeedSquared(player) <= STILL_SPEED_SQUARED;
            useOnly = false;
            if (!holdable && player->canUseCarriedItemWhileMoving()) holdable = useOnly = true;
        } else {
            holdable = true;
        }
        // Starting from the finger's own position makes the first step zero instead of a jump from
        // the last touch.
        lastX = px;
        lastY = py;
    }
    touchingLastFrame = true;
    if (mode != MODE_DRAG) {
        state = IDLE;
        updateHoldProgress(now, 0.0f);
        return Vec3(0, 0, 0);
    }

    float dx = linearTransform((px - lastX) * sensitivity, 0, 1, false);
    float dy = linearTransform((py - lastY) * sensitivity, 0, 1, false);
    // A jump this large is a finger lifted and put down elsewhere.
    if (std::fabs(dx) + std::fabs(dy) > maxMovement) dx = dy = 0;
    // Sums the size of each step, not the distance from the start: 10 right and 10 back make 20,
    // enough for a drag.
    accumulated += std::fabs(dx) + std::fabs(dy);
    if (state == PRESSED) {
        if (accumulated >= DRAG_THRESHOLD) {
            state = TURNING;
        } else if (now - startTime >= HOLD_SECONDS) {
            // The player is checked again, because one who stood still at the touch may be walking
            // by now; the touch then becomes a turn.
            bool hold;
            if (player != nullptr) {
                hold = useOnly || (accumulated <= DRAG_THRESHOLD && getSpeedSquared(player) <= STILL_SPEED_SQUARED);
            } else {
                hold = useOnly || accumulated <= DRAG_THRESHOLD;
            }
            state = hold ? HOLDING : TURNING;
            // Needed when the player was moving at the touch but has since stopped; otherwise the
            // progress would stay hidden.
            if (hold) holdable = true;
        }
    }
    Vec3 delta(dx, -dy, 0);
    if (pointer.wasFirstMovement()) delta = Vec3(0, 0, 0);
    lastX = px;
    lastY = py;
    updateHoldProgress(now, state == HOLDING ? 1.0f : 0.0f);
    return delta;
}

void UnifiedTurnBuild::updateHoldProgress(double now, float target) {
    if (holder == nullptr) return;
    float& progress = holder->holdProgress;
    if (!holdable) {
        progress = HIDDEN_PROGRESS;
        return;
    }
    // The square makes a slow start: 0.2 of 0.4 seconds gives 0.25. It nears 1 just as HOLDING
    // takes over with a target of 1.
    if (state == PRESSED) {
        const float t = static_cast<float>((now - startTime) / HOLD_SECONDS);
        progress = t * t;
        return;
    }
    if (progress < target) {
        // A hidden, negative value snaps to 0 before it climbs.
        progress = progress < 0 ? 0.0f : std::min(target, progress + PROGRESS_RISE);
    } else {
        progress = std::max(target, progress - PROGRESS_FALL);
    }
}

// Returns true only when it has set the flags. During a hold it returns before reading the queued
// touches.
bool UnifiedTurnBuild::tickBuild(Player* tickPlayer, BuildActionIntention* intention) {
    player = tickPlayer;
    if (state == HOLDING) {
        // The first tick of a hold starts destroying; after that it keeps
        // destroying unless an item is being used.
        if (startedRemoving && player != nullptr && player->isUsingItem()) {
            intention->flags = useOnly ? BuildActionIntention::USE
                                       : BuildActionIntention::USE | BuildActionIntention::REMOVE_HELD;
        } else {
            intention->flags = useOnly ? BuildActionIntention::USE
                                       : BuildActionIntention::USE | BuildActionIntention::REMOVE_FIRST;
            // Reset by getTurnDelta() at the next new touch, so each hold starts over.
            startedRemoving = true;
        }
        return true;
    }
    const double now = clock();
    // At most one tap per tick; further releases only return the state to IDLE.
    bool tapped = false;
    for (Multitouch::_index = 0; Multitouch::_index < static_cast<int>(Multitouch::_inputs.size());
         ++Multitouch::_index) {
        const MouseAction& action = Multitouch::_inputs[static_cast<size_t>(Multitouch::_index)];
        if (action.button == 0) continue;
        if (model.getPointerId(action) != ID_TURN) continue;
        if (action.state == 1) {
            // This is the time of the tick, so a press and release read in the same tick are 0
            // seconds apart and still make a tap.
            pressTime = now;
            state = PRESSED;
        } else if (accumulated > DRAG_THRESHOLD) {
            // The end of a drag.
        } else if (!tapped && (state == IDLE || state == PRESSED) && now - pressTime >= 0 &&
                   now - pressTime < TAP_SECONDS) {
            intention->flags = BuildActionIntention::ATTACK | BuildActionIntention::BUILD;
            state = IDLE;
            tapped = true;
        } else {
            state = IDLE;
        }
    }
    // Leaves the shared cursor on the last event, or at -1 when the queue is empty.
    Multitouch::_index = static_cast<int>(Multitouch::_inputs.size()) - 1;
    return tapped;
}
