#pragma once

#include <string>

#include "platform/ImageData.h"

// Decodes PNG and TGA files into 8-bit pixels.
class ImageDecoder {
public:
    // The largest pictures the game can use. A texture may be a long strip
    // (up to what GL takes on a side) but never holds more pixels than a
    // 4096 x 4096 square; anything larger is a damaged or hostile file whose
    // declared size alone would cost gigabytes.
    static constexpr int MAX_SIDE = 16384;
    static constexpr long long MAX_PIXELS = 4096LL * 4096LL;

    // Whether a picture of this declared size may be decoded.
    static bool isUsableSize(int width, int height);

    // Decodes the file at path with the given number of channels (0 keeps the
    // file's own). On success fills pixels, width and height and returns the
    // file's own channel count; returns 0 and leaves the image alone on failure.
    // The declared size is read first: a picture larger than the game can
    // use is logged and refused before any pixel is decoded, and so is a PNG
    // whose parts declare more bytes than the file holds or a TGA too short
    // for the pixels it declares.
    static int decodeFile(const std::string& path, int channels, ImageData& image);
};
