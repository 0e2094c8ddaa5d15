/*
 * Groups widgets so that they move together and passes the screen's calls on to them. Children are
 * added with positions relative to the container but hold absolute ones from then on. After the
 * container is moved, setupPositions must run to carry the children along; the origin fields
 * remember where they were last placed.
 */
#include "client/gui/components/GuiElementContainer.h"

#include <algorithm>
#include <utility>

GuiElementContainer::GuiElementContainer(bool active, bool visible, int x, int y, int width, int height)
    : GuiElement(active, visible, x, y, width, height), originX(x), originY(y) {}

void GuiElementContainer::tick(Cubeshire* cubeshire) {
    forEachChild([&](GuiElement& c) { c.tick(cubeshire); });
}

void GuiElementContainer::render(Cubeshire* cubeshire, int mouseX, int mouseY) {
    // The container's own background goes first, so the children appear over it.
    GuiElement::render(cubeshire, mouseX, mouseY);
    forEachChild([&](GuiElement& c) { c.render(cubeshire, mouseX, mouseY); });
}

void GuiElementContainer::topRender(Cubeshire* cubeshire, int mouseX, int mouseY) {
    forEachChild([&](GuiElement& c) { c.topRender(cubeshire, mouseX, mouseY); });
}

// Shifts the children by the distance moved since the last call. With a container going from x 10
// to 30, a child at 15 goes to 35; a second call finds a distance of 0 and moves nothing.
void GuiElementContainer::setupPositions() {
    const int dx = x - originX;
    const int dy = y - originY;
    forEachChild([&](GuiElement& c) {
        c.x += dx;
        c.y += dy;
        // Comes after the shift because a nested container works out its own distance from its new
        // x and y.
        c.setupPositions();
    });
    // Without this update the next call would apply the same shift again.
    originX = x;
    originY = y;
}

void GuiElementContainer::mouseClicked(Cubeshire* cubeshire, int px, int py, int button) {
    forEachChild([&](GuiElement& c) { c.mouseClicked(cubeshire, px, py, button); });
}

void GuiElementContainer::mouseReleased(Cubeshire* cubeshire, int px, int py, int button) {
    forEachChild([&](GuiElement& c) { c.mouseReleased(cubeshire, px, py, button); });
}

void GuiElementContainer::focusuedMouseClicked(Cubeshire* cubeshire, int px, int py, int button) {
    forEachChild([&](GuiElement& c) { c.focusuedMouseClicked(cubeshire, px, py, button); });
}

void GuiElementContainer::focusuedMouseReleased(Cubeshire* cubeshire, int px, int py, int button) {
    forEachChild([&](GuiElement& c) { c.focusuedMouseReleased(cubeshire, px, py, button); });
}

void GuiElementContainer::keyPressed(Cubeshire* cubeshire, int key) {
    forEachChild([&](GuiElement& c) { c.keyPressed(cubeshire, key); });
}

void GuiElementContainer::keyboardNewChar(Cubeshire* cubeshire, std::string text, unsigned char flag) {
    forEachChild([&](GuiElement& c) { c.keyboardNewChar(cubeshire, text, flag); });
}

bool GuiElementContainer::backPressed(Cubeshire* cubeshire, bool down) {
    bool consumed = false;
    // The call stands left of the || so that a child is still told after an earlier one has
    // consumed the action.
    forEachChild([&](GuiElement& c) { consumed = c.backPressed(cubeshire, down) || consumed; });
    return consumed;
}

bool GuiElementContainer::suppressOtherGUI() {
    for (size_t i = 0; i < children.size(); ++i) {
        // The copied pointer keeps the child alive during the call, even if the call takes it out
        // of the list.
        std::shared_ptr<GuiElement> child = children[i];
        if (child->suppressOtherGUI()) return true;
    }
    return false;
}

void GuiElementContainer::setTextboxText(const std::string& text) {
    forEachChild([&](GuiElement& c) { c.setTextboxText(text); });
}

// The child must not be null. Add it while the container stands at its origin: if x has changed
// and setupPositions has not yet run, that run shifts the new child as well.
void GuiElementContainer::addChild(std::shared_ptr<GuiElement> child) {
    child->x += x;
    child->y += y;
    children.push_back(std::move(child));
}

// Matches by pointer identity and ignores a child that is not in the list. The removed child keeps
// its absolute position, so adding it again would offset it a second time.
void GuiElementContainer::removeChild(std::shared_ptr<GuiElement> child) {
    auto it = std::find(children.begin(), children.end(), child);
    if (it != children.end()) children.erase(it);
}

// Drops only the container's references; a child also held elsewhere lives on.
void GuiElementContainer::clearAll() {
    children.clear();
}
