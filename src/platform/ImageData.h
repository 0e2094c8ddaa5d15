#pragma once

#include <memory>
#include <vector>

// A decoded image, top row first. Copies share the pixels: the last copy to
// go frees them.
struct ImageData {
    static constexpr int FORMAT_RGBA8 = 0;
    static constexpr int FORMAT_RGB8 = 1;
    static constexpr int FORMAT_RGB565 = 2;
    static constexpr int FORMAT_RGBA5551 = 3;
    static constexpr int FORMAT_RGBA4444 = 4;

    int width = 0;
    int height = 0;
    std::shared_ptr<unsigned char[]> pixels;
    int format = FORMAT_RGBA8;
    int reserved = 0;
    int mipLevel = 0;
    bool flag = false;
    unsigned int textureId = 0;
    std::vector<ImageData> mips;
};

// A texture as the platform loads it: the base image and its mip images.
using TextureData = ImageData;
