#include "client/gui/Gui.h"

#include "client/Cubeshire.h"
#include "client/gui/ScreenChooser.h"
#include "client/player/LocalPlayer.h"
#include "world/inventory/Inventory.h"

float Gui::GuiScale = 1.0f;
float Gui::InvGuiScale = 1.0f;

Gui::Gui(Cubeshire* game) : cubeshire(game) {}

void Gui::handleKeyPressed(int key) {
    if (key == KEY_INVENTORY) {
        cubeshire->screenChooser.setScreen(ScreenChooser::INVENTORY);
        return;
    }
    if (cubeshire->player == nullptr) return;
    Inventory* inventory = cubeshire->player->inventory.get();
    if (key == KEY_PREVIOUS_SLOT && inventory->selectedSlot > 0) inventory->selectSlot(inventory->selectedSlot - 1);
    if (key == KEY_NEXT_SLOT && inventory->selectedSlot < numSlots - 2) inventory->selectSlot(inventory->selectedSlot + 1);
}

void Gui::onConfigChanged(const Config& config) {
    // The desktop layout shows nine slots; the touch layouts fit what the
    // screen's width leaves room for.
    if (cubeshire == nullptr || !cubeshire->useTouchscreen()) {
        numSlots = 9;
        return;
    }
    const float g = config.guiScale;
    const float mmPerPixel = config.millimetersPerPixel;
    const int w = config.width;
    if (cubeshire->options.getBooleanValue(&Options::Option::USE_TOUCH_JOYPAD) || w <= 480) numSlots = 6;
    else if ((w - 120 * g) * mmPerPixel < 80) numSlots = 6;
    else if ((w - 140 * g) * mmPerPixel < 80) numSlots = 7;
    else numSlots = 8;
}
