#pragma once

#include <cstdlib>
#include <memory>
#include <vector>

// Frees pixel memory with the allocator that made it: the decoder's by
// default (plain free); a null release leaves memory the image only borrows.
struct PixelRelease {
    void (*release)(void*) = std::free;
    void operator()(unsigned char* pixels) const {
        if (release != nullptr) release(pixels);
    }
};

using PixelBuffer = std::unique_ptr<unsigned char[], PixelRelease>;

// A decoded image, top row first. It owns its pixels, so it moves but never
// copies: one image, one owner, one free.
struct ImageData {
    static constexpr int FORMAT_RGBA8 = 0;
    static constexpr int FORMAT_RGB8 = 1;
    static constexpr int FORMAT_RGB565 = 2;
    static constexpr int FORMAT_RGBA5551 = 3;
    static constexpr int FORMAT_RGBA4444 = 4;

    ImageData() = default;
    ImageData(ImageData&&) noexcept = default;
    ImageData& operator=(ImageData&&) noexcept = default;
    ImageData(const ImageData&) = delete;
    ImageData& operator=(const ImageData&) = delete;

    // Pixels from malloc, owned from now on.
    static PixelBuffer allocate(size_t bytes) {
        return PixelBuffer(static_cast<unsigned char*>(std::calloc(bytes == 0 ? 1 : bytes, 1)));
    }

    int width = 0;
    int height = 0;
    PixelBuffer pixels;
    int format = FORMAT_RGBA8;
    int reserved = 0;
    int mipLevel = 0;
    // Set when the pixels belong to someone else: the cache never frees them.
    bool keepPixels = false;
    // The GL texture holding the image; 0 = not uploaded.
    unsigned int glTexture = 0;
    // The further levels of a base image, in level order.
    std::vector<ImageData> mips;
};

// A texture as the platform loads it and the cache keeps it: the base image
// with its mip images and its GL name.
using TextureData = ImageData;
