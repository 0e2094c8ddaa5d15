#pragma once

#include "client/gui/Screen.h"

namespace Touch {

// The survival inventory of the touch layout; the panes come with the screen.
class IngameBlockSelectionScreen : public Screen {
};

} // namespace Touch
