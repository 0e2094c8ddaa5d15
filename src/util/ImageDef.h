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

    // The rectangle (x, y, w, h) of the image, drawn w × h.
    static ImageDef cut(const std::string& image, int x, int y, int w, int h) {
        return cut(image, x, y, w, h, static_cast<float>(w), static_cast<float>(h));
    }
    // The rectangle (x, y, w, h) of the image, drawn drawnW × drawnH.
    static ImageDef cut(const std::string& image, int x, int y, int w, int h, float drawnW, float drawnH) {
        ImageDef def;
        def.name = image;
        def.width = drawnW;
        def.height = drawnH;
        def.sourceX = x;
        def.sourceY = y;
        def.sourceWidth = w;
        def.sourceHeight = h;
        def.useSourceRect = true;
        return def;
    }
};
