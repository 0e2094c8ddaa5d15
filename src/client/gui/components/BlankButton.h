#pragma once

#include "client/gui/components/Button.h"

// An invisible click area: active, never drawn.
class BlankButton : public Button {
public:
    explicit BlankButton(int id);
    BlankButton(int id, int x, int y, int w, int h);
};
