#include "util/BytesDataOutput.h"

#include <bit>
#include <cstdint>

void BytesDataOutput::writeLittleEndian(unsigned long long value, int width) {
    unsigned char bytes[8];
    for (int i = 0; i < width; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    writeBytes(bytes, width);
}

int BytesDataOutput::stringWriteLength(const std::string& value) {
    if (value.size() <= static_cast<size_t>(MAX_STRING_LENGTH)) {
        return static_cast<int>(value.size());
    }
    // Back off over continuation bytes (10xxxxxx) so the cut falls before the
    // lead byte of a code point. A code point has at most three of them; more
    // means the text is not UTF-8, and then a plain cut is as good as any.
    int cut = MAX_STRING_LENGTH;
    for (int back = 0; back < 3 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80; ++back) {
        --cut;
    }
    if ((static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) cut = MAX_STRING_LENGTH;
    return cut;
}

void BytesDataOutput::writeString(const std::string& value) {
    const int length = stringWriteLength(value);
    writeShort(static_cast<short>(length));
    writeBytes(value.data(), length);
}

void BytesDataOutput::writeFloat(float value) {
    writeLittleEndian(std::bit_cast<uint32_t>(value), 4);
}

void BytesDataOutput::writeDouble(double value) {
    writeLittleEndian(std::bit_cast<uint64_t>(value), 8);
}

void BytesDataOutput::writeByte(signed char value) {
    writeLittleEndian(static_cast<uint8_t>(value), 1);
}

void BytesDataOutput::writeShort(short value) {
    writeLittleEndian(static_cast<uint16_t>(value), 2);
}

void BytesDataOutput::writeInt(int value) {
    writeLittleEndian(static_cast<uint32_t>(value), 4);
}

void BytesDataOutput::writeLongLong(long long value) {
    writeLittleEndian(static_cast<unsigned long long>(value), 8);
}
