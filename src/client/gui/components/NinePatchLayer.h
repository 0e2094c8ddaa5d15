#pragma once

#include <string>

#include "client/gui/components/GuiElement.h"
#include "client/gui/components/NinePatchDescription.h"

class Tesselator;
class Textures;

// One stretched instance of a bordered image: corners keep their size,
// edges stretch along one axis, the centre along both. Its nine quads are
// computed only when the size changes and drawn in one batch. Quad i covers
// column i % 3 and row i / 3; excluded quads (bit i) are not drawn. The
// element rectangle it inherits is not used: it is drawn only through draw.
class NinePatchLayer : public GuiElement {
public:
    struct CachedQuad {
        float left, right, top, bottom, z;
        float uLeft, uRight, vTop, vBottom;
    };

    NinePatchLayer(const NinePatchDescription& description, const std::string& imageName, Textures* textures,
                   float width, float height);

    // Rebuilds the quads when either size differs from the stored one.
    void setSize(float width, float height);
    // Top-left corner at (x, y) in GUI units; the GL colour is the caller's.
    void draw(Tesselator& tesselator, float x, float y);
    NinePatchLayer* exclude(int i);
    NinePatchLayer* setExcluded(int mask);

    float layerWidth = -1.0f;
    float layerHeight = -1.0f;
    NinePatchDescription description;
    std::string imageName;
    Textures* textures;
    int excluded = 0;
    CachedQuad quads[9] = {};

private:
    void buildQuads();
};
