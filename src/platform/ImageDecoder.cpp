#include "platform/ImageDecoder.h"

#include <cstdio>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_TGA
#include <stb_image.h>

bool ImageDecoder::isUsableSize(int width, int height) {
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) return false;
    return static_cast<long long>(width) * static_cast<long long>(height) <= MAX_PIXELS;
}

int ImageDecoder::decodeFile(const std::string& path, int channels, ImageData& image) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return 0;
    int width = 0, height = 0, fileChannels = 0;
    // The header alone; the file position is kept for the decode.
    if (stbi_info_from_file(file, &width, &height, &fileChannels) == 0) {
        std::fclose(file);
        return 0;
    }
    if (!isUsableSize(width, height)) {
        std::fclose(file);
        std::fprintf(stderr, "%s: a picture of %d x %d is larger than the game can use; not loaded\n",
                     path.c_str(), width, height);
        return 0;
    }
    unsigned char* data = stbi_load_from_file(file, &width, &height, &fileChannels, channels);
    std::fclose(file);
    if (data == nullptr) return 0;
    image.pixels = PixelBuffer(data, PixelRelease{stbi_image_free});
    image.width = width;
    image.height = height;
    return fileChannels;
}
