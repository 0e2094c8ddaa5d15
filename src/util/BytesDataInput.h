#pragma once

#include "util/IDataInput.h"

// The typed reads over a raw byte source that subclasses supply. Numbers are
// little-endian whatever the host's byte order. A value whose bytes are not
// there reads as 0 (or "") and consumes nothing.
class BytesDataInput : public IDataInput {
public:
    std::string readString() override;
    float readFloat() override;
    double readDouble() override;
    signed char readByte() override;
    short readShort() override;
    int readInt() override;
    long long readLongLong() override;

private:
    // Reads `width` bytes and assembles them least significant first; 0 when
    // they are not there.
    unsigned long long readLittleEndian(int width);
};
