#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/gui/components/GuiElement.h"

// A widget that owns child widgets and forwards every hook to them in
// insertion order. Children are given coordinates relative to the container
// and kept absolute; moving the container and calling setupPositions moves
// the whole subtree.
class GuiElementContainer : public GuiElement {
public:
    GuiElementContainer(bool active, bool visible, int x, int y, int width, int height);

    void tick(Cubeshire* cubeshire) override;
    // Its own background first, then the children.
    void render(Cubeshire* cubeshire, int mouseX, int mouseY) override;
    void topRender(Cubeshire* cubeshire, int mouseX, int mouseY) override;
    void setupPositions() override;
    void mouseClicked(Cubeshire* cubeshire, int x, int y, int button) override;
    void mouseReleased(Cubeshire* cubeshire, int x, int y, int button) override;
    void focusuedMouseClicked(Cubeshire* cubeshire, int x, int y, int button) override;
    void focusuedMouseReleased(Cubeshire* cubeshire, int x, int y, int button) override;
    void keyPressed(Cubeshire* cubeshire, int key) override;
    void keyboardNewChar(Cubeshire* cubeshire, std::string text, unsigned char flag) override;
    // Every child is offered the back action; true when any consumed it.
    bool backPressed(Cubeshire* cubeshire, bool down) override;
    // True at the first child that suppresses; later ones are not asked.
    bool suppressOtherGUI() override;
    void setTextboxText(const std::string& text) override;

    // Offsets the child by the container's position and appends it.
    virtual void addChild(std::shared_ptr<GuiElement> child);
    // The first entry of that widget; its coordinates stay as they are.
    virtual void removeChild(std::shared_ptr<GuiElement> child);
    virtual void clearAll();

    std::vector<std::shared_ptr<GuiElement>> children;
    int originX;
    int originY;

private:
    // Each child held by a copy of its pointer while it runs, so a hook
    // that empties the list does not free the child under its own call.
    template <typename Hook>
    void forEachChild(Hook hook) {
        for (size_t i = 0; i < children.size(); ++i) {
            std::shared_ptr<GuiElement> child = children[i];
            hook(*child);
        }
    }
};
