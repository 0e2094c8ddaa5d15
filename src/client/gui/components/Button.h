#pragma once

#include <string>

#include "client/gui/components/GuiElement.h"

// A labelled control drawn from the button strips of "gui/gui.png". The
// screen presses it on a left press inside it and clicks it when the release
// falls inside the same button; the button itself only draws and answers
// hit tests.
class Button : public GuiElement {
public:
    Button(int id, int x, int y, int w, int h, const std::string& msg);
    Button(int id, int x, int y, const std::string& msg);
    Button(int id, const std::string& msg);

    void render(Cubeshire* cubeshire, int mouseX, int mouseY) override;

    // Active and inside; the right and bottom edges are outside.
    virtual bool clicked(Cubeshire* cubeshire, int px, int py);
    virtual void released(int px, int py);
    virtual void setPressed();
    // 0 inactive, 2 hovered, 1 otherwise: the strip to draw.
    virtual int getYImage(bool hovered);
    virtual void renderBg(Cubeshire* cubeshire, int mouseX, int mouseY);
    virtual void renderFace(Cubeshire* cubeshire, int mouseX, int mouseY);

    bool isInside(int px, int py) const;
    bool hovered(Cubeshire* cubeshire, int px, int py) const;
    bool isPressed(int px, int py) const;
    void setMsg(const std::string& message) { msg = message; }
    void setOverrideScreenRendering(bool value) { overrideScreenRendering = value; }
    bool isOverrideScreenRendering() const { return overrideScreenRendering; }

    std::string msg;
    int id;
    // Chosen with the menu keys; drawn as hovered.
    bool highlighted = false;
    // A left press began on the button and no release has ended it yet.
    bool pressed = false;
    // The screen's render skips it; its owner draws it.
    bool overrideScreenRendering = false;

    static constexpr int DEFAULT_WIDTH = 200;
    static constexpr int DEFAULT_HEIGHT = 24;
    static constexpr int LABEL_COLOUR = 0xe0e0e0;
    static constexpr int HOVER_COLOUR = 0xffffa0;
    static constexpr int INACTIVE_COLOUR = static_cast<int>(0xffa0a0a0u);
};
