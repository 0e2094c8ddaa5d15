/*
 * Builds a titled column of option rows. addOptionItem picks a create method by the option's kind,
 * that method sizes and configures the widget, and addRow wraps it in a row and lays the group out
 * again. The group's height is therefore up to date after each addition.
 */
#include "client/gui/components/OptionsGroup.h"

#include "client/Cubeshire.h"
#include "client/I18n.h"
#include "client/gui/components/LoginOption.h"
#include "client/gui/components/OptionButton.h"
#include "client/gui/components/OptionsItem.h"
#include "client/gui/components/Slider.h"
#include "client/gui/components/TextBox.h"
#include "client/renderer/Font.h"
#include "util/ImageDef.h"

OptionsGroup::OptionsGroup(const std::string& captionKey)
    : GuiElementContainer(false, true, 0, 0, 24, 24), title(I18n::get(captionKey)) {}

void OptionsGroup::setupPositions() {
    if (children.empty()) {
        // An empty group takes no height, and render draws no title for it.
        height = 0;
        return;
    }
    // Ten units at the top are left for the title. With y 50 and rows 20 and 18 high, the rows
    // start at 60 and 83, running ends at 104 and the height becomes 54.
    int running = y + 10;
    for (const std::shared_ptr<GuiElement>& child : children) {
        child->x = x + 10;
        child->width = width - 5;
        child->y = running;
        child->setupPositions();
        // The height is read only after the child's own layout, because an option row computes its
        // height there.
        running += child->height + 3;
    }
    height = running - y;
}

void OptionsGroup::render(Cubeshire* cubeshire, int mouseX, int mouseY) {
    if (children.empty()) return;
    if (cubeshire != nullptr && cubeshire->font)
        cubeshire->font->drawShadow(title, static_cast<float>(x + 2), static_cast<float>(y),
                                    static_cast<int>(0xFFFFFFFFu));
    GuiElementContainer::render(cubeshire, mouseX, mouseY);
}

OptionsGroup& OptionsGroup::addOptionItem(const Options::Option* option, Cubeshire* cubeshire) {
    // The null test comes first because the options live in the game object. An option of none of
    // the four kinds below adds no row.
    if (cubeshire == nullptr || cubeshire->options.hideOption(option)) return *this;
    if (option->isToggle()) createToggle(option, cubeshire);
    else if (option->isProgress()) createProgressSlider(option, cubeshire);
    else if (option->isText()) createTextBox(option, cubeshire);
    else if (option->isStep()) createStepSlider(option, cubeshire);
    return *this;
}

void OptionsGroup::addRow(const Options::Option* option, std::shared_ptr<GuiElement> widget) {
    addChild(std::make_shared<OptionsItem>(option, std::move(widget)));
    setupPositions();
}

void OptionsGroup::createToggle(const Options::Option* option, Cubeshire* cubeshire) {
    auto toggle = std::make_shared<OptionButton>(option);
    // A new button starts as "off", so the current value is read before it is first drawn.
    toggle->updateImage(&cubeshire->options);
    toggle->setImageDef(ImageDef::cut("gui/touchgui.png", 160, 206, 38, 20), true);
    addRow(option, std::move(toggle));
}

void OptionsGroup::createProgressSlider(const Options::Option* option, Cubeshire* cubeshire) {
    auto slider = std::make_shared<Slider>(cubeshire, option, cubeshire->options.getProgrssMin(option),
                                           cubeshire->options.getProgrssMax(option));
    // The size must be set before addRow: the row takes its height from the widget and does not
    // lay the widget out.
    slider->width = 100;
    slider->height = 20;
    addRow(option, std::move(slider));
}

void OptionsGroup::createStepSlider(const Options::Option* option, Cubeshire* cubeshire) {
    // This slider gets the option's list of values instead of a minimum and a maximum.
    auto slider = std::make_shared<Slider>(cubeshire, option, cubeshire->options.getValues(option));
    slider->width = 100;
    slider->height = 20;
    addRow(option, std::move(slider));
}

void OptionsGroup::createTextBox(const Options::Option* option, Cubeshire* cubeshire) {
    auto box = std::make_shared<TextBox>(cubeshire, option, I18n::get(option->captionKey));
    box->setValidChars(TextBox::extendedAcsii, TextBox::extendedAcsiiLength);
    box->width = 100;
    box->height = 18;
    addRow(option, std::move(box));
}

void OptionsGroup::addLoginItem(Cubeshire* cubeshire) {
    // This goes around addRow, so the layout has to be redone here.
    addChild(std::make_shared<LoginOption>(cubeshire));
    setupPositions();
}
