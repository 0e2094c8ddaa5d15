#pragma once

#include <memory>
#include <string>

#include "client/gui/components/LargeImageButton.h"
#include "client/gui/components/NinePatchLayer.h"
#include "util/IntRectangle.h"

class Textures;

// A large image button centred on a normal or a pressed nine-patch frame;
// nothing is drawn behind the image until init has built both frames.
class ImageWithBackground : public LargeImageButton {
public:
    explicit ImageWithBackground(int id);
    ~ImageWithBackground() override;

    // Both frames w × h; the button's own size stays.
    void init(Textures* textures, int w, int h, IntRectangle normal, IntRectangle pressedRect, int insetX, int insetY,
              const std::string& imageName);
    // The button and both frames.
    void setSize(float w, float h);
    // The framed gear icon, 32 × 32, of the title's options button and of a
    // server row's manage button.
    static std::unique_ptr<ImageWithBackground> gearButton(int id, Textures* textures);

    void render(Cubeshire* cubeshire, int mouseX, int mouseY) override;
    void renderBg(Cubeshire* cubeshire, int mouseX, int mouseY) override;

    std::unique_ptr<NinePatchLayer> normalLayer;
    std::unique_ptr<NinePatchLayer> pressedLayer;
};
