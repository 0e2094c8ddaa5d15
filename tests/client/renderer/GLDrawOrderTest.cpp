/*
 * Runs GLDrawOrder::keepsFlushOrder over pairs of GL renderer and version strings and compares
 * each answer with the expected one. Both strings must qualify: the renderer has to be llvmpipe,
 * and the version has to name Mesa 22.0 or later.
 */
#include <gtest/gtest.h>

#include <vector>

#include "client/renderer/GLDrawOrder.h"

TEST(GLDrawOrderTest, OnlyTheSoftwareRasteriserOfARecentReleaseIsTakenToKeepTheOrder) {
    struct Case {
        const char* name;
        const char* renderer;
        const char* version;
        bool ordered;
    };
    // The release limit lies between 21.3.9, which is turned down, and 22.0.0, which is taken. The
    // renderer's name must end after llvmpipe, so llvmpipex fails, and a release counts only with
    // its minor part, so a bare 22 fails. A null string answers false.
    const std::vector<Case> cases = {
        {"this machine's", "llvmpipe (LLVM 15.0.6, 256 bits)", "4.5 (Compatibility Profile) Mesa 22.3.6", true},
        {"a later release", "llvmpipe (LLVM 17.0.6, 256 bits)", "4.5 (Compatibility Profile) Mesa 24.0.1", true},
        {"a core profile", "llvmpipe (LLVM 15.0.6, 256 bits)", "4.5 (Core Profile) Mesa 22.0.0", true},
        {"an older release", "llvmpipe (LLVM 11.0.1, 256 bits)", "4.5 (Compatibility Profile) Mesa 20.3.5", false},
        {"release 21", "llvmpipe (LLVM 12.0.0, 256 bits)", "4.5 (Compatibility Profile) Mesa 21.3.9", false},
        {"another software GL", "softpipe", "3.3 (Compatibility Profile) Mesa 22.3.6", false},
        {"a graphics card", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "4.6 (Compatibility Profile) Mesa 22.3.6",
         false},
        {"another vendor's driver", "GeForce GTX 1060/PCIe/SSE2", "4.6.0 NVIDIA 525.147.05", false},
        {"a name that only begins alike", "llvmpipex", "4.5 (Compatibility Profile) Mesa 22.3.6", false},
        {"no release number", "llvmpipe (LLVM 15.0.6, 256 bits)", "4.5 (Compatibility Profile) Mesa ", false},
        {"a release without its minor part", "llvmpipe (LLVM 15.0.6, 256 bits)", "4.5 Mesa 22", false},
        {"no version", "llvmpipe (LLVM 15.0.6, 256 bits)", nullptr, false},
        {"no renderer", nullptr, "4.5 (Compatibility Profile) Mesa 22.3.6", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GLDrawOrder::keepsFlushOrder(c.renderer, c.version), c.ordered) << c.name;
    }
}
