#pragma once

#include "Image.h"

// Cut-out plant tiles drawn from masks and stroke rules: saplings, grasses,
// flowers, mushrooms, crops, stems, canes, the torch.
class PlantPainter {
public:
    static Image sapling(int wood);  // 0 oak, 1 birch, 2 spruce, 3 jungle
    static Image tallGrassGrey();
    static Image fernGrey();
    static Image deadShrub();
    // Pale yellow-green versions for icons: a grass tint darkens them to green.
    static Image carried(const Image& grey);
    static Image dandelion();
    static Image rose();
    static Image mushroom(bool red);
    static Image torch();
    static Image wheat(int stage);  // 0..7
    static Image reeds();
    static Image stemGrey(bool bent);
    static Image rootCrop(int kind, int stage);  // kind 0 carrot, 1 potato, 2 beetroot; stage 0..3
};
