#pragma once

#include "platform/AppPlatform.h"

class Cubeshire;

// Puts each finished frame in the window from the far pass's first drawing
// thread, idle between frames, while the main loop goes on with the next
// frame's events, ticks and cull; the frame waits for it only before its
// clear. A software GL spends a swap waiting for its last picture to be
// drawn and copying it out. Where that thread does not run (no far pass yet,
// a menu) or the present switch is off, the main loop swaps as before.
class FramePresenter : public AppPlatform::FrameHandOff {
public:
    explicit FramePresenter(Cubeshire* game) : game(game) {}

    bool present() override;
    void waitForPresent() override;

private:
    Cubeshire* game;
};
