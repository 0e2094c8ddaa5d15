#pragma once

#include "client/gui/Screen.h"

namespace Touch {

// The stored worlds; the carousel comes with the screen.
class SelectWorldScreen : public Screen {
};

} // namespace Touch
