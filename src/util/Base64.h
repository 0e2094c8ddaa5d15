#pragma once

#include <string>

// Standard Base64 (A-Z, a-z, 0-9, '+', '/', '=' padding).
class Base64 {
public:
    // Inputs of 3,221,225,470 bytes or more give an error text instead.
    static std::string base64Encode(const std::string& s);
    // Skips white space and '=' wherever they stand; any other byte outside
    // the alphabet gives "". Bits left over at the end are dropped.
    static std::string base64Decode(const std::string& s);
};
