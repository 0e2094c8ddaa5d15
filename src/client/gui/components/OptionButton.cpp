/*
 * Flips an option on a press, or a plain flag when there is no option. mouseClicked hands the
 * game's options to toggle, which writes the new value and calls updateImage to read it back.
 */
#include "client/gui/components/OptionButton.h"

#include <cmath>

#include "client/Cubeshire.h"

OptionButton::OptionButton(const Options::Option* option) : ImageButton(OPTION_BUTTON_ID, ""), option(option) {}

OptionButton::OptionButton(const Options::Option* option, float onValue, float offValue)
    : ImageButton(OPTION_BUTTON_ID, ""), option(option), isFloat(true), onValue(onValue), offValue(offValue) {}

OptionButton::OptionButton(bool on) : ImageButton(OPTION_BUTTON_ID, ""), secondImage(on) {}

void OptionButton::mouseClicked(Cubeshire* cubeshire, int px, int py, int button) {
    if (button == 1 && clicked(cubeshire, px, py)) toggle(cubeshire != nullptr ? &cubeshire->options : nullptr);
}

bool OptionButton::isSet(Options* options) const {
    if (options != nullptr && option != nullptr) return options->getBooleanValue(option);
    return secondImage;
}

bool OptionButton::nearOnValue() const {
    // Uses the value last read by updateImage, not the live option, so updateImage has to run
    // first.
    return std::fabs(currentValue - onValue) < 0.01f;
}

void OptionButton::toggle(Options* options) {
    if (option == nullptr || options == nullptr) {
        if (!isFloat) secondImage = !secondImage;
        return;
    }
    // With on value 1 and off value 0, a current 0.995 counts as on and writes 0; 0.5 writes 1.
    if (isFloat) options->set(option, nearOnValue() ? offValue : onValue);
    else options->toggle(option, 1);
    updateImage(options);
}

void OptionButton::updateImage(Options* options) {
    if (isFloat && option != nullptr && options != nullptr) {
        currentValue = options->getProgressValue(option);
        secondImage = nearOnValue();
    } else if (option != nullptr && options != nullptr) {
        secondImage = options->getBooleanValue(option);
    } else {
        // With nothing to read, a call flips the image instead of refreshing it.
        secondImage = !secondImage;
    }
}
