#pragma once

#include "AtlasBuilder.h"
#include "Image.h"

// The contact sheet for people: both atlases enlarged, cell by cell on a
// checkerboard, each cell labelled with its entry name and set number.
class PreviewSheet {
public:
    static constexpr int kScale = 4;
    static Image compose(const AtlasBuilder& terrain, const AtlasBuilder& items);
};
