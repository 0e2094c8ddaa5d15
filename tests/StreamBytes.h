#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "util/BitStream.h"
#include "util/RakDataOutput.h"

// Helpers for tests that look at the exact bytes of a stream.
using Bytes = std::vector<unsigned char>;

inline Bytes bytesOf(const BitStream& stream) {
    return Bytes(stream.getData(), stream.getData() + stream.getNumberOfBytesUsed());
}

inline BitStream streamOf(const Bytes& bytes) { return BitStream(bytes.data(), bytes.size()); }

// The bytes that a writer puts into a little-endian byte stream.
inline Bytes writtenBy(const std::function<void(IDataOutput&)>& write) {
    BitStream stream;
    RakDataOutput out(&stream);
    write(out);
    return bytesOf(stream);
}

inline std::string hex(const Bytes& bytes) {
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i > 0) text += ' ';
        text += digits[bytes[i] >> 4];
        text += digits[bytes[i] & 15];
    }
    return text;
}
