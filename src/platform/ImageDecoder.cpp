#include "platform/ImageDecoder.h"

#include <cstdio>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_TGA
#include <stb_image.h>

int ImageDecoder::decodeFile(const std::string& path, int channels, ImageData& image) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return 0;
    int width = 0, height = 0, fileChannels = 0;
    unsigned char* data = stbi_load_from_file(file, &width, &height, &fileChannels, channels);
    std::fclose(file);
    if (data == nullptr) return 0;
    image.pixels = std::shared_ptr<unsigned char[]>(data, [](unsigned char* p) { stbi_image_free(p); });
    image.width = width;
    image.height = height;
    return fileChannels;
}
