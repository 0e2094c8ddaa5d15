/*
 * Tells the machine that owns a remote player what happens to that player on the host. Private
 * matters such as health and containers go to the owner alone; what others see, such as riding,
 * waking and pick-ups, goes to all clients. Opening a container takes a new id, sends the open
 * packet and installs a menu with this object as its listener, so the menu's later changes come
 * back here and leave as packets. Without a game or a session the packets are silently dropped.
 */
#include "network/ServerPlayer.h"

#include <cmath>

#include "network/IRakNetInstance.h"
#include "network/ServerSideGame.h"
#include "network/packet/AnimatePacket.h"
#include "network/packet/ChatPacket.h"
#include "network/packet/ContainerClosePacket.h"
#include "network/packet/ContainerOpenPacket.h"
#include "network/packet/ContainerSetContentPacket.h"
#include "network/packet/ContainerSetDataPacket.h"
#include "network/packet/ContainerSetSlotPacket.h"
#include "network/packet/EntityEventPacket.h"
#include "network/packet/HurtArmorPacket.h"
#include "network/packet/SetEntityLinkPacket.h"
#include "network/packet/SetHealthPacket.h"
#include "network/packet/TakeItemEntityPacket.h"
#include "world/inventory/ChestMenu.h"
#include "world/inventory/FurnaceMenu.h"
#include "world/tile/entity/ChestTileEntity.h"
#include "world/tile/entity/FurnaceTileEntity.h"
#include "world/tile/entity/TileEntity.h"

namespace {
bool isInputAxis(float value) { return std::isfinite(value) && value >= -1.0f && value <= 1.0f; }
}  // namespace

ServerPlayer::ServerPlayer(ServerSideGame* game, Level* level)
    : Player(level, game != nullptr && game->isHostCreative()), game(game) {
    discardsAddedItems = true;
    // The peer moves this player; the host never steps it up.
    stepHeight = 0;
}

ServerPlayer::~ServerPlayer() {
    // containerMenu points at the menu in ownedMenu, which is destroyed before the Player part;
    // clearing it keeps the base destructor from seeing a deleted menu.
    containerMenu = nullptr;
}

void ServerPlayer::sendToOwner(Packet& packet) {
    IRakNetInstance* session = game != nullptr ? game->getHostSession() : nullptr;
    if (session != nullptr) session->send(owner, packet);
}

void ServerPlayer::sendToAll(Packet& packet) {
    IRakNetInstance* session = game != nullptr ? game->getHostSession() : nullptr;
    if (session != nullptr) session->send(packet);
}

void ServerPlayer::tick() {
    Player::tick();
    if (isUsingItem()) useItemDuration--;
    if (containerMenu != nullptr) containerMenu->broadcastChanges();
    // Health is compared once a tick, so a drop from 20 to 17 to 15 between two ticks sends only
    // 15.
    if (health != lastSentHealth) {
        lastSentHealth = health;
        SetHealthPacket packet(health);
        sendToOwner(packet);
    }
    pushEntities();
}

void ServerPlayer::aiStep() {
    // The peer moves the player: only the player's own step runs here.
    updateAttackAnim();
    Player::aiStep();
}

void ServerPlayer::ride(Entity* target) {
    Player::ride(target);
    // mount is read after the base call, so the packet tells what the player really sits on now;
    // id 0 stands for no mount.
    SetEntityLinkPacket packet(SetEntityLinkPacket::RIDING, entityId, mount != nullptr ? mount->entityId : 0);
    sendToAll(packet);
}

void ServerPlayer::hurtArmor(int damage) {
    // The peer wears the armour that counts.
    HurtArmorPacket packet(static_cast<signed char>(damage));
    sendToOwner(packet);
}

void ServerPlayer::completeUsingItem() {
    EntityEventPacket packet(entityId, EntityEventPacket::USE_ITEM_COMPLETE);
    sendToOwner(packet);
    Player::completeUsingItem();
}

void ServerPlayer::take(Entity* item, int count) {
    if (item != nullptr) {
        TakeItemEntityPacket packet(entityId, item->entityId);
        sendToAll(packet);
    }
    Player::take(item, count);
}

void ServerPlayer::displayClientMessage(const std::string& message) {
    ChatPacket packet(message, 1);
    sendToOwner(packet);
}

void ServerPlayer::openContainer(ChestTileEntity* chest) {
    if (chest == nullptr) return;
    // Ids run up to 99 and then start over at 1, so they never meet window 0, the player's own
    // inventory. The open packet goes out before the menu is installed, because setContainerMenu
    // makes the menu send its content under that id.
    containerCounter = nextContainerCounter();
    ContainerOpenPacket packet(static_cast<unsigned char>(containerCounter), Container::TYPE_CHEST,
                               static_cast<unsigned char>(chest->getContainerSize()), chest->x, chest->y, chest->z);
    sendToOwner(packet);
    setContainerMenu(new ChestMenu(chest));
}

void ServerPlayer::openFurnace(FurnaceTileEntity* furnace) {
    if (furnace == nullptr) return;
    containerCounter = nextContainerCounter();
    ContainerOpenPacket packet(static_cast<unsigned char>(containerCounter), Container::TYPE_FURNACE,
                               static_cast<unsigned char>(furnace->getContainerSize()), furnace->x, furnace->y,
                               furnace->z);
    sendToOwner(packet);
    setContainerMenu(new FurnaceMenu(furnace));
}

void ServerPlayer::setContainerMenu(BaseContainerMenu* menu) {
    // Passing the menu already held must do nothing: resetting the pointer to itself would delete
    // the menu and leave it in use.
    if (menu == ownedMenu.get()) return;
    // The old menu stops listening before it goes.
    if (ownedMenu != nullptr) ownedMenu->setListener(nullptr);
    ownedMenu.reset(menu);
    containerMenu = menu;
    if (menu == nullptr) return;
    // refreshContainer and slotChanged put this id into their packets, so it has to be set before
    // the listener.
    menu->containerId = containerCounter;
    // The new listener gets the whole content at once.
    menu->setListener(this);
}

void ServerPlayer::closeContainer() {
    if (containerMenu == nullptr) return;
    // The id is read before doCloseContainer deletes the menu.
    ContainerClosePacket packet(static_cast<unsigned char>(containerMenu->containerId));
    sendToOwner(packet);
    doCloseContainer();
}

void ServerPlayer::doCloseContainer() {
    if (ownedMenu != nullptr) ownedMenu->setListener(nullptr);
    ownedMenu.reset();
    containerMenu = nullptr;
}

void ServerPlayer::stopSleepInBed(bool resetTimer, bool updateSleepers, bool setRespawn) {
    // Asked before the base call, which ends the sleep; afterwards there would be nothing to
    // announce.
    if (isSleeping()) {
        AnimatePacket packet(entityId, AnimatePacket::WAKE_UP);
        sendToAll(packet);
    }
    Player::stopSleepInBed(resetTimer, updateSleepers, setRespawn);
}

void ServerPlayer::disconnect() {
    if (isSleeping()) stopSleepInBed(true, false, false);
}

void ServerPlayer::openTextEdit(TileEntity* tileEntity) {
    if (tileEntity == nullptr) return;
    // Only one sign is remembered: opening a second replaces the first, which then no longer
    // matches in isEditingSignAt.
    editingSign = true;
    signPos = Pos(tileEntity->x, tileEntity->y, tileEntity->z);
}

bool ServerPlayer::isEditingSignAt(int x, int y, int z) const {
    return editingSign && signPos.x == x && signPos.y == y && signPos.z == z;
}

void ServerPlayer::setPlayerInput(float forward, float strafe, bool jumpingInput, bool sneaking) {
    if (mount == nullptr) return;
    // A bad axis keeps its previous value while the rest still applies: forward 1.5 with strafe
    // 0.5 changes xxa but not yya. NaN and infinity are refused too.
    if (isInputAxis(forward)) yya = forward;
    if (isInputAxis(strafe)) xxa = strafe;
    jumping = jumpingInput;
    setSneaking(sneaking);
}

void ServerPlayer::refreshContainer(BaseContainerMenu* menu, const std::vector<ItemInstance>& items) {
    ContainerSetContentPacket packet(menu->containerId, items, 0);
    sendToOwner(packet);
}

void ServerPlayer::slotChanged(BaseContainerMenu* menu, int slot, const ItemInstance& item, bool isResultSlot) {
    if (isResultSlot) return;
    // Container ids stay at or below 99, so the narrowing to signed char keeps them intact.
    ContainerSetSlotPacket packet(0, static_cast<signed char>(menu->containerId), static_cast<short>(slot), item);
    sendToOwner(packet);
}

void ServerPlayer::setContainerData(BaseContainerMenu* menu, int id, int value) {
    ContainerSetDataPacket packet(static_cast<short>(id), static_cast<short>(value),
                                  static_cast<unsigned char>(menu->containerId));
    sendToOwner(packet);
}
