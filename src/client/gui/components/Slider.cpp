/*
 * Maps a thumb position from 0 to 1 onto an option, either linearly between two bounds or over a
 * list of int values. A click inside starts a drag, during which tick and render both move the
 * thumb to the pointer. A linear slider writes its option from tick while dragging; a step slider
 * changes its value at the release, where the thumb snaps to the nearest step.
 */
#include "client/gui/components/Slider.h"

#include <algorithm>
#include <cmath>

#include "client/Cubeshire.h"
#include "client/gui/Screen.h"
#include "client/input/Mouse.h"
#include "client/renderer/texture/Textures.h"

// A stored 70 in a range of 30 to 110 puts the thumb at 0.5. Equal bounds skip the division and
// leave the default position.
Slider::Slider(Cubeshire* cubeshire, const Options::Option* option, float minValue, float maxValue)
    : GuiElement(true, true, 0, 0, 24, 24), minValue(minValue), maxValue(maxValue), option(option) {
    // A stored value outside the range would put the thumb off the track.
    if (option != nullptr && cubeshire != nullptr && maxValue != minValue)
        position = std::clamp((cubeshire->options.getProgressValue(option) - minValue) / (maxValue - minValue),
                              0.0f, 1.0f);
}

Slider::Slider(Cubeshire* cubeshire, const Options::Option* option, const std::vector<int>& values)
    : GuiElement(true, true, 0, 0, 24, 24), sliderKind(StepKind), stepValues(values),
      stepCount(static_cast<int>(values.size())), option(option) {
    // Snapping divides by the number of values less one: a list of fewer
    // than two is refused, and the slider then neither moves a value nor
    // writes one.
    if (stepCount < 2) {
        stepValues.clear();
        stepCount = 0;
        this->option = nullptr;
    }
    if (this->option == nullptr || cubeshire == nullptr) return;
    currentValue = cubeshire->options.getIntValue(option);
    const auto found = std::find(stepValues.begin(), stepValues.end(), currentValue);
    // A stored value missing from the list leaves the thumb at its default position, and the
    // option keeps that value until a release picks a step.
    if (found != stepValues.end()) {
        currentStep = static_cast<int>(found - stepValues.begin());
        position = static_cast<float>(currentStep) / static_cast<float>(stepCount - 1);
    }
}

// Leaves p untouched when it returns false. The fraction is taken over the full width and held
// within 0 to 1.
bool Slider::pointerPosition(Cubeshire* cubeshire, float& p) const {
    if (cubeshire == nullptr || cubeshire->screen == nullptr) return false;
    int px = Mouse::getX();
    int py = Mouse::getY();
    cubeshire->screen->toGUICoordinate(px, py);
    p = static_cast<float>(px - x) / static_cast<float>(width);
    if (p > 1.0f) p = 1.0f;
    if (p <= 0.0f) p = 0.0f;
    return true;
}

void Slider::mouseClicked(Cubeshire*, int px, int py, int) {
    if (pointInside(px, py)) dragging = true;
}

void Slider::tick(Cubeshire* cubeshire) {
    float p = 0.0f;
    if (!pointerPosition(cubeshire, p)) return;
    if (dragging) {
        position = p;
        setOption(cubeshire);
    }
}

void Slider::mouseReleased(Cubeshire* cubeshire, int, int, int) {
    // A step slider with fewer than two values has nowhere to snap to.
    if (dragging && sliderKind == StepKind && stepCount > 1) {
        dragging = false;
        // Adding a half before the floor rounds to the nearest step: with 4 values, 0.6 gives 2.3,
        // so step 2 and a thumb at 2/3.
        const float t = position * static_cast<float>(stepCount - 1) + 0.5f;
        currentStep = static_cast<int>(std::floor(t));
        currentValue = stepValues[static_cast<size_t>(std::min(currentStep, stepCount - 1))];
        position = static_cast<float>(currentStep) / static_cast<float>(stepCount - 1);
        setOption(cubeshire);
        return;
    }
    dragging = false;
}

void Slider::setOption(Cubeshire* cubeshire) {
    if (option == nullptr || cubeshire == nullptr) return;
    Options& options = cubeshire->options;
    if (sliderKind == StepKind) {
        // Writes happen just on a difference, so dragging a step slider sets nothing while
        // currentValue stands.
        if (options.getIntValue(option) != currentValue) options.set(option, currentValue);
        return;
    }
    const float value = minValue + (maxValue - minValue) * position;
    if (options.getProgressValue(option) != value) options.set(option, value);
}

void Slider::render(Cubeshire* cubeshire, int, int) {
    float p = 0.0f;
    // Follows the pointer between ticks for a smooth thumb; the option itself is written by tick.
    if (dragging && pointerPosition(cubeshire, p)) position = p;
    fill(x + 5, y + 7, x + width - 5, y + 10, static_cast<int>(0xFF707070u));
    if (sliderKind == StepKind && stepCount > 1) {
        const int spacing = (width - 10) / (stepCount - 1);
        for (int i = 0; i < stepCount; ++i)
            fill(x + 4 + i * spacing, y + 5, x + 8 + i * spacing, y + 12, static_cast<int>(0xFF909090u));
    }
    if (cubeshire != nullptr && cubeshire->textures) cubeshire->textures->loadAndBindTexture("gui/touchgui.png");
    // The track is inset by 5 on both sides and the 11-wide thumb is drawn 5 to the left of its
    // point, so at position 0 it starts at x.
    blit(x + 5 + static_cast<int>(static_cast<float>(width - 10) * position) - 5, y, 225, 125, 11, 17, 11, 17);
}
