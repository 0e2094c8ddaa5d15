#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class IRandomWordSource;

// Packs the plain join payload: server id (64 bits), name length (16 bits),
// the name's bytes and four random words, all integers big-endian.
class QVRPayloadPacker {
public:
    static constexpr size_t FIXED_BYTES = 26;

    explicit QVRPayloadPacker(IRandomWordSource& random) : random(random) {}

    // The payload bytes, or "" when the name does not fit the length field
    // or no random words could be drawn.
    std::string writeBitStream(int64_t serverId, const std::string& name);

private:
    IRandomWordSource& random;
};
