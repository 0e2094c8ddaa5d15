#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A decoded picture of the generated asset folder, as the game's loader sees
// it, plus the raw file bytes for format checks.
struct AssetImage {
    int width = 0;
    int height = 0;
    int channels = 0;  // channels stored in the file
    std::vector<uint8_t> rgba;  // always 4 channels
    std::string bytes;

    bool ok() const { return width > 0; }
    const uint8_t* at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }

    // The build folder: CUBESHIRE_BUILD_DIR, else the working directory
    // (CTest runs the suite in the build folder).
    static std::string buildDir();
    // The folder the build writes the assets to.
    static std::string assetRoot();
    // Loads assetRoot() + "/" + relativePath; not ok() when missing or broken.
    static AssetImage load(const std::string& relativePath);
    static std::string readFile(const std::string& path);
};
