#pragma once

#include <string>

#include "Image.h"

// Writes generated files below one root folder, creating sub-folders as
// needed. Failures are remembered so the program can exit non-zero.
class AssetWriter {
public:
    explicit AssetWriter(std::string root) : root_(std::move(root)) {}

    void png(const std::string& relativePath, const Image& image);
    // Uncompressed 32-bit true-colour TGA with alpha, top-left origin.
    void tga(const std::string& relativePath, const Image& image);
    void text(const std::string& relativePath, const std::string& content);
    bool ok() const { return ok_; }
    const std::string& root() const { return root_; }

private:
    std::string prepare(const std::string& relativePath);
    void writeBytes(const std::string& relativePath, const std::string& bytes);

    std::string root_;
    bool ok_ = true;
};
