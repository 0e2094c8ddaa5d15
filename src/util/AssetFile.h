#pragma once

// The bytes of one asset file as read by the platform. The caller owns data;
// size is -1 when reading the file failed.
struct AssetFile {
    AssetFile(unsigned char* bytes, int byteCount) : data(bytes), size(byteCount) {}

    unsigned char* data;
    int size;
};
