/*
 * Turns images and text into bytes in memory and writes them below the root folder. The public
 * methods all end in writeBytes, which has prepare create the folders first. A failure prints a
 * message and clears ok_, which is never set again, so one check after the last file covers them
 * all.
 */
#include "AssetWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace {
// The encoder may deliver its output in several pieces, so each is appended to the string behind
// context.
void appendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}
}  // namespace

std::string AssetWriter::prepare(const std::string& relativePath) {
    const std::filesystem::path full = std::filesystem::path(root_) / relativePath;
    std::error_code ec;
    // The error_code form reports failure without throwing, and folders that already exist are no
    // error. The path is returned even after a failure.
    std::filesystem::create_directories(full.parent_path(), ec);
    if (ec) {
        std::fprintf(stderr, "imagegen: cannot create %s: %s\n", full.parent_path().c_str(), ec.message().c_str());
        ok_ = false;
    }
    return full.string();
}

void AssetWriter::writeBytes(const std::string& relativePath, const std::string& bytes) {
    const std::string path = prepare(relativePath);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing before the check flushes the buffer, so a full disk shows up as well as a failed
    // open.
    out.close();
    if (!out) {
        std::fprintf(stderr, "imagegen: cannot write %s\n", path.c_str());
        ok_ = false;
    }
}

void AssetWriter::png(const std::string& relativePath, const Image& image) {
    std::string bytes;
    // Expects 4 bytes a pixel with no padding between rows.
    const int written = stbi_write_png_to_func(appendBytes, &bytes, image.width(), image.height(), 4,
                                               image.pixels().data(), image.width() * 4);
    if (written == 0) {
        std::fprintf(stderr, "imagegen: cannot encode %s\n", relativePath.c_str());
        ok_ = false;
        return;
    }
    writeBytes(relativePath, bytes);
}

void AssetWriter::tga(const std::string& relativePath, const Image& image) {
    std::string bytes(18, '\0');
    bytes[2] = 2;  // uncompressed true colour
    // Sizes are stored low byte first: 300 becomes 44 and 1, as 1 * 256 + 44. Two bytes allow at
    // most 65535.
    bytes[12] = static_cast<char>(image.width() & 0xFF);
    bytes[13] = static_cast<char>(image.width() >> 8);
    bytes[14] = static_cast<char>(image.height() & 0xFF);
    bytes[15] = static_cast<char>(image.height() >> 8);
    bytes[16] = 32;
    bytes[17] = 0x28;  // 8 alpha bits, rows stored top first
    bytes.reserve(bytes.size() + image.pixels().size() * 4);
    for (const Rgba& p : image.pixels()) {
        // TGA stores blue first, unlike the PNG path.
        bytes.push_back(static_cast<char>(p.b));
        bytes.push_back(static_cast<char>(p.g));
        bytes.push_back(static_cast<char>(p.r));
        bytes.push_back(static_cast<char>(p.a));
    }
    writeBytes(relativePath, bytes);
}

void AssetWriter::text(const std::string& relativePath, const std::string& content) { writeBytes(relativePath, content); }
