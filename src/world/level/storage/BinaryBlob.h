#pragma once

#include <cstdint>

// A block of bytes handed between a storage and its caller.
class BinaryBlob {
public:
    uint8_t* data = nullptr; // owned
    int size = 0;
};
