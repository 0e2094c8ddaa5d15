#include "client/player/LocalPlayer.h"

#include "client/Cubeshire.h"
#include "client/User.h"
#include "world/inventory/Inventory.h"

LocalPlayer::LocalPlayer(Cubeshire* game, Level* level, User* user, int dimension, bool creative)
    : Player(level, creative), inventoryMenu(inventory.get()), game(game) {
    this->dimension = dimension;
    if (user != nullptr) name = user->name;
}
LocalPlayer::~LocalPlayer() = default;
void LocalPlayer::reset() { Player::reset(); }
void LocalPlayer::move(float dx, float dy, float dz) { Player::move(dx, dy, dz); }
void LocalPlayer::tick() { Player::tick(); }
void LocalPlayer::ride(Entity* mount) { Player::ride(mount); }
bool LocalPlayer::isSneaking() { return false; }
void LocalPlayer::causeFallDamage(float distance) { Player::causeFallDamage(distance); }
void LocalPlayer::readAdditionalSaveData(CompoundTag* tag) { Player::readAdditionalSaveData(tag); }
void LocalPlayer::addAdditonalSaveData(CompoundTag* tag) { Player::addAdditonalSaveData(tag); }
void LocalPlayer::actuallyHurt(int damage) { Player::actuallyHurt(damage); }
void LocalPlayer::aiStep() { Player::aiStep(); }
void LocalPlayer::swing() { Player::swing(); }
void LocalPlayer::updateAi() { Player::updateAi(); }
void LocalPlayer::drop(const ItemInstance* stack, bool randomly) { Player::drop(stack, randomly); }
void LocalPlayer::startCrafting(int x, int y, int z, int size) { Player::startCrafting(x, y, z, size); }
void LocalPlayer::startStonecutting(int x, int y, int z) { Player::startStonecutting(x, y, z); }
void LocalPlayer::openContainer(ChestTileEntity* chest) { Player::openContainer(chest); }
void LocalPlayer::openFurnace(FurnaceTileEntity* furnace) { Player::openFurnace(furnace); }
void LocalPlayer::openTextEdit(TileEntity* tileEntity) { Player::openTextEdit(tileEntity); }
void LocalPlayer::displayClientMessage(const std::string&) {}
int LocalPlayer::startSleepInBed(int x, int y, int z) { return Player::startSleepInBed(x, y, z); }
void LocalPlayer::stopSleepInBed(bool a, bool b, bool c) { Player::stopSleepInBed(a, b, c); }
void LocalPlayer::closeContainer() { Player::closeContainer(); }
void LocalPlayer::slotChanged(BaseContainerMenu*, int, const ItemInstance&, bool) {}
void LocalPlayer::setKey(int, bool) {}
void LocalPlayer::releaseAllKeys() {}
bool LocalPlayer::isSolidTile(int, int, int) { return false; }
float LocalPlayer::getFieldOfViewModifier() { return 1; }
void LocalPlayer::hurtTo(int) {}
void LocalPlayer::updateArmorTypeHash() {}
void LocalPlayer::sendPosition() {}
void LocalPlayer::_init() {}
bool LocalPlayer::onClient() const { return false; }
void LocalPlayer::send(Packet&) {}
bool LocalPlayer::inputJumping() const { return false; }
bool LocalPlayer::isStepAhead(float, float) { return false; }
void LocalPlayer::tickItemUse() {}
void LocalPlayer::tickNetwork() {}
void LocalPlayer::sendArmorToHost() {}
void LocalPlayer::sendEquipment() {}
