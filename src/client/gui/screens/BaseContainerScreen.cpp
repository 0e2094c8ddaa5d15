/*
 * Ties a container menu to the life of the screen showing it. init makes the menu the player's
 * open one and remembers the level; the destructor withdraws it again, unless that level has been
 * replaced. Derived screens build the shared frame with initFrame, size it with placeFrame and
 * report slot changes through sendSlot.
 */
#include "client/gui/screens/BaseContainerScreen.h"

#include "client/Cubeshire.h"
#include "client/gui/components/NinePatchFactory.h"
#include "client/gui/components/NinePatchLayer.h"
#include "client/gui/screens/PaneCraftingScreen.h"
#include "network/IRakNetInstance.h"
#include "network/packet/ContainerSetSlotPacket.h"
#include "world/entity/player/Player.h"
#include "world/inventory/Inventory.h"
#include "world/level/Level.h"

BaseContainerScreen::BaseContainerScreen(Player* player, std::unique_ptr<BaseContainerMenu> menu)
    : menu(std::move(menu)), player(player) {}

BaseContainerScreen::~BaseContainerScreen() {
    // Checked before anything touches player, which went away with its level.
    if (worldGone()) {
        // The menu would tell a freed container that it closed.
        menu->forgetContainer();
        return;
    }
    // A screen closed without closing its container (the hotbar's inventory
    // slot) must not leave the player pointing at the menu freed here.
    if (player != nullptr && player->containerMenu == menu.get()) player->containerMenu = nullptr;
}

void BaseContainerScreen::init() {
    if (cubeshire != nullptr) openedLevel = cubeshire->level;
    if (player != nullptr) player->containerMenu = menu.get();
}

FillingContainer* BaseContainerScreen::inventory() const {
    return player != nullptr ? player->inventory.get() : nullptr;
}

void BaseContainerScreen::initFrame(NinePatchFactory& factory) {
    PaneCraftingScreen::setCloseImage(closeButton);
    backgroundLayer = factory.createSymmetrical({0, 0, 16, 16}, 4, 4, 32, 32);
    paneBorderLayer = factory.createSymmetrical({28, 42, 4, 4}, 1, 1, 32, 32);
    paneBorderLayer->setExcluded(16);
}

void BaseContainerScreen::placeFrame() {
    closeButton.x = width - 19;
    closeButton.y = 0;
    closeButton.width = 19;
    closeButton.height = 19;
    if (backgroundLayer) backgroundLayer->setSize(static_cast<float>(width), static_cast<float>(height));
}

// Compares the current level with the one stored by init, so leaving to no level at all counts as
// gone too.
bool BaseContainerScreen::worldGone() const {
    return cubeshire != nullptr && cubeshire->level != openedLevel;
}

void BaseContainerScreen::tick() {
    Screen::tick();
    // Runs each tick, so a death is noticed at the next one, whatever caused it.
    if (player != nullptr && (!player->isAlive() || player->removed)) closeContainer();
}

void BaseContainerScreen::closeContainer() {
    if (player != nullptr) player->closeContainer();
}

bool BaseContainerScreen::onClient() const {
    return cubeshire != nullptr && cubeshire->level != nullptr && cubeshire->level->isClientSide;
}

void BaseContainerScreen::sendSlot(int slot, const ItemInstance* stack) {
    if (cubeshire == nullptr || !cubeshire->raknetInstance || menu == nullptr) return;
    // A null stack or a count of 0 or less is sent as a default ItemInstance, so an emptied slot
    // is still reported.
    const ItemInstance sent = stack != nullptr && stack->count > 0 ? *stack : ItemInstance();
    // The narrowing casts keep container ids from -128 to 127 and slots up to 32767 intact.
    ContainerSetSlotPacket packet(0, static_cast<signed char>(menu->containerId), static_cast<short>(slot), sent);
    cubeshire->raknetInstance->send(packet);
}
