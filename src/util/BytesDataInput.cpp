/*
 * Decodes typed values from a byte source. The number reads all go through readLittleEndian, then
 * narrow the result to an unsigned type of the field's width before reinterpreting it as signed or
 * floating point, so the bytes FE FF read as a short give -2. Strings take their length from
 * readShort first.
 */
#include "util/BytesDataInput.h"

#include <bit>
#include <cstdint>

unsigned long long BytesDataInput::readLittleEndian(int width) {
    unsigned char bytes[8] = {};
    if (!readBytes(bytes, width)) return 0;
    unsigned long long value = 0;
    // Starts at the last byte, the most significant: 34 12 gives 0x12, then 0x1234. width must not
    // exceed 8, the size of the buffer.
    for (int i = width - 1; i >= 0; --i) value = (value << 8) | bytes[i];
    return value;
}

std::string BytesDataInput::readString() {
    const int length = readShort();
    // A prefix of 0x8000 or more arrives as a negative short and counts as empty. Checking the
    // bytes left first avoids sizing a string for data that is not there.
    if (length < 1 || !hasBytesLeft(length)) return "";
    std::string text(static_cast<size_t>(length), '\0');
    if (!readBytes(text.data(), length)) return "";
    // Everything after a zero byte is consumed but not part of the text.
    const size_t zero = text.find('\0');
    if (zero != std::string::npos) text.resize(zero);
    return text;
}

float BytesDataInput::readFloat() {
    return std::bit_cast<float>(static_cast<uint32_t>(readLittleEndian(4)));
}

double BytesDataInput::readDouble() {
    return std::bit_cast<double>(static_cast<uint64_t>(readLittleEndian(8)));
}

signed char BytesDataInput::readByte() {
    return static_cast<signed char>(static_cast<uint8_t>(readLittleEndian(1)));
}

short BytesDataInput::readShort() {
    return static_cast<short>(static_cast<uint16_t>(readLittleEndian(2)));
}

int BytesDataInput::readInt() {
    return static_cast<int>(static_cast<uint32_t>(readLittleEndian(4)));
}

long long BytesDataInput::readLongLong() {
    return static_cast<long long>(readLittleEndian(8));
}
