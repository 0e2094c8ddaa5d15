#pragma once

#include "util/BytesDataOutput.h"

class BitStream;

// Typed little-endian writes into a bit stream that the caller owns.
class RakDataOutput : public BytesDataOutput {
public:
    explicit RakDataOutput(BitStream* stream) : stream(stream) {}

    void writeBytes(const void* src, int count) override;

private:
    BitStream* stream;
};
