/*
 * Reads files from the built asset folder and decodes pictures with stb_image, whose
 * implementation is compiled privately into this unit. If reading or decoding fails, width keeps
 * its 0 and ok() reports false.
 */
#include "AssetImage.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

std::string AssetImage::buildDir() {
    const char* build = std::getenv("CUBESHIRE_BUILD_DIR");
    return build != nullptr && *build != '\0' ? std::string(build) : std::string(".");
}

std::string AssetImage::assetRoot() { return buildDir() + "/assets"; }

std::string AssetImage::readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

AssetImage AssetImage::load(const std::string& relativePath) {
    AssetImage image;
    image.bytes = readFile(assetRoot() + "/" + relativePath);
    if (image.bytes.empty()) return image;
    const auto* data = reinterpret_cast<const stbi_uc*>(image.bytes.data());
    const int size = static_cast<int>(image.bytes.size());
    int w = 0;
    int h = 0;
    int n = 0;
    // The final 4 asks for RGBA whatever the file stores, while n receives the file's own count:
    // an RGB picture ends with channels 3 but four bytes per pixel in rgba.
    stbi_uc* pixels = stbi_load_from_memory(data, size, &w, &h, &n, 4);
    if (pixels == nullptr) return image;
    image.width = w;
    image.height = h;
    image.channels = n;
    image.rgba.assign(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return image;
}
