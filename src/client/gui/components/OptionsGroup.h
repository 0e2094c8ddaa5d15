#pragma once

#include <memory>
#include <string>

#include "client/Options.h"
#include "client/gui/components/GuiElementContainer.h"

class Cubeshire;
class TextBox;

// A titled block of option rows; it builds the right widget for each
// option: a toggle for a bool, a progress slider for a float, a step slider
// for an int, a text box for a string.
class OptionsGroup : public GuiElementContainer {
public:
    explicit OptionsGroup(const std::string& captionKey);

    void render(Cubeshire* cubeshire, int mouseX, int mouseY) override;
    void setupPositions() override;

    // Nothing for a hidden option; returns the group so calls chain.
    virtual OptionsGroup& addOptionItem(const Options::Option* option, Cubeshire* cubeshire);
    virtual void createToggle(const Options::Option* option, Cubeshire* cubeshire);
    virtual void createProgressSlider(const Options::Option* option, Cubeshire* cubeshire);
    virtual void createStepSlider(const Options::Option* option, Cubeshire* cubeshire);
    void createTextBox(const Options::Option* option, Cubeshire* cubeshire);
    // The account row, added as it is (not inside an option row).
    void addLoginItem(Cubeshire* cubeshire);

    const std::string& getTitle() const { return title; }

private:
    void addRow(const Options::Option* option, std::shared_ptr<GuiElement> widget);

    std::string title;
};
