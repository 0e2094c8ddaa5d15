/*
 * Declares a Button that carries a pointer to an option without reading or changing it; whoever
 * handles the button fetches it through getOption.
 */
#pragma once

#include <string>

#include "client/Options.h"
#include "client/gui/components/Button.h"

// A smaller strip button, 150 × 20, that may name the option it shows.
class SmallButton : public Button {
public:
    SmallButton(int id, int x, int y, const Options::Option* option, const std::string& msg);
    SmallButton(int id, int x, int y, const std::string& msg);
    SmallButton(int id, int x, int y, int w, int h, const std::string& msg);

    // Null for buttons built without an option, so callers test it first.
    const Options::Option* getOption() const { return option; }

    static constexpr int SMALL_WIDTH = 150;
    static constexpr int SMALL_HEIGHT = 20;

private:
    const Options::Option* option = nullptr;
};
