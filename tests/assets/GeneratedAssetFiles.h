#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Reads what the build generated: the asset folder beside the program and
// the build folder itself (both found through CUBESHIRE_BUILD_DIR).
class GeneratedAssetFiles {
public:
    struct Picture {
        int width = 0;
        int height = 0;
        int channels = 0;  // as stored in the file
        std::vector<std::uint8_t> rgba;  // always 4 bytes per pixel

        bool valid() const { return width > 0; }
        const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    };

    static std::string buildDir();
    static std::string assetPath(const std::string& relative);
    // Empty when the file is missing.
    static std::vector<std::uint8_t> readBytes(const std::string& path);
    static std::string readText(const std::string& path);
    // An invalid picture when the file is missing or not an image.
    static Picture loadPicture(const std::string& path);
};
