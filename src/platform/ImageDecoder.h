#pragma once

#include <string>

#include "platform/ImageData.h"

// Decodes PNG and TGA files into 8-bit pixels.
class ImageDecoder {
public:
    // Decodes the file at path with the given number of channels (0 keeps the
    // file's own). On success fills pixels, width and height and returns the
    // file's own channel count; returns 0 and leaves the image alone on failure.
    static int decodeFile(const std::string& path, int channels, ImageData& image);
};
