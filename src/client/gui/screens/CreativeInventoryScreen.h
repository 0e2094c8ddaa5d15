#pragma once

#include "client/gui/Screen.h"

// Every creative stack in four panes; the panes come with the inventory screens.
class CreativeInventoryScreen : public Screen {
};
