#include "client/gui/Gui.h"

float Gui::GuiScale = 1.0f;
float Gui::InvGuiScale = 1.0f;
