#pragma once

#include "client/gui/screens/touch/StartMenuScreen.h"

namespace Touch {

// A title whose two play buttons open a fixed creative or survival world
// at once. Nothing in this game opens it.
class PromotionStartMenuScreen : public StartMenuScreen {
public:
    void init() override;
    void buttonClicked(Button* button) override;
};

} // namespace Touch
