#pragma once

#include "util/BytesDataInput.h"

class BitStream;

// Typed little-endian reads from a bit stream that the caller owns.
class RakDataInput : public BytesDataInput {
public:
    explicit RakDataInput(BitStream* stream) : stream(stream) {}

    bool readBytes(void* dst, int count) override;
    // Whole bytes between the read offset and the end of what was written.
    int numBytesLeft() override;

private:
    BitStream* stream;
};
