#pragma once

#include "client/Options.h"
#include "client/gui/components/ImageButton.h"

// An option toggle drawn as an image whose second cell shows "on". It
// changes its option itself on the press: no click, no sound, no screen.
// A float option counts as on within 0.01 of its on value.
class OptionButton : public ImageButton {
public:
    explicit OptionButton(const Options::Option* option);
    OptionButton(const Options::Option* option, float onValue, float offValue);
    explicit OptionButton(bool on);

    void mouseClicked(Cubeshire* cubeshire, int px, int py, int button) override;
    bool isSecondImage(bool) override { return secondImage; }

    bool isSet(Options* options) const;
    void toggle(Options* options);
    void updateImage(Options* options);

    static constexpr int OPTION_BUTTON_ID = 9999999;

    const Options::Option* option = nullptr;
    bool secondImage = false;
    bool isFloat = false;
    float onValue = 0.0f;
    float offValue = 0.0f;
    float currentValue = 0.0f;

private:
    bool nearOnValue() const;
};
