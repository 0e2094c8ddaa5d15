#pragma once

#include <memory>
#include <string>

#include "util/IntRectangle.h"

class NinePatchLayer;
class Textures;

// Builds nine-patch layers from rectangles of one image, in the texel space
// of the image's own size (1 × 1 when the texture cache cannot provide it,
// so texel values are then used as they are).
class NinePatchFactory {
public:
    NinePatchFactory(Textures* textures, const std::string& imageName);

    std::unique_ptr<NinePatchLayer> createSymmetrical(const IntRectangle& source, int insetX, int insetY,
                                                      float width, float height);

    Textures* textures;
    std::string imageName;
    int imageWidth = 1;
    int imageHeight = 1;
};
