#pragma once

#include <string>

#include "client/IConfigListener.h"
#include "client/gui/GuiComponent.h"

class Cubeshire;
class Textures;

// The in-game HUD. For now the GUI scale, the hotbar's slot count and the
// hotbar keys; the drawing, chat and touch parts come with the HUD.
class Gui : public GuiComponent, public IConfigListener {
public:
    explicit Gui(Cubeshire* cubeshire);

    void tick() {}
    // The hotbar's slots, the last of which opens the inventory.
    int getNumSlots() const { return numSlots; }
    void handleClick(int, int, int) {}
    // 99 and 4 step the selected hotbar slot back and on; 100 opens the inventory.
    void handleKeyPressed(int key);
    void onLevelGenerated() {}
    void onConfigChanged(const Config& config) override;
    // Nothing is added while there is no font to draw it with.
    void addMessage(const std::string&, const std::string&, int) {}

    static void texturesLoaded(Textures*) {}

    // Window pixels times InvGuiScale are GUI units.
    static float GuiScale;
    static float InvGuiScale;

    static constexpr int KEY_PREVIOUS_SLOT = 99;
    static constexpr int KEY_NEXT_SLOT = 4;
    static constexpr int KEY_INVENTORY = 100;

private:
    Cubeshire* cubeshire;
    int numSlots = 4;
};
