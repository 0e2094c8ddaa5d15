#pragma once

#include <string>

#include "client/gui/components/ImageButton.h"

// An image button drawn at the image's own size, shrinking towards 95 %
// while held and growing back, one step a frame; its label sits 11 units
// below its top.
class LargeImageButton : public ImageButton {
public:
    LargeImageButton(int id, const std::string& msg);
    LargeImageButton(int id, const std::string& msg, const ImageDef& image);

    void render(Cubeshire* cubeshire, int mouseX, int mouseY) override;
    void setupDefault() override;

    float scale = 1.0f;

    static constexpr int LARGE_SIZE = 72;

protected:
    // One frame of the press animation; returns the scale to draw with.
    float stepScale(bool held);
    void drawLargeLabel(Cubeshire* cubeshire);
};
