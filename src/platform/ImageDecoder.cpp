#include "platform/ImageDecoder.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_TGA
#include <stb_image.h>

bool ImageDecoder::isUsableSize(int width, int height) {
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) return false;
    return static_cast<long long>(width) * static_cast<long long>(height) <= MAX_PIXELS;
}

namespace {

uint32_t readBE32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

// Whether every chunk of a PNG file fits in the file. The decoder makes room
// for a chunk's declared length before it reads it, so one short chunk
// header that declares two gigabytes would cost them. Files that are not
// PNG pass; the file position is kept.
bool pngChunksFit(FILE* file) {
    const long start = std::ftell(file);
    if (start < 0 || std::fseek(file, 0, SEEK_END) != 0) return false;
    const long long size = std::ftell(file);
    bool fits = true;
    unsigned char head[8];
    static const unsigned char SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (size >= 8 && std::fseek(file, 0, SEEK_SET) == 0 && std::fread(head, 1, 8, file) == 8 &&
        std::memcmp(head, SIGNATURE, 8) == 0) {
        long long at = 8;
        while (at + 8 <= size) {
            if (std::fseek(file, static_cast<long>(at), SEEK_SET) != 0 || std::fread(head, 1, 8, file) != 8) break;
            const long long next = at + 12 + readBE32(head);  // length, type, data, check
            if (next > size) {
                fits = false;
                break;
            }
            if (std::memcmp(head + 4, "IEND", 4) == 0) break;
            at = next;
        }
    }
    std::fseek(file, start, SEEK_SET);
    return fits;
}

} // namespace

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
    if (!pngChunksFit(file)) {
        std::fclose(file);
        std::fprintf(stderr, "%s: a part of the picture runs past the end of the file; not loaded\n", path.c_str());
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
