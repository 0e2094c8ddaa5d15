/*
 * Turns move input into motion and tells the network session what changed. aiStep() polls the
 * input, updateAi() copies it into the movement fields, and move() may arm an auto-jump that the
 * next updateAi() reads as a jump. tick() then counts down item use and compares position, armour
 * and held item with the values last sent, so a packet goes out on a change rather than every
 * tick, except that a rider's position is sent each time. Much of the behaviour splits on
 * onClient(): a client asks the host by packet where a hosting game acts itself.
 */
#include "client/player/LocalPlayer.h"

#include <cmath>

#include "client/Cubeshire.h"
#include "client/User.h"
#include "client/input/IMoveInput.h"
#include "nbt/CompoundTag.h"
#include "network/packet/AnimatePacket.h"
#include "network/packet/ContainerClosePacket.h"
#include "network/packet/ContainerSetSlotPacket.h"
#include "network/packet/DropItemPacket.h"
#include "network/packet/EntityEventPacket.h"
#include "network/packet/MovePlayerPacket.h"
#include "network/packet/PlayerActionPacket.h"
#include "network/packet/PlayerArmorEquipmentPacket.h"
#include "network/packet/PlayerEquipmentPacket.h"
#include "network/packet/PlayerInputPacket.h"
#include "network/packet/SetEntityLinkPacket.h"
#include "network/packet/SetHealthPacket.h"
#include "world/entity/player/PlayerScreens.h"
#include "world/inventory/BaseContainerMenu.h"
#include "world/inventory/Inventory.h"
#include "world/item/Item.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/TileEntity.h"

namespace {
constexpr int SIGN_TILE_ENTITY = 4;
// The host reads -63..-32 as a fall of value + 64.
constexpr int FALL_DAMAGE_OFFSET = 64;
constexpr float SNEAK_STEP_OFFSET = 0.2f;
constexpr float FLY_STOP_FRICTION = 0.75f;
constexpr float FLY_VERTICAL_STEP = 0.15f;
// Scales both steering axes while an item is in use, so full forward input of 1.0 becomes 0.35.
constexpr float USING_ITEM_SLOWDOWN = 0.35f;
// Reported once the player moved this far or turned more than a degree.
constexpr float SEND_HORIZONTAL = 0.1f;
// Far tighter than the horizontal limit, so that small changes of height such as the start of a
// jump are reported too.
constexpr float SEND_VERTICAL = 0.01f;
constexpr float SEND_TURN = 1.0f;
constexpr int STAIRS_SHAPE = 10;
constexpr int HURT_FLASH_TICKS = 10;
// A container menu left open without a screen is reported once a run.
bool containerErrorPosted = false;
}  // namespace

// The base class is built first, so its inventory already exists when inventoryMenu takes the
// pointer. _init() comes last because it reads the selected item.
LocalPlayer::LocalPlayer(Cubeshire* game, Level* level, User* user, int dimension, bool creative)
    : Player(level, creative), inventoryMenu(inventory.get()), game(game) {
    inventoryMenu.setListener(this);
    this->dimension = dimension;
    if (user != nullptr) name = user->name;
    _init();
}

// The menu is a member and outlives this body, so the listener is cleared before the player it
// points to is gone.
LocalPlayer::~LocalPlayer() { inventoryMenu.setListener(nullptr); }

void LocalPlayer::reset() {
    Player::reset();
    _init();
}

// Clears the jump timers and takes the item now in hand as already sent, so sendEquipment() stays
// quiet until the selection differs from it. An empty hand counts as id 0 and aux 0.
void LocalPlayer::_init() {
    autoJumpTime = 0;
    jumpTriggerTime = 0;
    const ItemInstance* selected = getSelectedItem();
    lastSentItemId = selected != nullptr ? selected->getId() : 0;
    lastSentItemAux = selected != nullptr ? selected->getAuxValue() : 0;
}

// ---- input ----

void LocalPlayer::setKey(int key, bool down) {
    // Input is not owned and may be null, so each use of it in this class is guarded; without it
    // the player stands still and neither sneaks nor jumps.
    if (input != nullptr) input->setKey(key, down ? 1 : 0);
}

void LocalPlayer::releaseAllKeys() {
    if (input != nullptr) input->releaseAllKeys();
}

bool LocalPlayer::isSneaking() { return input != nullptr && input->sneaking != 0; }

bool LocalPlayer::inputJumping() const { return input != nullptr && input->jumping != 0; }

// The steering values are overwritten after the base step, so the input has the last word. An
// armed auto-jump counts as a held jump key.
void LocalPlayer::updateAi() {
    Player::updateAi();
    xxa = input != nullptr ? input->xa : 0.0f;
    yya = input != nullptr ? input->ya : 0.0f;
    jumping = inputJumping() || autoJumpTime > 0;
}

void LocalPlayer::aiStep() {
    --jumpTriggerTime;
    // Taken before the input is polled, so that a press can be told from a held key. A jump that
    // move() forced into the input also reads as already down here.
    const bool wasJumping = inputJumping();
    // An open screen stops the polling unless it lets events through.
    if (input != nullptr && (!screens().isScreenOpen() || screens().screenPassesEvents())) input->tick(this);
    // The shared flag lets the players of other machines see this one crouch.
    setSneaking(isSneaking());
    // Only raises the step height to the sneaking minimum; a larger value is kept.
    if (isSneaking() && stepUpOffset < SNEAK_STEP_OFFSET) stepUpOffset = SNEAK_STEP_OFFSET;
    frictionScale = 1.0f;
    if (abilities.mayfly) {
        // Two presses of jump within the window toggle flying.
        if (!wasJumping && inputJumping()) {
            // The timer drops by one at the top of each step. The first press sets it to 7; a
            // second press up to six steps later finds it above 0 and toggles flight, while one at
            // the seventh step finds 0 and opens a new window. The toggle clears the timer, so a
            // third press starts afresh.
            if (jumpTriggerTime <= 0) {
                jumpTriggerTime = DOUBLE_JUMP_TICKS;
            } else {
                jumpTriggerTime = 0;
                abilities.flying = !abilities.flying;
            }
        }
        if (abilities.flying && input != nullptr) {
            // Without steering a flying player stops quickly.
            const bool steering = std::fabs(input->xa) >= 0.01f || std::fabs(input->ya) >= 0.01f;
            frictionScale = steering ? 1.0f : FLY_STOP_FRICTION;
            // Independent of steering, so holding up and down together cancels out.
            if (input->flyUp) motionY += FLY_VERTICAL_STEP;
            if (input->flyDown) motionY -= FLY_VERTICAL_STEP;
        }
    }
    // Must come before the base steps and the updateAi() call below, which read the scaled axes.
    if (isUsingItem() && input != nullptr) {
        input->xa *= USING_ITEM_SLOWDOWN;
        input->ya *= USING_ITEM_SLOWDOWN;
    }
    Mob::aiStep();
    Player::aiStep();
    // The head follows the body's yaw after both base steps, and sendPosition() reports the two
    // together.
    yHeadRot = yaw;
    // On a client the mob step only interpolates; the input still moves us.
    if (interpolateOnly()) updateAi();
}

// ---- auto-jump ----

void LocalPlayer::move(float dx, float dy, float dz) {
    // An armed auto-jump lasts for one move: the counter falls from 1 to 0 here, and the input is
    // marked as jumping to match.
    if (autoJumpTime > 0) {
        --autoJumpTime;
        if (input != nullptr) input->jumping = 1;
    }
    // The start is kept because the base move changes x and z, and collisions can shorten the way.
    // The half-tile test below compares both ends: 10.2 to 10.4 stays in half-tile 20 and skips
    // the search, while 10.4 to 10.6 enters 21 and looks ahead.
    const float x0 = x, z0 = z;
    Player::move(dx, dy, dz);
    if (autoJumpTime > 0 || !autoJumpEnabled || isRiding()) return;
    // Only a move into a new half-tile can meet a new step.
    if (std::floor(x0 * 2.0f) == std::floor(x * 2.0f) && std::floor(z0 * 2.0f) == std::floor(z * 2.0f)) return;
    // Uses the requested move, not the distance covered, so a player stopped by the step still has
    // a direction to look in.
    if (isStepAhead(dx, dz)) autoJumpTime = 1;
}

// Looks one full tile along the normalised direction, however short the move is. From x 10.7,
// walking straight along +x, it checks tile 11.
bool LocalPlayer::isStepAhead(float dx, float dz) {
    const float d = std::sqrt(dx * dx + dz * dz);
    // Written as a negated comparison so that NaN is refused as well as zero, before the divisions
    // below.
    if (!(d > 0.0f)) return false; // pushed, not walking: no direction to look in
    const int tx = static_cast<int>(std::floor(dx / d + x));
    const int tz = static_cast<int>(std::floor(dz / d + z));
    // y is the eye position: the tile at the feet, then two of headroom.
    const int feet = static_cast<int>(y - 1.0f);
    // With the eye at 65.62 the feet tile is 64, the head tile 65 and the one above 66.
    const int head = static_cast<int>(y);
    const int above = static_cast<int>(y + 1.0f);
    if (!isSolidTile(tx, feet, tz)) return false;
    const auto freeAt = [&](int ty) {
        const int id = level->getTile(tx, ty, tz);
        return id == 0 || Tile::tiles[id] == nullptr || !Tile::tiles[id]->material->isSolid();
    };
    // Both tiles must be clear: the jump lifts the player by one tile, so the upper one becomes
    // the new head space.
    if (!freeAt(head) || !freeAt(above)) return false;
    // Low or thin tiles are stepped or walked through, never jumped onto.
    Tile* step = Tile::tiles[level->getTile(tx, feet, tz)];
    const Tile* notSteps[] = {Tile::fence,   Tile::fenceGate, Tile::stoneSlabHalf, Tile::woodSlabHalf,
                              Tile::trapdoor, Tile::sign,     Tile::wallSign,      Tile::cobbleWall,
                              Tile::woolCarpet, Tile::web};
    for (const Tile* t : notSteps) {
        // Skips entries that are not registered. The step itself cannot be null, since
        // isSolidTile() has already checked the same position.
        if (t != nullptr && step == t) return false;
    }
    return step->getRenderShape() != STAIRS_SHAPE;
}

// Also false without a level, for id 0 and for ids with no registered tile, so callers may look up
// the tile after a true result.
bool LocalPlayer::isSolidTile(int tx, int ty, int tz) {
    if (level == nullptr) return false;
    const int id = level->getTile(tx, ty, tz);
    return id > 0 && Tile::tiles[id] != nullptr && Tile::tiles[id]->material->isSolid();
}

// ---- tick ----

void LocalPlayer::tick() {
    Player::tick();
    // Jump doubles as the dismount key, which is why ride() shows its tip.
    if (jumping && isRiding()) {
        // The host hears of the dismount even when the level sent it too.
        ride(nullptr);
        SetEntityLinkPacket link(0, entityId, mount != nullptr ? mount->entityId : 0);
        send(link);
    }
    tickItemUse();
    if (game->isOnline()) tickNetwork();
    updateArmorTypeHash();
    if (!screens().isScreenOpen() && containerMenu != nullptr && !containerErrorPosted) {
        containerErrorPosted = true;
        screens().postError(1);
    }
}

void LocalPlayer::tickItemUse() {
    // An empty useItem means nothing is being used.
    if (useItem.isNull()) return;
    const ItemInstance* selected = getSelectedItem();
    if (selected == nullptr || !(*selected == useItem)) {
        // Another item in hand ends the use instead of completing it.
        stopUsingItem();
        // The duration is not touched on this path, so a swap on the last tick cannot complete the
        // old item.
        return;
    }
    --useItemDuration;
    // In the last 25 ticks particles appear at multiples of four: 24, 20, 16 and so on down to 0.
    if (useItemDuration <= 25 && useItemDuration % 4 == 0) spawnEatParticles(selected, 5);
    if (useItemDuration != 0) return;
    // A client only announces that the use has finished and leaves the result to the host;
    // otherwise the use is completed right here.
    if (onClient()) {
        EntityEventPacket done(entityId, EntityEventPacket::USE_ITEM_COMPLETE);
        send(done);
    } else {
        completeUsingItem();
    }
}

void LocalPlayer::tickNetwork() {
    // Compares with the last sent values rather than the last tick, so slow drift adds up until it
    // crosses a limit. The head rotation starts at 1000000, which makes the first check succeed
    // and sends an initial position.
    const bool moved = std::fabs(x - sentX) > SEND_HORIZONTAL || std::fabs(y - sentY) > SEND_VERTICAL ||
                       std::fabs(z - sentZ) > SEND_HORIZONTAL || std::fabs(sentXRot - pitch) > SEND_TURN ||
                       std::fabs(sentYRot - yaw) > SEND_TURN || std::fabs(lastSentYHeadRot - yHeadRot) > SEND_TURN;
    // A rider sends every tick even when still, because sendPosition() also carries the steering
    // input.
    if (isRiding() || moved) sendPosition();
    if (onClient()) {
        inventoryMenu.broadcastChanges();
        sendArmorToHost();
    }
    sendEquipment();
}

void LocalPlayer::sendPosition() {
    // The packet carries y less positionHeight, but sentY keeps the raw y, since tickNetwork()
    // compares it with y.
    MovePlayerPacket position(entityId, x, y - positionHeight, z, pitch, yaw, yHeadRot);
    send(position);
    sentX = x;
    sentY = y;
    sentZ = z;
    lastSentYHeadRot = yHeadRot;
    sentXRot = pitch;
    sentYRot = yaw;
    if (isRiding()) {
        PlayerInputPacket steering(yya, xxa, jumping, isSneaking());
        send(steering);
    }
}

void LocalPlayer::sendArmorToHost() {
    for (int slot = 0; slot < 4; ++slot) {
        const ItemInstance* worn = getArmor(slot);
        // A bare slot becomes an empty stack, so taking a piece off differs from the stored copy
        // and is reported as well.
        const ItemInstance current = worn != nullptr ? *worn : ItemInstance();
        if (current == lastSentArmor[slot]) continue;
        lastSentArmor[slot] = current;
        ContainerSetSlotPacket packet(0, ContainerSetSlotPacket::ARMOR_WINDOW, static_cast<short>(slot), current);
        send(packet);
    }
}

void LocalPlayer::sendEquipment() {
    const ItemInstance* selected = getSelectedItem();
    // A stack with a count of 0 is reported like an empty hand, as id 0.
    const bool holding = selected != nullptr && selected->count > 0;
    const int id = holding ? selected->getId() : 0;
    const int aux = holding ? selected->getAuxValue() : 0;
    // Only id and aux are compared, so a change of count or of slot with the same item sends
    // nothing.
    if (id == lastSentItemId && aux == lastSentItemAux) return;
    lastSentItemId = id;
    lastSentItemAux = aux;
    PlayerEquipmentPacket packet(entityId, static_cast<unsigned short>(id), static_cast<unsigned short>(aux),
                                 static_cast<signed char>(inventory->getLinkedSlot(inventory->selectedSlot)));
    send(packet);
}

void LocalPlayer::updateArmorTypeHash() {
    const int hash = getArmorTypeHash();
    // Runs every tick, online or not; the hash keeps the packet to real changes.
    if (hash == lastArmorHash) return;
    PlayerArmorEquipmentPacket packet(this);
    send(packet);
    lastArmorHash = hash;
}

// ---- riding, dropping, swinging ----

void LocalPlayer::ride(Entity* target) {
    // Shown on mounting only, not when switching from one mount to another or getting off.
    if (target != nullptr && !isRiding()) screens().showTipMessage("Tap Jump to leave the minecart");
    Player::ride(target);
    // Sent after the base call so that mount already holds the new state; id 0 stands for no
    // mount. A client skips it here, and tick() sends the link for its dismount.
    if (!onClient()) {
        SetEntityLinkPacket link(0, entityId, mount != nullptr ? mount->entityId : 0);
        send(link);
    }
}

void LocalPlayer::drop(const ItemInstance* stack, bool randomly) {
    if (stack == nullptr) return;
    if (!onClient()) {
        Player::drop(stack, randomly);
        // The base drop is skipped on a client, otherwise the item would be thrown here and by the
        // host.
        return;
    }
    // The host throws it and tells everyone of the new item.
    DropItemPacket packet(entityId, 0, *stack);
    send(packet);
}

void LocalPlayer::swing() {
    Mob::swing();
    // Only a swing that the base call has just set to -1 is announced, so calls during a running
    // swing send nothing. A lost packet costs one arm movement, hence the unreliable delivery.
    if (swingTime != -1) return;
    AnimatePacket packet(entityId, AnimatePacket::SWING);
    packet.priority = Packet::MEDIUM_PRIORITY;
    packet.reliability = Packet::UNRELIABLE;
    send(packet);
}

// ---- damage ----

void LocalPlayer::causeFallDamage(float distance) {
    // The first three blocks are free and part blocks round up: 3.0 gives 0, 3.5 gives 1, and 8.0
    // gives 5, which is sent as 5 - 64 = -59.
    const int damage = static_cast<int>(std::ceil(distance - 3.0f));
    if (damage > 0 && onClient()) {
        SetHealthPacket fall(damage - FALL_DAMAGE_OFFSET);
        send(fall);
    }
    Player::causeFallDamage(distance);
}

void LocalPlayer::hurtTo(int newHealth) {
    // Healing or an unchanged value is stored directly, with no flash and no closing of screens.
    if (newHealth >= health) {
        health = newHealth;
        return;
    }
    // From 20 to 17 the loss is 3. It goes through actuallyHurt() so that an open screen can close
    // as for any other damage.
    const int lost = health - newHealth;
    lastHealth = health;
    lastHurt = lost;
    invulnerableTicks = invulnerableDuration;
    // The host already took the armour into account.
    bypassArmor = true;
    actuallyHurt(lost);
    // Put back at once, so that later damage meets the armour again.
    bypassArmor = false;
    hurtTime = hurtDuration = HURT_FLASH_TICKS;
}

void LocalPlayer::actuallyHurt(int damage) {
    if (screens().isScreenOpen() && screens().closeOnPlayerHurt()) {
        // An open container must go through closeContainer(), which tells the host; a plain screen
        // is just closed.
        if (containerMenu != nullptr) {
            closeContainer();
        } else {
            screens().closeScreen();
        }
    }
    Player::actuallyHurt(damage);
}

// ---- screens ----

void LocalPlayer::startCrafting(int x, int y, int z, int size) {
    if (!game->isCreativeMode()) Player::startCrafting(x, y, z, size);
}

void LocalPlayer::startStonecutting(int x, int y, int z) {
    if (!game->isCreativeMode()) Player::startStonecutting(x, y, z);
}

void LocalPlayer::openContainer(ChestTileEntity* chest) {
    if (!game->isCreativeMode()) Player::openContainer(chest);
}

void LocalPlayer::openFurnace(FurnaceTileEntity* furnace) {
    if (!game->isCreativeMode()) Player::openFurnace(furnace);
}

void LocalPlayer::openTextEdit(TileEntity* tileEntity) {
    // The type check matters beyond this method: LocalPlayerScreens casts the pointer to a sign
    // without testing it.
    if (tileEntity != nullptr && tileEntity->type == SIGN_TILE_ENTITY) Player::openTextEdit(tileEntity);
}

void LocalPlayer::displayClientMessage(const std::string& message) { screens().displayClientMessage(message); }

int LocalPlayer::startSleepInBed(int bx, int by, int bz) {
    const int result = Player::startSleepInBed(bx, by, bz);
    // A result of 0 means the player is in bed; with other results no screen opens.
    if (result == 0) screens().openInBed();
    return result;
}

void LocalPlayer::stopSleepInBed(bool resetTimer, bool updateSleepers, bool setRespawn) {
    if (onClient()) {
        PlayerActionPacket getUp(entityId, 0, 0, 0, 0, PlayerActionPacket::STOP_SLEEPING);
        send(getUp);
    }
    screens().closeScreen();
    Player::stopSleepInBed(resetTimer, updateSleepers, setRespawn);
}

void LocalPlayer::closeContainer() {
    // The id is read and sent before the base call, while containerMenu still points to the menu.
    if (onClient() && containerMenu != nullptr) {
        ContainerClosePacket packet(static_cast<unsigned char>(containerMenu->containerId));
        send(packet);
    }
    Player::closeContainer();
    screens().closeScreen();
}

void LocalPlayer::slotChanged(BaseContainerMenu* menu, int slot, const ItemInstance& stack, bool) {
    // The player listens to its own inventoryMenu, and only a client has a host to tell; changes
    // in other menus are not sent from here.
    if (!onClient() || menu != &inventoryMenu) return;
    ContainerSetSlotPacket packet(0, ContainerSetSlotPacket::INVENTORY_WINDOW, static_cast<short>(slot), stack);
    send(packet);
}

void LocalPlayer::respawn() { game->respawnPlayer(); }

// ---- field of view ----

float LocalPlayer::getFieldOfViewModifier() {
    // A speed product of 0.1 gives exactly 1.0, and only half of a change shows: 0.13 gives 1.15.
    float modifier = (getBaseSpeed() * getWalkingSpeedModifier() / 0.1f + 1.0f) * 0.5f;
    if (abilities.flying) modifier *= 1.1f;
    if (isUsingItem() && useItem.item == Item::bow) {
        // The bow narrows the view with the square of the draw time: 10 ticks give 1 - 0.25 * 0.15
        // = 0.9625, and from 20 ticks on it stays at 0.85.
        const float t = static_cast<float>(getTicksUsingItem()) / 20.0f;
        modifier *= t > 1.0f ? 0.85f : 1.0f - t * t * 0.15f;
    }
    return modifier;
}

// ---- saving ----

void LocalPlayer::readAdditionalSaveData(CompoundTag* tag) {
    Player::readAdditionalSaveData(tag);
    score = tag->getInt("Score");
}

void LocalPlayer::addAdditonalSaveData(CompoundTag* tag) {
    Player::addAdditonalSaveData(tag);
    // The key must match the one read in readAdditionalSaveData(), or the score is lost on
    // loading.
    tag->putInt("Score", score);
}

// ---- sending ----

bool LocalPlayer::onClient() const { return level != nullptr && level->isClientSide; }

void LocalPlayer::send(Packet& packet) {
    // Without a network instance the packet is dropped silently, so callers need no check of their
    // own.
    if (game->raknetInstance) game->raknetInstance->send(packet);
}
