#pragma once

#include <string>

// Source of typed values for saved data and packet payloads.
class IDataInput {
public:
    virtual ~IDataInput() = default;

    virtual std::string readString() = 0;
    virtual float readFloat() = 0;
    virtual double readDouble() = 0;
    virtual signed char readByte() = 0;
    virtual short readShort() = 0;
    virtual int readInt() = 0;
    virtual long long readLongLong() = 0;
    // Reads count bytes into dst; false (and nothing read) when they are not there.
    virtual bool readBytes(void* dst, int count) = 0;
    virtual int numBytesLeft() = 0;

    bool hasBytesLeft(int count) { return numBytesLeft() >= count; }
};
