#pragma once

#include <memory>

#include "client/Options.h"
#include "client/gui/components/GuiElementContainer.h"

// One row of the options screen: the option's caption at the left, its
// widget right-aligned, the row exactly as tall as the widget.
class OptionsItem : public GuiElementContainer {
public:
    OptionsItem(const Options::Option* option, std::shared_ptr<GuiElement> widget);

    void render(Cubeshire* cubeshire, int mouseX, int mouseY) override;
    void setupPositions() override;

    const Options::Option* getOption() const { return option; }

private:
    const Options::Option* option;
};
