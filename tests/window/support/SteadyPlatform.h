#pragma once

#include "platform/DesktopAppPlatform.h"

namespace framework {

// The desktop platform with the machine's load left out: the frames a test
// or benchmark draws take the same ways however busy the machine running
// it, unless it says how long the threads wait for a core.
class SteadyPlatform : public DesktopAppPlatform {
public:
    using DesktopAppPlatform::DesktopAppPlatform;
    double coreWaitShare() override { return coreWait; }

    // Negative: not known, as where the counts cannot be read.
    double coreWait = -1.0;
};

} // namespace framework
