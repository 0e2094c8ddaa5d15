#pragma once

struct MouseAction;

// Maps a touch to the control under it.
class ITouchScreenModel {
public:
    virtual ~ITouchScreenModel() = default;

    virtual int getPointerId(const MouseAction& action);
    virtual int getPointerId(int /*x*/, int /*y*/, int pointerId) { return pointerId; }
};
