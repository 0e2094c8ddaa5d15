#pragma once

#include <memory>
#include <string>

#include "client/gui/components/Button.h"
#include "client/gui/components/NinePatchLayer.h"
#include "util/IntRectangle.h"

namespace Touch {

// A touch-style button: a normal and a pressed nine-patch, refitted to the
// button's size whenever it draws. The layers are built by init, at once
// when the constructor is given the game.
class TButton : public Button {
public:
    TButton(int id, const std::string& msg, Cubeshire* cubeshire = nullptr);
    TButton(int id, int x, int y, const std::string& msg, Cubeshire* cubeshire = nullptr);
    TButton(int id, int x, int y, int w, int h, const std::string& msg, Cubeshire* cubeshire = nullptr);
    ~TButton() override;

    // The frames of "gui/spritesheet.png", sized to the button.
    void init(Cubeshire* cubeshire);
    // Sets the size to w × h and builds both layers from the image.
    void init(Cubeshire* cubeshire, const std::string& image, const IntRectangle& normal,
              const IntRectangle& pressedRect, int insetX, int insetY, int w, int h);

    // The pressed frame only while pressed with the mouse inside; a
    // highlight does not change the frame.
    void renderBg(Cubeshire* cubeshire, int mouseX, int mouseY) override;

    std::unique_ptr<NinePatchLayer> normalLayer;
    std::unique_ptr<NinePatchLayer> pressedLayer;

    static constexpr int TOUCH_WIDTH = 66;
    static constexpr int TOUCH_HEIGHT = 26;
};

} // namespace Touch
