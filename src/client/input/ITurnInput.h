#pragma once

#include "client/IConfigListener.h"
#include "math/Vec3.h"

// How far the view turns this frame (x horizontal, y vertical, z 0).
class ITurnInput : public IConfigListener {
public:
    ~ITurnInput() override = default;

    void onConfigChanged(const Config&) override {}
    virtual Vec3 getTurnDelta() = 0;

    // Seconds since the previous call (0 on the first).
    float getDeltaTime();
    // 0 inside the dead zone (taken on the value's side), else the value
    // past it times scale; clamped to +-1 when asked.
    static float linearTransform(float value, float deadZone, float scale, bool clamp);

protected:
    double lastTime = -1;
};
