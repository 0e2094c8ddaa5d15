#pragma once

#include "client/IConfigListener.h"

class Player;

// How the local player wants to move this tick: strafe (positive to the
// left), forward, jump and sneak, and rising or sinking while flying.
class IMoveInput : public IConfigListener {
public:
    ~IMoveInput() override = default;

    void onConfigChanged(const Config&) override {}
    virtual void tick(Player* /*player*/) {}
    virtual void render(float /*partialTicks*/) {}
    virtual void setKey(int /*key*/, unsigned char /*down*/) {}
    virtual void releaseAllKeys() {}

    float xa = 0;
    float ya = 0;
    int jumping = 0;
    int sneaking = 0;
    unsigned char flyUp = 0;
    unsigned char flyDown = 0;
};
