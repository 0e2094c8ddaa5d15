#pragma once

#include "client/gui/Screen.h"

// Shown when the player's health reaches 0; the respawn button comes with the screen.
class DeathScreen : public Screen {
};
