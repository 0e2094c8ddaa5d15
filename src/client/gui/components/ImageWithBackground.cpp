/*
 * Draws an image button over a stretchable frame, with one nine-patch layer for the normal look
 * and one for the pressed look. init builds both layers, and renderBg picks one and fits it to the
 * button before drawing. render draws that frame first, then the image with the press animation
 * inherited from LargeImageButton, then the label.
 */
#include "client/gui/components/ImageWithBackground.h"

#include <epoxy/gl.h>

#include "client/gui/components/NinePatchFactory.h"
#include "client/renderer/Tesselator.h"
#include "util/ImageDef.h"

ImageWithBackground::ImageWithBackground(int id) : LargeImageButton(id, "") {}

ImageWithBackground::~ImageWithBackground() = default;

void ImageWithBackground::init(Textures* textures, int w, int h, IntRectangle normal, IntRectangle pressedRect,
                               int insetX, int insetY, const std::string& imageName) {
    NinePatchFactory factory(textures, imageName);
    normalLayer = factory.createSymmetrical(normal, insetX, insetY, static_cast<float>(w), static_cast<float>(h));
    pressedLayer =
        factory.createSymmetrical(pressedRect, insetX, insetY, static_cast<float>(w), static_cast<float>(h));
}

// The button stores whole units while the frames take the exact values. Before init there are no
// frames, and just the button changes.
void ImageWithBackground::setSize(float w, float h) {
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    if (!normalLayer || !pressedLayer) return;
    normalLayer->setSize(w, h);
    pressedLayer->setSize(w, h);
}

void ImageWithBackground::renderBg(Cubeshire*, int mouseX, int mouseY) {
    if (!normalLayer || !pressedLayer) return;
    // Refitting at each draw lets the frames follow a width or height that was assigned directly,
    // and replaces the size given to init.
    normalLayer->setSize(static_cast<float>(width), static_cast<float>(height));
    pressedLayer->setSize(static_cast<float>(width), static_cast<float>(height));
    NinePatchLayer& layer = heldDown(mouseX, mouseY) || highlighted ? *pressedLayer : *normalLayer;
    layer.draw(Tesselator::instance, static_cast<float>(x), static_cast<float>(y));
}

void ImageWithBackground::render(Cubeshire* cubeshire, int mouseX, int mouseY) {
    if (!visible) return;
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    const bool held = heldDown(mouseX, mouseY);
    renderBg(cubeshire, mouseX, mouseY);
    // The image is centred on the button, not placed at its corner: with x 10, image.x 0 and width
    // 32, the centre is 26.
    const float cx = static_cast<float>(x + image.x + width / 2);
    const float cy = static_cast<float>(y + image.y + height / 2);
    const float s = stepScale(held);
    // Half sizes are cut to whole units, so an image 21 high gets a half of 10 and is drawn 20
    // high at full scale.
    const float hw = static_cast<float>(static_cast<int>(image.width * 0.5f));
    const float hh = static_cast<float>(static_cast<int>(image.height * 0.5f));
    // Pulled a hair inwards so the neighbouring cells of the sheet never bleed in.
    drawImage(cubeshire, cx, cy, hw * s, hh * s, false, image.useSourceRect ? 0.001f : 0.0f);
    drawLargeLabel(cubeshire);
}

std::unique_ptr<ImageWithBackground> ImageWithBackground::gearButton(int id, Textures* textures) {
    auto button = std::make_unique<ImageWithBackground>(id);
    // init comes before setSize, which resizes the frames only once they exist.
    button->init(textures, 32, 32, IntRectangle{112, 0, 8, 67}, IntRectangle{120, 0, 8, 67}, 2, 2,
                 "gui/spritesheet.png");
    button->setImageDef(ImageDef::cut("gui/touchgui.png", 218, 0, 22, 21), false);
    button->setSize(32.0f, 32.0f);
    button->setupPositions();
    return button;
}
