#pragma once

#include "AssetWriter.h"

// Every picture besides the two atlases: GUI sheets, model skins, scenes,
// particles and environment images, each at its path below images/ (the
// launch picture below app/).
class ImageSet {
public:
    static void writeAll(AssetWriter& out);
};
