#pragma once

#include <string>

#include "client/gui/components/GuiElement.h"

// Word-wrapped text in one colour, with optional shadow and padding (both
// counted in the size). Without a fixed width the label is as wide as its
// text; its height always follows the wrapped text. Its owner places it.
class Label : public GuiElement {
public:
    Label(std::string text, Cubeshire* cubeshire, int color, int paddingX, int paddingY, int width, bool shadow);

    void render(Cubeshire* cubeshire, int mouseX, int mouseY) override;
    void setupPositions() override;

    virtual std::string getText() const { return text; }
    // The size follows at once.
    virtual void setText(std::string newText);
    // Fixes the width; the height follows at the next layout.
    virtual void setWidth(int newWidth);

    std::string text;
    Cubeshire* cubeshire;
    int color;
    int paddingX;
    int paddingY;
    bool fixedWidth;
    bool shadow;

private:
    int textWidth() const;
    int textHeight(int wrapWidth) const;
};
