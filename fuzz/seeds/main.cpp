// Writes every fuzz target's starting corpus: `fuzz_seeds DIR` makes
// DIR/<target>/<seed>, all of it made by the project's own writers.
#include <cstdio>

#include "seeds/SeedFolder.h"
#include "seeds/Seeds.h"
#include "support/FuzzRegistry.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    FuzzRegistry::build();
    SeedFolder out(argv[1]);
    seeds::writeWorld(out);
    seeds::writeSettings(out);
    seeds::writeAssets(out);
    seeds::writeSounds(out);
    seeds::writeMessages(out);
    seeds::writePackets(out);
    std::printf("%d seeds written to %s\n", out.count(), argv[1]);
    return 0;
}
