/*
 * Reads bytes from the bit stream after checking that enough whole bytes are left.
 */
#include "util/RakDataInput.h"

#include <climits>

#include "util/BitStream.h"

bool RakDataInput::readBytes(void* dst, int count) {
    // The sign test comes first because a negative count would turn into a huge size_t below.
    if (count < 0 || !hasBytesLeft(count)) return false;
    return stream->readBits(static_cast<unsigned char*>(dst), static_cast<size_t>(count) * 8, true);
}

int RakDataInput::numBytesLeft() {
    const size_t left = stream->getNumberOfBytesLeft();
    return left > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(left);
}
