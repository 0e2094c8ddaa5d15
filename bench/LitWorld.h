#pragma once

#include "world/support/GeneratedWorld.h"

namespace bench {

// One generated world with every chunk made and its light settled, shared
// by the benchmarks of a program.
inline testworld::GeneratedLevel& litWorld() {
    static testworld::GeneratorTables tables;
    static testworld::GeneratedLevel level = [] {
        testworld::GeneratedLevel w(12345);
        w.forceAll();
        w.settleLight();
        return w;
    }();
    return level;
}

} // namespace bench
