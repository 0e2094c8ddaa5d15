/*
 * Collects touch events for up to twelve pointers, both in one common queue and in a MouseDevice
 * per pointer. feed also raises press and release flags in two sets, which reset and
 * resetThisUpdate clear independently. commit then derives the active lists from button 1 and the
 * release flags, so it has to run after the frame's events are fed and before reset drops those
 * flags.
 */
#include "client/input/Multitouch.h"

#include <algorithm>

MouseDevice Multitouch::_pointers[Multitouch::MAX_POINTERS];
std::vector<MouseAction> Multitouch::_inputs;
int Multitouch::_index = -1;
bool Multitouch::_wasPressed[Multitouch::MAX_POINTERS] = {};
bool Multitouch::_wasReleased[Multitouch::MAX_POINTERS] = {};
bool Multitouch::_wasPressedThisUpdate[Multitouch::MAX_POINTERS] = {};
bool Multitouch::_wasReleasedThisUpdate[Multitouch::MAX_POINTERS] = {};
int Multitouch::_activePointerList[Multitouch::MAX_POINTERS] = {};
int Multitouch::_activePointerCount = 0;
int Multitouch::_activePointerThisUpdateList[Multitouch::MAX_POINTERS] = {};
int Multitouch::_activePointerThisUpdateCount = 0;

void Multitouch::feed(int button, int state, int x, int y, int pointerId) {
    // A negative id would index before the arrays, so it is clamped as well.
    const int id = std::clamp(pointerId, 0, MAX_POINTERS - 1);
    _inputs.emplace_back(static_cast<short>(x), static_cast<short>(y), static_cast<short>(0),
                         static_cast<short>(0), static_cast<signed char>(button),
                         static_cast<signed char>(state), static_cast<signed char>(id));
    _pointers[id].feed(button, state, x, y);
    // Movement events raise no flags; only button changes do.
    if (button != 0) {
        if (state == 1) {
            _wasPressed[id] = true;
            _wasPressedThisUpdate[id] = true;
        } else if (state == 0) {
            _wasReleased[id] = true;
            _wasReleasedThisUpdate[id] = true;
        }
    }
}

// The lists are in ascending id order. With pointer 0 held and pointer 3 just released, the active
// list is 0 and the this-update list is 0, 3. A tap that begins and ends between two commits
// therefore still shows up in the second list.
void Multitouch::commit() {
    _activePointerCount = 0;
    _activePointerThisUpdateCount = 0;
    for (int id = 0; id < MAX_POINTERS; ++id) {
        if (_pointers[id].isButtonDown(1)) {
            _activePointerList[_activePointerCount++] = id;
            _activePointerThisUpdateList[_activePointerThisUpdateCount++] = id;
        } else if (_wasReleased[id]) {
            _activePointerThisUpdateList[_activePointerThisUpdateCount++] = id;
        }
    }
}

void Multitouch::reset() {
    _inputs.clear();
    _index = -1;
    // Held buttons 1 and 2 survive this, so a resting finger is listed again by the next commit.
    for (MouseDevice& pointer : _pointers) pointer.reset();
    std::fill(std::begin(_wasPressed), std::end(_wasPressed), false);
    std::fill(std::begin(_wasReleased), std::end(_wasReleased), false);
}

void Multitouch::resetThisUpdate() {
    std::fill(std::begin(_wasPressedThisUpdate), std::end(_wasPressedThisUpdate), false);
    std::fill(std::begin(_wasReleasedThisUpdate), std::end(_wasReleasedThisUpdate), false);
}
