/*
 * Packs values into a byte vector bit by bit, highest bit first, and reads them back in the same
 * order. Writes append at bitsUsed and reads advance readOffset, so the two positions are
 * independent. Everything goes through appendHighBits and takeHighBits except whole bytes at an
 * aligned position, which are copied in bulk. Numbers travel as big-endian bytes and need not
 * start on a byte boundary. No types or lengths are stored, so a reader has to repeat the writer's
 * sequence of calls, alignments included.
 */
#include "util/BitStream.h"

#include <algorithm>
#include <bit>

BitStream::BitStream(const unsigned char* bytes, size_t byteCount)
    : data(bytes, bytes + byteCount), bitsUsed(byteCount * 8) {}

// Appends the top count bits of value, count being 1 to 8. The vector holds just enough bytes for
// bitsUsed, so a partly filled byte is always the last one.
void BitStream::appendHighBits(uint8_t value, int count) {
    // Keep the bits past the end zero so that getData() is deterministic.
    value = static_cast<uint8_t>(value & (0xFF00u >> count));
    const int used = static_cast<int>(bitsUsed & 7);
    if (used == 0) {
        data.push_back(value);
    } else {
        data.back() = static_cast<unsigned char>(data.back() | (value >> used));
        // With 5 bits used and 6 to add, 3 fit in the last byte and the other 3 start a new one.
        if (count > 8 - used) data.push_back(static_cast<unsigned char>(value << (8 - used)));
    }
    bitsUsed += static_cast<size_t>(count);
}

// Returns the next count bits (1 to 8) at the top of a byte, the rest zero. It checks no bounds:
// callers compare with the unread bits first.
uint8_t BitStream::takeHighBits(int count) {
    const size_t index = readOffset >> 3;
    const int skip = static_cast<int>(readOffset & 7);
    unsigned value = static_cast<unsigned>(data[index]) << skip;
    // The next byte is touched only when the bits run into it, as it may not exist at the end of
    // the data. With skip 6 and count 4, two bits come from each byte.
    if (skip + count > 8) value |= static_cast<unsigned>(data[index + 1]) >> (8 - skip);
    readOffset += static_cast<size_t>(count);
    return static_cast<uint8_t>(value & (0xFF00u >> count));
}

// Whole bytes go first, then the remaining numBits % 8 bits from one more source byte.
// rightAligned says that those bits sit at the low end of that byte: for 3 bits, 0b00000101 is
// shifted to 0b10100000 before it is appended.
void BitStream::writeBits(const unsigned char* src, size_t numBits, bool rightAligned) {
    const size_t whole = numBits / 8;
    const int rest = static_cast<int>(numBits % 8);
    if ((bitsUsed & 7) == 0) {
        data.insert(data.end(), src, src + whole);
        bitsUsed += whole * 8;
    } else {
        for (size_t i = 0; i < whole; ++i) appendHighBits(src[i], 8);
    }
    if (rest > 0) {
        uint8_t last = src[whole];
        if (rightAligned) last = static_cast<uint8_t>(last << (8 - rest));
        appendHighBits(last, rest);
    }
}

bool BitStream::readBits(unsigned char* dst, size_t numBits, bool alignRight) {
    // Tested before anything moves, so a failed read changes neither dst nor the read position.
    if (numBits > getNumberOfUnreadBits()) return false;
    const size_t whole = numBits / 8;
    const int rest = static_cast<int>(numBits % 8);
    if ((readOffset & 7) == 0) {
        const auto first = data.begin() + static_cast<std::ptrdiff_t>(readOffset >> 3);
        std::copy(first, first + static_cast<std::ptrdiff_t>(whole), dst);
        readOffset += whole * 8;
    } else {
        for (size_t i = 0; i < whole; ++i) dst[i] = takeHighBits(8);
    }
    if (rest > 0) {
        uint8_t last = takeHighBits(rest);
        if (alignRight) last = static_cast<uint8_t>(last >> (8 - rest));
        dst[whole] = last;
    }
    return true;
}

void BitStream::writeBytes(const void* src, size_t count) {
    writeBits(static_cast<const unsigned char*>(src), count * 8, true);
}

bool BitStream::readBytes(void* dst, size_t count) {
    return readBits(static_cast<unsigned char*>(dst), count * 8, true);
}

// Only the count moves: the skipped bits are already zero in the last byte, and the next write
// starts a new one.
void BitStream::alignWriteToByteBoundary() { bitsUsed = (bitsUsed + 7) & ~static_cast<size_t>(7); }

bool BitStream::alignReadToByteBoundary() {
    const size_t aligned = (readOffset + 7) & ~static_cast<size_t>(7);
    // Fails when the padding was never written: after 13 of 13 bits the boundary is 16, past the
    // end.
    if (aligned > bitsUsed) return false;
    readOffset = aligned;
    return true;
}

// Writes the low byteCount bytes of value, at most 8, highest first: 0x1234 in two bytes gives
// 0x12, then 0x34.
void BitStream::writeBigEndian(uint64_t value, int byteCount) {
    unsigned char bytes[8];
    for (int i = 0; i < byteCount; ++i) {
        bytes[i] = static_cast<unsigned char>(value >> (8 * (byteCount - 1 - i)));
    }
    writeBits(bytes, static_cast<size_t>(byteCount) * 8, true);
}

bool BitStream::readBigEndian(uint64_t& value, int byteCount) {
    unsigned char bytes[8];
    if (!readBits(bytes, static_cast<size_t>(byteCount) * 8, true)) return false;
    uint64_t assembled = 0;
    for (int i = 0; i < byteCount; ++i) assembled = (assembled << 8) | bytes[i];
    value = assembled;
    return true;
}

// The flag sits in the top bit because appendHighBits takes its bits from there.
void BitStream::writeBool(bool value) { appendHighBits(value ? 0x80 : 0x00, 1); }
void BitStream::writeUInt8(uint8_t value) { writeBigEndian(value, 1); }
void BitStream::writeInt8(int8_t value) { writeBigEndian(static_cast<uint8_t>(value), 1); }
void BitStream::writeUInt16(uint16_t value) { writeBigEndian(value, 2); }
void BitStream::writeInt16(int16_t value) { writeBigEndian(static_cast<uint16_t>(value), 2); }
void BitStream::writeUInt32(uint32_t value) { writeBigEndian(value, 4); }
void BitStream::writeInt32(int32_t value) { writeBigEndian(static_cast<uint32_t>(value), 4); }
void BitStream::writeUInt64(uint64_t value) { writeBigEndian(value, 8); }
void BitStream::writeInt64(int64_t value) { writeBigEndian(static_cast<uint64_t>(value), 8); }
void BitStream::writeFloat(float value) { writeBigEndian(std::bit_cast<uint32_t>(value), 4); }
void BitStream::writeDouble(double value) { writeBigEndian(std::bit_cast<uint64_t>(value), 8); }

bool BitStream::readBool(bool& value) {
    // takeHighBits would read past the data on an empty stream, so the check is made here.
    if (getNumberOfUnreadBits() < 1) return false;
    value = takeHighBits(1) != 0;
    return true;
}

namespace {
// Reads a big-endian number of sizeof(T) bytes and stores it only on success.
template <typename T, typename Read>
bool readInto(T& value, Read read) {
    uint64_t raw = 0;
    if (!read(raw)) return false;
    // Narrowing to a signed type restores the sign: 0xFFFE read as int16_t is -2.
    value = static_cast<T>(raw);
    return true;
}
}  // namespace

bool BitStream::readUInt8(uint8_t& value) {
    return readInto(value, [this](uint64_t& raw) { return readBigEndian(raw, 1); });
}

bool BitStream::readInt8(int8_t& value) {
    return readInto(value, [this](uint64_t& raw) { return readBigEndian(raw, 1); });
}

bool BitStream::readUInt16(uint16_t& value) {
    return readInto(value, [this](uint64_t& raw) { return readBigEndian(raw, 2); });
}

bool BitStream::readInt16(int16_t& value) {
    return readInto(value, [this](uint64_t& raw) { return readBigEndian(raw, 2); });
}

bool BitStream::readUInt32(uint32_t& value) {
    return readInto(value, [this](uint64_t& raw) { return readBigEndian(raw, 4); });
}

bool BitStream::readInt32(int32_t& value) {
    return readInto(value, [this](uint64_t& raw) { return readBigEndian(raw, 4); });
}

bool BitStream::readUInt64(uint64_t& value) {
    return readInto(value, [this](uint64_t& raw) { return readBigEndian(raw, 8); });
}

bool BitStream::readInt64(int64_t& value) {
    return readInto(value, [this](uint64_t& raw) { return readBigEndian(raw, 8); });
}

bool BitStream::readFloat(float& value) {
    uint64_t raw = 0;
    if (!readBigEndian(raw, 4)) return false;
    // The bit pattern is carried over unchanged, not converted as a number, so NaNs and negative
    // zero keep their form.
    value = std::bit_cast<float>(static_cast<uint32_t>(raw));
    return true;
}

bool BitStream::readDouble(double& value) {
    uint64_t raw = 0;
    if (!readBigEndian(raw, 8)) return false;
    value = std::bit_cast<double>(raw);
    return true;
}

// Both positions index into data, so they have to go back to zero together with it.
void BitStream::reset() {
    data.clear();
    bitsUsed = 0;
    readOffset = 0;
}
