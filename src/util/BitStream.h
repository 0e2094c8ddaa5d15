#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A growable stream of bits, written and read most significant bit first.
// Multi-byte numbers go in network order (big-endian), which is what packet
// fields use; byte streams over it move whole bytes. A read that asks for more
// bits than are left fails, returns false and leaves the read position where
// it was, so a caller can tell a short packet from a good one.
class BitStream {
public:
    BitStream() = default;
    // Copies the given bytes; all of their bits count as written.
    BitStream(const unsigned char* bytes, size_t byteCount);

    // Writes the low numBits bits of src (whole bytes first, then, when
    // numBits is not a multiple of 8, the last byte's low bits if rightAligned,
    // else its high bits).
    void writeBits(const unsigned char* src, size_t numBits, bool rightAligned = true);
    // The reverse of writeBits: a last partial byte lands in the low bits of
    // its destination byte when alignRight, else in the high bits.
    bool readBits(unsigned char* dst, size_t numBits, bool alignRight = true);

    void writeBytes(const void* src, size_t count);
    // Pads with zero bits up to the next whole byte (nothing when already
    // there); strings start on a byte boundary.
    void alignWriteToByteBoundary();
    // Skips to the next whole byte; false when that passes the end.
    bool alignReadToByteBoundary();
    bool readBytes(void* dst, size_t count);

    void writeBool(bool value);
    void writeUInt8(uint8_t value);
    void writeInt8(int8_t value);
    void writeUInt16(uint16_t value);
    void writeInt16(int16_t value);
    void writeUInt32(uint32_t value);
    void writeInt32(int32_t value);
    void writeUInt64(uint64_t value);
    void writeInt64(int64_t value);
    void writeFloat(float value);
    void writeDouble(double value);

    // On failure the value is left unchanged.
    bool readBool(bool& value);
    bool readUInt8(uint8_t& value);
    bool readInt8(int8_t& value);
    bool readUInt16(uint16_t& value);
    bool readInt16(int16_t& value);
    bool readUInt32(uint32_t& value);
    bool readInt32(int32_t& value);
    bool readUInt64(uint64_t& value);
    bool readInt64(int64_t& value);
    bool readFloat(float& value);
    bool readDouble(double& value);

    size_t getNumberOfBitsUsed() const { return bitsUsed; }
    // Whole bytes needed to hold the written bits (a partial byte counts).
    size_t getNumberOfBytesUsed() const { return (bitsUsed + 7) / 8; }
    size_t getReadOffset() const { return readOffset; }
    size_t getNumberOfUnreadBits() const { return bitsUsed - readOffset; }
    // Whole bytes that can still be read.
    size_t getNumberOfBytesLeft() const { return getNumberOfUnreadBits() / 8; }
    // The written bytes; the unused low bits of a last partial byte are zero.
    const unsigned char* getData() const { return data.data(); }

    // Forgets everything written and read.
    void reset();
    // Reads again from the first bit.
    void resetReadPointer() { readOffset = 0; }

private:
    // Appends the high `count` bits (1 to 8) of value.
    void appendHighBits(uint8_t value, int count);
    // Takes the next `count` bits (1 to 8) into the high bits of the result;
    // the caller has checked that they are there.
    uint8_t takeHighBits(int count);
    void writeBigEndian(uint64_t value, int byteCount);
    bool readBigEndian(uint64_t& value, int byteCount);

    std::vector<unsigned char> data;
    size_t bitsUsed = 0;
    size_t readOffset = 0;
};
