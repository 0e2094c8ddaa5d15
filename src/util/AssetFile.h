#pragma once

// The bytes of one asset file. The caller owns `data` (allocated with
// new[]); `size` is -1 when the file could not be read.
struct AssetFile {
    AssetFile(unsigned char* bytes, int byteCount) : data(bytes), size(byteCount) {}

    unsigned char* data;
    int size;
};
