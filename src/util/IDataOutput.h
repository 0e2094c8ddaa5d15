/*
 * Lets code write typed values without knowing where they go. No write takes a name or tag, so the
 * order of calls alone fixes the layout, and a reader has to follow it.
 */
#pragma once

#include <string>

// Sink of typed values for saved data and packet payloads.
class IDataOutput {
public:
    virtual ~IDataOutput() = default;

    virtual void writeString(const std::string& value) = 0;
    virtual void writeFloat(float value) = 0;
    virtual void writeDouble(double value) = 0;
    virtual void writeByte(signed char value) = 0;
    virtual void writeShort(short value) = 0;
    virtual void writeInt(int value) = 0;
    virtual void writeLongLong(long long value) = 0;
    virtual void writeBytes(const void* src, int count) = 0;
};
