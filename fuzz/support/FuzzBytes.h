#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Takes a fuzz input apart into small numbers and byte runs; past its end
// every read gives zeros or nothing.
class FuzzBytes {
public:
    FuzzBytes(const uint8_t* data, size_t size) : data(data), size(size) {}
    uint8_t byte() { return at < size ? data[at++] : 0; }
    unsigned u16() { return (unsigned)byte() | (unsigned)byte() << 8; }
    std::vector<uint8_t> run(size_t length) {
        const size_t n = length < size - at ? length : size - at;
        std::vector<uint8_t> out(data + at, data + at + n);
        at += n;
        return out;
    }
    std::string text(size_t length) {
        const std::vector<uint8_t> bytes = run(length);
        return std::string(bytes.begin(), bytes.end());
    }
    std::vector<uint8_t> rest() { return run(size - at); }
    bool atEnd() const { return at >= size; }

private:
    const uint8_t* data;
    size_t size;
    size_t at = 0;
};
