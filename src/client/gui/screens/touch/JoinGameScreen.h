#pragma once

#include "client/gui/Screen.h"

namespace Touch {

// The LAN games found on the network; the list comes with the screen.
class JoinGameScreen : public Screen {
};

} // namespace Touch
