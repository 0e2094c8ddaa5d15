#include "client/gui/screens/BaseContainerScreen.h"

#include "client/Cubeshire.h"
#include "network/IRakNetInstance.h"
#include "network/packet/ContainerSetSlotPacket.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"

BaseContainerScreen::BaseContainerScreen(Player* player, std::unique_ptr<BaseContainerMenu> menu)
    : menu(std::move(menu)), player(player) {}

BaseContainerScreen::~BaseContainerScreen() {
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

bool BaseContainerScreen::worldGone() const {
    return cubeshire != nullptr && cubeshire->level != openedLevel;
}

void BaseContainerScreen::tick() {
    Screen::tick();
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
    const ItemInstance sent = stack != nullptr && stack->count > 0 ? *stack : ItemInstance();
    ContainerSetSlotPacket packet(0, static_cast<signed char>(menu->containerId), static_cast<short>(slot), sent);
    cubeshire->raknetInstance->send(packet);
}
