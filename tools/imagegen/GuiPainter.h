#pragma once

#include "AtlasBuilder.h"
#include "Image.h"

// GUI sheets. Every picture sits at the rectangle the screens draw it from;
// everything else stays transparent.
class GuiPainter {
public:
    static Image gui();
    static Image icons();
    static Image spritesheet(const AtlasBuilder& terrain, const AtlasBuilder& items);
    static Image touchgui();
    static Image touchgui2(const AtlasBuilder& terrain);
    static Image background();
    static Image itemframe();
    static Image badge();
};
