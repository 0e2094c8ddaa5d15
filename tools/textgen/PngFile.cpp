/*
 * Passes the pixels to stb_image_write, compiled in here with static linkage; rows are width * 4
 * bytes apart, without padding.
 */
#include "PngFile.h"

#include "RgbaImage.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

bool PngFile::write(const std::string& path, const RgbaImage& image) {
    return stbi_write_png(path.c_str(), image.width(), image.height(), 4, image.pixels().data(),
                          image.width() * 4) != 0;
}
