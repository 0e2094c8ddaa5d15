/*
 * Draws an icon button and its label in one pass: render works out the press state, the centre and
 * the half sizes, then hands them to drawImage and drawLabel. Both helpers work from parameters,
 * so a subclass can call them with its own geometry. They return without drawing when the game,
 * its textures or its font is absent.
 */
#include "client/gui/components/ImageButton.h"

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/texture/Textures.h"

ImageButton::ImageButton(int id, const std::string& msg) : ImageButton(id, msg, ImageDef()) {}

ImageButton::ImageButton(int id, const std::string& msg, const ImageDef& image)
    : Button(id, 0, 0, IMAGE_BUTTON_SIZE, IMAGE_BUTTON_SIZE, msg), image(image) {}

void ImageButton::setupDefault() {
    scaleWhenPressed = true;
    width = IMAGE_BUTTON_SIZE;
    height = IMAGE_BUTTON_SIZE;
}

// Without resize the button keeps its size, and render stretches the new image to it. With resize
// the fractional part of the drawn size is cut off, so 22.5 becomes 22.
void ImageButton::setImageDef(const ImageDef& def, bool resize) {
    image = def;
    if (!resize) return;
    width = static_cast<int>(def.width);
    height = static_cast<int>(def.height);
}

void ImageButton::render(Cubeshire* cubeshire, int mouseX, int mouseY) {
    if (!visible) return;
    glColor4f(tint.r, tint.g, tint.b, tint.a);
    const bool held = heldDown(mouseX, mouseY);
    const bool second = isSecondImage(held);
    renderBg(cubeshire, mouseX, mouseY);
    // Half the button's size, whatever the image's own size.
    float hw = (static_cast<float>(width) / image.width) * (image.width * 0.5f);
    float hh = (static_cast<float>(height) / image.height) * (image.height * 0.5f);
    // The centre is fixed before the shrink below, so a held image contracts about its middle: a
    // 48-unit button goes from a half size of 24 to 22.8.
    const float cx = static_cast<float>(x + image.x) + hw;
    const float cy = static_cast<float>(y + image.y) + hh;
    if (scaleWhenPressed && held) {
        hw *= 0.95f;
        hh *= 0.95f;
    }
    drawImage(cubeshire, cx, cy, hw, hh, second, 0.0f);
    // The label drops one unit while the button is held or highlighted, but stays put on an
    // inactive one.
    drawLabel(cubeshire, y + yOffset + ((held || highlighted) && active ? 1 : 0), held || highlighted);
}

void ImageButton::drawImage(Cubeshire* cubeshire, float cx, float cy, float hw, float hh, bool second,
                            float inset) {
    // The early returns all come before begin, so a missing image never leaves a quad half built.
    if (image.name.empty() || cubeshire == nullptr || !cubeshire->textures) return;
    Textures& textures = *cubeshire->textures;
    if (textures.loadAndBindTexture(image.name) == 0) return;
    float uLeft = 0.0f, uRight = 1.0f, vTop = 0.0f, vBottom = 1.0f;
    if (image.useSourceRect) {
        const TextureData* data = textures.loadAndGetTextureSize(image.name);
        if (data == nullptr || data->width <= 0 || data->height <= 0) return;
        const float tw = static_cast<float>(data->width);
        const float th = static_cast<float>(data->height);
        // With sourceX 10, sourceWidth 20 and a texture 100 wide, the first image spans u 0.1 to
        // 0.3 and the second 0.3 to 0.5. Without a source rectangle the whole texture is used and
        // second changes nothing.
        const int left = second ? image.sourceX + image.sourceWidth : image.sourceX;
        uLeft = left / tw + inset;
        uRight = (left + image.sourceWidth) / tw - inset;
        vTop = image.sourceY / th + inset;
        vBottom = (image.sourceY + image.sourceHeight) / th - inset;
    }
    Tesselator& t = Tesselator::instance;
    t.begin(4);
    t.color(active ? 0xffffff : 0x808080);
    t.vertexUV(cx - hw, cy - hh, blitOffset, uLeft, vTop);
    t.vertexUV(cx - hw, cy + hh, blitOffset, uLeft, vBottom);
    t.vertexUV(cx + hw, cy + hh, blitOffset, uRight, vBottom);
    t.vertexUV(cx + hw, cy - hh, blitOffset, uRight, vTop);
    t.draw();
}

void ImageButton::drawLabel(Cubeshire* cubeshire, int labelY, bool lit) {
    if (cubeshire == nullptr || !cubeshire->font) return;
    int colour = LABEL_COLOUR;
    // Inactive is tested first, so it wins over lit.
    if (!active) colour = INACTIVE_COLOUR;
    else if (lit) colour = HOVER_COLOUR;
    drawCenteredString(cubeshire->font.get(), msg, x + width / 2, labelY, colour);
}
