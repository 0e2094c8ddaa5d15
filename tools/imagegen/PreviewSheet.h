#pragma once

#include "Image.h"

// The contact sheet for people: both atlases enlarged on a checkerboard with
// a grid between the cells, so every tile and icon can be judged at a glance.
class PreviewSheet {
public:
    static constexpr int kScale = 4;
    static Image compose(const Image& terrain, const Image& items);
};
