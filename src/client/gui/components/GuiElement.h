#pragma once

#include <memory>
#include <string>

#include "client/gui/GuiComponent.h"
#include "util/IntRectangle.h"

class Cubeshire;
class NinePatchLayer;

// The base of every widget: its rectangle in GUI units (absolute on the
// screen), whether it takes input and whether it is drawn, an optional
// background (a colour or an owned nine-patch, never both) and the hooks
// through which a screen drives it. Mouse buttons are 1 left, 2 right.
class GuiElement : public GuiComponent {
public:
    GuiElement(bool active, bool visible, int x, int y, int width, int height);
    ~GuiElement() override;
    GuiElement(const GuiElement&) = delete;
    GuiElement& operator=(const GuiElement&) = delete;

    virtual void tick(Cubeshire*) {}
    // Draws the background.
    virtual void render(Cubeshire* cubeshire, int mouseX, int mouseY);
    // Drawn instead of render while some element of the screen suppresses the others.
    virtual void topRender(Cubeshire*, int, int) {}
    virtual void setupPositions() {}
    virtual void mouseClicked(Cubeshire*, int, int, int) {}
    virtual void mouseReleased(Cubeshire*, int, int, int) {}
    // Offered instead of mouseClicked / mouseReleased while an element suppresses the others.
    virtual void focusuedMouseClicked(Cubeshire*, int, int, int) {}
    virtual void focusuedMouseReleased(Cubeshire*, int, int, int) {}
    virtual void keyPressed(Cubeshire*, int) {}
    virtual void keyboardNewChar(Cubeshire*, std::string, unsigned char) {}
    // True when the back action was consumed.
    virtual bool backPressed(Cubeshire*, bool) { return false; }
    // The right edge counts as inside, the bottom edge does not.
    virtual bool pointInside(int px, int py);
    // A text box being edited answers true and takes over the screen.
    virtual bool suppressOtherGUI() { return false; }
    virtual void setTextboxText(const std::string&) {}

    void setActiveAndVisibility(bool both);
    void setActiveAndVisibility(bool isActive, bool isVisible);
    void setVisible(bool isVisible) { visible = isVisible; }

    // A nine-patch of the image's source rectangle, sized to the element.
    void setBackground(Cubeshire* cubeshire, const std::string& image, const IntRectangle& source, int insetX,
                       int insetY);
    void setBackground(unsigned colour);
    void clearBackground();
    const NinePatchLayer* getBackground() const { return background.get(); }

    bool active;
    bool visible;
    int x;
    int y;
    int width;
    int height;
    // 0xAARRGGBB filled behind the element; 0 is none.
    unsigned backgroundColor = 0;

protected:
    void renderBackground();

private:
    std::unique_ptr<NinePatchLayer> background;
};
