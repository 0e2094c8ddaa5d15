#pragma once

#include <string>

#include "client/gui/components/GuiElement.h"

// The busy indicator: one character turning through "-\|/" 5.5 times a
// second whatever the frame rate, its middle at the element's x.
class Spinner : public GuiElement {
public:
    Spinner();

    void render(Cubeshire* cubeshire, int mouseX, int mouseY) override;

    // The character shown at that many seconds since start.
    static std::string frameAt(double seconds);
};
