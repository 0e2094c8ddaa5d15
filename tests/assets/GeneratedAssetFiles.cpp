/*
 * Resolves paths below the build folder and loads files as raw bytes, text or decoded pictures,
 * compiling a private copy of stb_image into this unit.
 */
#include "GeneratedAssetFiles.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

std::string GeneratedAssetFiles::buildDir() {
    const char* dir = std::getenv("CUBESHIRE_BUILD_DIR");
    return dir ? dir : ".";
}

std::string GeneratedAssetFiles::assetPath(const std::string& relative) {
    return buildDir() + "/assets/" + relative;
}

std::vector<std::uint8_t> GeneratedAssetFiles::readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string GeneratedAssetFiles::readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

GeneratedAssetFiles::Picture GeneratedAssetFiles::loadPicture(const std::string& path) {
    Picture p;
    // The last argument makes stb_image expand to RGBA, while channels still receives the count
    // stored in the file.
    unsigned char* data = stbi_load(path.c_str(), &p.width, &p.height, &p.channels, 4);
    if (!data) {
        // A zero width is what makes valid() return false.
        p.width = p.height = 0;
        return p;
    }
    // The cast widens the product before it can overflow int.
    p.rgba.assign(data, data + static_cast<std::size_t>(p.width) * p.height * 4);
    stbi_image_free(data);
    return p;
}
