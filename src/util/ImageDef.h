#pragma once

#include <string>

// The image of an image button: a texture, an offset from the button, a
// drawn size and, when useSourceRect is set, the rectangle of the texture (in
// texture pixels) to draw instead of the whole texture.
struct ImageDef {
    std::string name;
    int x = 0;
    int y = 0;
    float width = 16.0f;
    float height = 16.0f;
    int sourceX = 0;
    int sourceY = 0;
    int sourceWidth = 1;
    int sourceHeight = 1;
    bool useSourceRect = false;
};
