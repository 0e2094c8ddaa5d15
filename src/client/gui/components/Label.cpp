/*
 * Measures and draws wrapped text with the font of the game pointer given at construction. Text
 * and width changes feed into setupPositions, which derives the size again. Without a game or font
 * the text measures zero and is not drawn.
 */
#include "client/gui/components/Label.h"

#include <utility>

#include "client/Cubeshire.h"
#include "client/renderer/Font.h"

Label::Label(std::string text, Cubeshire* cubeshire, int color, int paddingX, int paddingY, int width, bool shadow)
    : GuiElement(true, true, 0, 0, width, 0), text(std::move(text)), cubeshire(cubeshire), color(color),
      paddingX(paddingX), paddingY(paddingY), fixedWidth(width > 0), shadow(shadow) {
    // The parameter width hides the member, so this-> is needed to reach the value just computed.
    // Text 50 wide with paddingX 4 gives a label 54 wide, wrapped at 50.
    if (!fixedWidth) this->width = textWidth() + paddingX;
    height = paddingY + textHeight(this->width - paddingX);
}

int Label::textWidth() const {
    return cubeshire != nullptr && cubeshire->font ? cubeshire->font->width(text) : 0;
}

int Label::textHeight(int wrapWidth) const {
    return cubeshire != nullptr && cubeshire->font ? cubeshire->font->height(text, wrapWidth) : 0;
}

void Label::setupPositions() {
    int wrapWidth = width - paddingX;
    if (!fixedWidth) {
        wrapWidth = textWidth();
        width = paddingX + wrapWidth;
    }
    height = paddingY + textHeight(wrapWidth);
}

void Label::setText(std::string newText) {
    text = std::move(newText);
    setupPositions();
}

// The height still belongs to the old width until setupPositions runs.
void Label::setWidth(int newWidth) {
    width = newWidth;
    fixedWidth = true;
}

void Label::render(Cubeshire* game, int mouseX, int mouseY) {
    GuiElement::render(game, mouseX, mouseY);
    if (cubeshire == nullptr || !cubeshire->font) return;
    // Drawn one unit wider than it is measured, so a line measured to fit
    // never breaks on drawing.
    cubeshire->font->drawWordWrap(text, static_cast<float>(x + paddingX), static_cast<float>(y + paddingY),
                                  static_cast<float>(width - paddingX + 1), color, shadow, false);
}
