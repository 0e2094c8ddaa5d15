#pragma once

#include <vector>

#include "client/Options.h"
#include "client/gui/components/GuiElement.h"

class Cubeshire;

// The horizontal slider of the options screen, bound to one number option.
// The progress form follows a float option on every tick of a drag; the
// step form snaps an int option to the nearest of its values on release and
// writes it only then. It reads the pointer itself, so a drag goes on when
// the pointer leaves the slider.
class Slider : public GuiElement {
public:
    Slider(Cubeshire* cubeshire, const Options::Option* option, float minValue, float maxValue);
    // The values from left to right; a list of fewer than two is refused
    // (the slider is left without an option).
    Slider(Cubeshire* cubeshire, const Options::Option* option, const std::vector<int>& stepValues);

    void tick(Cubeshire* cubeshire) override;
    void render(Cubeshire* cubeshire, int mouseX, int mouseY) override;
    void mouseClicked(Cubeshire* cubeshire, int x, int y, int button) override;
    void mouseReleased(Cubeshire* cubeshire, int x, int y, int button) override;
    // Writes the slider's value into the option when it differs.
    virtual void setOption(Cubeshire* cubeshire);

    float getPosition() const { return position; }
    int getCurrentValue() const { return currentValue; }
    bool isDragging() const { return dragging; }

    static constexpr int ProgressKind = 0;
    static constexpr int StepKind = 1;

private:
    // The pointer's place along the slider, 0 at its left edge, 1 at its
    // right; false when there is no screen to map it through.
    bool pointerPosition(Cubeshire* cubeshire, float& p) const;

    int sliderKind = ProgressKind;
    std::vector<int> stepValues;
    bool dragging = false;
    float position = 0.0f;
    int currentValue = 0;
    int currentStep = 0;
    int stepCount = 0;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    const Options::Option* option = nullptr;
};
