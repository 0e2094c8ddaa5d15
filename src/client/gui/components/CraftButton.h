#pragma once

#include <memory>

#include "client/gui/components/ImageButton.h"
#include "client/gui/components/NinePatchLayer.h"

class Textures;

// A crafting slot: an image button on a normal or a pressed frame of
// "gui/spritesheet.png". The frames follow setSize, not the drawing.
class CraftButton : public ImageButton {
public:
    explicit CraftButton(int id);
    ~CraftButton() override;

    void init(Textures* textures);
    void setSize(float w, float h);
    void renderBg(Cubeshire* cubeshire, int mouseX, int mouseY) override;

    std::unique_ptr<NinePatchLayer> normalLayer;
    std::unique_ptr<NinePatchLayer> pressedLayer;
};
