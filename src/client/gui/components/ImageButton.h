#pragma once

#include <string>

#include "client/gui/components/Button.h"
#include "util/Color4.h"
#include "util/ImageDef.h"

// An icon with its label below it. The image fills the button (shrunk to
// 95 % while held when scaleWhenPressed); with a texel rectangle, the
// second image is the cell to the right of it.
class ImageButton : public Button {
public:
    ImageButton(int id, const std::string& msg);
    ImageButton(int id, const std::string& msg, const ImageDef& image);

    void render(Cubeshire* cubeshire, int mouseX, int mouseY) override;
    // Nothing behind the image.
    void renderBg(Cubeshire*, int, int) override {}

    virtual void setYOffset(int offset) { yOffset = offset; }
    virtual void setupDefault();
    virtual bool isSecondImage(bool hovered) { return hovered; }

    // With resize, the button takes the image's drawn size.
    void setImageDef(const ImageDef& def, bool resize);

    ImageDef image;
    Color4 tint = Color4::WHITE;
    bool scaleWhenPressed = true;
    int yOffset = 16;

    static constexpr int IMAGE_BUTTON_SIZE = 48;

protected:
    // Held down with the pointer on it.
    bool heldDown(int mouseX, int mouseY) const { return active && isPressed(mouseX, mouseY); }
    // The image as a quad of half sizes hw × hh about (cx, cy). inset pulls
    // the texture rectangle inwards on every side when it is given.
    void drawImage(Cubeshire* cubeshire, float cx, float cy, float hw, float hh, bool second, float inset);
    // The label in the strip colours: grey when inactive, else pale yellow
    // when lit, else light grey.
    void drawLabel(Cubeshire* cubeshire, int labelY, bool lit);
};
