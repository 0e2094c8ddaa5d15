#pragma once

#include <chrono>
#include <thread>

#include "platform/DesktopAppPlatform.h"

namespace framework {

// The desktop platform with the machine's load left out: the frames a test
// or benchmark draws take the same ways however busy the machine running
// it, unless it says how long the threads wait for a core.
class SteadyPlatform : public DesktopAppPlatform {
public:
    using DesktopAppPlatform::DesktopAppPlatform;
    double coreWaitShare() override { return coreWait; }
    // A slow swap holds a frame on its way to the window the longer.
    void swapBuffers() override {
        if (swapDelay.count() > 0) std::this_thread::sleep_for(swapDelay);
        DesktopAppPlatform::swapBuffers();
    }

    // Negative: not known, as where the counts cannot be read.
    double coreWait = -1.0;
    std::chrono::milliseconds swapDelay{0};
};

} // namespace framework
