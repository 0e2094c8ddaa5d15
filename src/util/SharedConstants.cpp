/*
 * Packs the four version parts into one decimal number: 0, 8, 1, 0 gives 800000 + 1000 = 801000.
 */
#include "util/SharedConstants.h"

int SharedConstants::getVersionCode() {
    return getVersionCode(MAJOR, MINOR, PATCH, BETA);
}

int SharedConstants::getVersionCode(int major, int minor, int patch, int beta) {
    // Codes sort like versions only while beta stays below 1000 and patch and minor below 100.
    return major * 10000000 + minor * 100000 + patch * 1000 + beta;
}

bool SharedConstants::isVesion(int major, int minor, int patch, int beta) {
    return major == MAJOR && minor == MINOR && patch == PATCH && beta == BETA;
}
