/*
 * Draws an option's caption and places its widget towards the right. The row takes its height from
 * the widget, and the enclosing group reads that height after calling setupPositions.
 */
#include "client/gui/components/OptionsItem.h"

#include "client/Cubeshire.h"
#include "client/I18n.h"
#include "client/renderer/Font.h"

OptionsItem::OptionsItem(const Options::Option* option, std::shared_ptr<GuiElement> widget)
    : GuiElementContainer(false, true, 0, 0, 24, 12), option(option) {
    addChild(std::move(widget));
}

void OptionsItem::setupPositions() {
    int stacked = 0;
    // With x 10, width 200 and a widget 38 wide, the widget starts at 157 and 15 units stay free
    // at the right.
    for (const std::shared_ptr<GuiElement>& child : children) {
        // The widget keeps its own layout; only its place changes.
        child->x = x + width - child->width - 15;
        child->y = y + stacked;
        stacked += child->height;
    }
    height = stacked;
}

void OptionsItem::render(Cubeshire* cubeshire, int mouseX, int mouseY) {
    if (cubeshire != nullptr && cubeshire->font) {
        const std::string caption = cubeshire->options.getDescription(option, I18n::get(option->captionKey));
        cubeshire->font->drawShadow(caption, static_cast<float>(x), static_cast<float>(y + (height - 8) / 2),
                                    static_cast<int>(0xFFBBBBBBu));
    }
    GuiElementContainer::render(cubeshire, mouseX, mouseY);
}
