#pragma once

#include "util/IDataOutput.h"

// The typed writes over a raw byte sink that subclasses supply. Numbers are
// written little-endian whatever the host's byte order.
class BytesDataOutput : public IDataOutput {
public:
    // The longest text a string field can hold: its length is a 15-bit count.
    static constexpr int MAX_STRING_LENGTH = 0x7FFF;

    // A short length, then the bytes. A text longer than MAX_STRING_LENGTH
    // bytes is cut at the last code-point boundary that fits, so readers get
    // a valid prefix instead of a garbled length.
    void writeString(const std::string& value) override;
    void writeFloat(float value) override;
    void writeDouble(double value) override;
    void writeByte(signed char value) override;
    void writeShort(short value) override;
    void writeInt(int value) override;
    void writeLongLong(long long value) override;

    // Byte length of the prefix of value that writeString writes.
    static int stringWriteLength(const std::string& value);

private:
    void writeLittleEndian(unsigned long long value, int width);
};
