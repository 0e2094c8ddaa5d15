#pragma once

#include <vector>

#include "client/input/MouseAction.h"
#include "client/input/MouseDevice.h"

// Twelve touch pointers with their press and release flags and the lists of
// active pointers that `commit` rebuilds once per frame.
class Multitouch {
public:
    static constexpr int MAX_POINTERS = 12;

    // Pointer ids outside 0..11 land on the nearest valid id.
    static void feed(int button, int state, int x, int y, int pointerId);
    static void commit();
    static void reset();
    static void resetThisUpdate();

    static MouseDevice _pointers[MAX_POINTERS];
    static std::vector<MouseAction> _inputs;
    static int _index;
    static bool _wasPressed[MAX_POINTERS];
    static bool _wasReleased[MAX_POINTERS];
    static bool _wasPressedThisUpdate[MAX_POINTERS];
    static bool _wasReleasedThisUpdate[MAX_POINTERS];
    static int _activePointerList[MAX_POINTERS];
    static int _activePointerCount;
    static int _activePointerThisUpdateList[MAX_POINTERS];
    static int _activePointerThisUpdateCount;
};
