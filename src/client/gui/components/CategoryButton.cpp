/*
 * Chooses between two borrowed frames at every draw. The choice reads through a pointer to the
 * screen's own selection variable, so writing a new button there moves the selected look without
 * telling any tab.
 */
#include "client/gui/components/CategoryButton.h"

#include "client/gui/components/NinePatchLayer.h"
#include "client/renderer/Tesselator.h"

CategoryButton::CategoryButton(int id, NinePatchLayer* normal, NinePatchLayer* selected, Button** current)
    : CategoryButton("", id, normal, selected, current) {}

CategoryButton::CategoryButton(const std::string& msg, int id, NinePatchLayer* normal, NinePatchLayer* selected,
                               Button** current)
    : ImageButton(id, msg), normalLayer(normal), selectedLayer(selected), current(current) {}

void CategoryButton::renderBg(Cubeshire*, int mouseX, int mouseY) {
    // The variable behind current must outlive the button; a null current leaves only holding to
    // select the frame.
    const bool chosen = heldDown(mouseX, mouseY) || (current != nullptr && *current == this);
    NinePatchLayer* layer = chosen ? selectedLayer : normalLayer;
    // Drawn at whatever size the layer already has; the button's width and height are not applied
    // here.
    if (layer != nullptr) layer->draw(Tesselator::instance, static_cast<float>(x), static_cast<float>(y));
}
