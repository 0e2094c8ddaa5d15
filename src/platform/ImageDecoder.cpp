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

constexpr unsigned char PNG_SIGNATURE[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr long TGA_HEADER = 18;

// Every check below reads the file from its start and leaves its position
// where it found it.
class KeptPosition {
public:
    explicit KeptPosition(FILE* f) : file(f), start(std::ftell(f)) {}
    ~KeptPosition() {
        if (start >= 0) std::fseek(file, start, SEEK_SET);
    }
    KeptPosition(const KeptPosition&) = delete;
    KeptPosition& operator=(const KeptPosition&) = delete;
    // The file's size, or -1.
    long long size() const {
        if (start < 0 || std::fseek(file, 0, SEEK_END) != 0) return -1;
        return std::ftell(file);
    }

private:
    FILE* file;
    long start;
};

// Whether every chunk of a PNG file fits in the file. The decoder makes room
// for a chunk's declared length before it reads it, so one short chunk
// header that declares two gigabytes would cost them. Files that are not
// PNG pass.
bool pngChunksFit(FILE* file) {
    const KeptPosition kept(file);
    const long long size = kept.size();
    if (size < 0) return false;
    bool fits = true;
    unsigned char head[8];
    if (size >= 8 && std::fseek(file, 0, SEEK_SET) == 0 && std::fread(head, 1, 8, file) == 8 &&
        std::memcmp(head, PNG_SIGNATURE, 8) == 0) {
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
    return fits;
}

// Whether a TGA file (anything but a PNG, the only other kind read) holds at
// least the bytes its declared pixels need: every pixel's bytes when stored
// plainly, one packet header and one pixel a run of up to 128 when
// run-length coded. The decoder reads zeros past the end of a file cut
// short, so a few dozen bytes would otherwise decode, slowly, to a picture
// of millions of made-up pixels.
bool tgaPixelsFit(FILE* file) {
    const KeptPosition kept(file);
    const long long size = kept.size();
    if (size < 0) return false;
    unsigned char head[TGA_HEADER];
    if (size < TGA_HEADER || std::fseek(file, 0, SEEK_SET) != 0 || std::fread(head, 1, TGA_HEADER, file) != TGA_HEADER) {
        return true; // the decoder refuses it
    }
    if (std::memcmp(head, PNG_SIGNATURE, 8) == 0) return true;
    const long long pixels = static_cast<long long>(head[12] | head[13] << 8) * (head[14] | head[15] << 8);
    const long long pixelBytes = (head[16] + 7) / 8;
    const bool runLength = (head[2] & 8) != 0;
    const long long least =
        runLength ? (pixels + 127) / 128 * (1 + pixelBytes) : pixels * pixelBytes;
    return size >= TGA_HEADER + head[0] + least;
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
    if (!pngChunksFit(file) || !tgaPixelsFit(file)) {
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
