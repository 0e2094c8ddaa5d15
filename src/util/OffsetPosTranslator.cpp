/*
 * Adds the offset in to() and subtracts it in from(), changing the caller's variables in place.
 */
#include "util/OffsetPosTranslator.h"

void OffsetPosTranslator::to(int& x, int& y, int& z) {
    // The cast comes before the addition, so from() undoes it exactly: with offset -1.7, 10
    // becomes 9 and then 10 again.
    x += static_cast<int>(offsetX);
    y += static_cast<int>(offsetY);
    z += static_cast<int>(offsetZ);
}

void OffsetPosTranslator::to(float& x, float& y, float& z) {
    x += offsetX;
    y += offsetY;
    z += offsetZ;
}

void OffsetPosTranslator::from(int& x, int& y, int& z) {
    x -= static_cast<int>(offsetX);
    y -= static_cast<int>(offsetY);
    z -= static_cast<int>(offsetZ);
}

void OffsetPosTranslator::from(float& x, float& y, float& z) {
    x -= offsetX;
    y -= offsetY;
    z -= offsetZ;
}
