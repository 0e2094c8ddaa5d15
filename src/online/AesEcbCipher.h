#pragma once

#include <string>

// AES in ECB mode, without padding: every 16-byte block is enciphered on its own.
class AesEcbCipher {
public:
    // True for keys of 16, 24 or 32 bytes.
    static bool isValidKey(const std::string& key);
    // Enciphers plain (a whole number of blocks) under the raw key bytes;
    // false for a bad key or a partial block.
    static bool encrypt(const std::string& key, const std::string& plain, std::string& cipher);
};
