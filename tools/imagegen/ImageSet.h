#pragma once

#include "AssetWriter.h"
#include "AtlasBuilder.h"

// Every picture besides the two atlases: GUI sheets, model skins, scenes,
// particles and environment images, each at its path below images/ (the
// launch picture below app/). Some GUI icons reuse atlas pictures.
class ImageSet {
public:
    static void writeAll(AssetWriter& out, const AtlasBuilder& terrain, const AtlasBuilder& items);
};
