#pragma once

#include "Image.h"

// Larger pictures: the word mark, the title panorama, the launch picture,
// the world-list picture and the paintings canvas.
class ScenePainter {
public:
    static Image title();
    // Face 0..5 of the rotating title background.
    static Image panorama(int face, int size);
    static Image launch();
    static Image defaultWorld();
    static Image canvas();
};
