#pragma once

#include <string>

class RgbaImage;

// Writes pictures as 8-bit RGBA PNG files.
class PngFile {
public:
    // False when the file cannot be written.
    static bool write(const std::string& path, const RgbaImage& image);
};
