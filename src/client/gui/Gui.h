#pragma once

// The in-game HUD. For now only the GUI scale that the screen configuration
// reads; the HUD grows it.
class Gui {
public:
    // Window pixels times InvGuiScale are GUI units.
    static float GuiScale;
    static float InvGuiScale;
};
