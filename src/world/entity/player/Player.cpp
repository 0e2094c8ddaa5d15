/*
 * Builds the player on top of Mob: sleeping, movement, riding, damage and death, dropped items,
 * timed item use and armour. A tick first brings the local sleep state in line with the
 * synchronised flag, then runs Mob's tick, then the food and fire rules of the host. A timed use
 * works on its own copy of the stack, counts down, and ends in completion or release; both write
 * back to the held item and finish by clearing the copy. Requests for screens are passed to a
 * PlayerScreens object, for which a shared default stands in when none is set.
 */
#include "world/entity/player/Player.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "math/Mth.h"
#include "world/entity/item/ItemEntity.h"
#include "world/entity/player/PlayerScreens.h"
#include "world/inventory/BaseContainerMenu.h"
#include "world/inventory/Inventory.h"
#include "world/item/ArmorItem.h"
#include "world/item/Item.h"
#include "world/level/Level.h"

namespace {

constexpr float PI = 3.1416f;
constexpr int ARROW_TYPE_ID = 80;
constexpr int PIG_TYPE_ID = 12;
constexpr int MONSTER_BASE_TYPE = 1;
constexpr int ENTITY_EVENT_USE_FINISHED = 9;
constexpr int USING_ITEM_FLAG = 4;
constexpr int EAT_ANIMATION = 1;
constexpr ParticleType ITEM_BREAK_PARTICLE = static_cast<ParticleType>(9);

// One shared instance, built on first use, replaces a null so that screenRequests can be called
// without a check.
PlayerScreens& noScreens() {
    static PlayerScreens none;
    return none;
}

} // namespace

Player::Player(Level* lvl, bool creative) : Mob(lvl), screenRequests(&noScreens()) {
    inventory = std::make_unique<Inventory>(this, creative);
    positionHeight = 1.62f;
    if (level != nullptr) {
        // The player is put at the centre of the spawn column, one above the spawn height: spawn
        // 10, 64, -3 gives 10.5, 65, -2.5.
        const Pos spawn = level->getSharedSpawnPos();
        moveTo((float)spawn.x + 0.5f, (float)spawn.y + 1.0f, (float)spawn.z + 0.5f, 0.0f, 0.0f);
    }
    health = 20;
    modelName = "humanoid";
    ignitionDelay = 20;
    rendererId = 16;
    texture = "mob/char.png";
    sendsMovement = false;
    // tick reads the flags and, when sleep begins, the bed position, so both entries must be
    // defined before the first tick.
    entityData.define<signed char>(DATA_PLAYER_FLAGS_ID, 0);
    entityData.define<Pos>(DATA_BED_POSITION_ID, Pos());
}

Player::~Player() = default;

void Player::setScreens(PlayerScreens* requests) {
    screenRequests = requests != nullptr ? requests : &noScreens();
}

// ---- lifecycle ----

void Player::reset() {
    Mob::reset();
    _init();
}

void Player::_init() {
    swinging = false;
    swingTime = 0;
    bob = previousBob = 0;
    score = 0;
}

void Player::remove() {
    // Stays set until resetPos clears it.
    hidden = true;
    Mob::remove();
}

void Player::resetPos(bool full) {
    if (!sleeping) {
        positionHeight = 1.62f;
        setSize(0.6f, 1.8f);
        Mob::resetPos(full);
    }
    hidden = false;
    if (full) {
        health = getMaxHealth();
        deathTime = 0;
        sleeping = false;
    }
}

// ---- ticking ----

void Player::tick() {
    // A client mirrors the host's sleepers through the synchronised flag.
    const bool flagged = getPlayerFlag(PLAYER_SLEEP_FLAG);
    // The flag wins over the local state: when it is clear a sleeper is woken, when it is set
    // sleep starts at the synchronised bed.
    if (flagged != sleeping) {
        if (sleeping) {
            stopSleepInBed(true, true, true);
        } else {
            bedPosition = getSynchedBedPosition();
            startSleepInBed(bedPosition.x, bedPosition.y, bedPosition.z);
        }
    }

    const bool host = level != nullptr && !level->isClientSide;
    if (sleeping) {
        sleepTimer = std::min(sleepTimer + 1, MAX_SLEEP_TIMER);
        // The host alone ends a sleep for a failed bed check or for daylight; a client waits for
        // the flag to change.
        if (host) {
            if (!checkBed()) {
                stopSleepInBed(true, true, false);
            } else if (level->isDay()) {
                stopSleepInBed(false, true, true);
            }
        }
    } else if (sleepTimer > 0) {
        // After a full night the timer runs on to 109, then rests.
        sleepTimer++;
        if (sleepTimer > 109) sleepTimer = 0;
    } else if (destroying) {
        // Reached only when the player is awake and the sleep timer is back at zero, so the arm
        // does not swing while the timer runs out.
        swing();
    }

    Mob::tick();

    if (level != nullptr && !level->isClientSide) {
        foodData.tick(this);
        // Done after Mob::tick, so a fire that was lit during it is cut short in the same tick.
        if (isOnFire() && level->getLevelData()->getGameType() == 1) fireTicks = 1;
    }
}

void Player::aiStep() {
    if (level != nullptr && level->difficulty == 0 && health < 20 && ageTicks % 240 == 0) heal(1);

    previousBob = bob;
    // The bob follows the horizontal speed up to 0.1 and is aimed at zero in the air or when dead.
    // The tilt applies only to a living player in the air: falling at motionY -1 aims for
    // atan(0.2) * 15, about 2.96.
    float targetBob = std::min(std::sqrt(motionX * motionX + motionZ * motionZ), 0.1f);
    float targetTilt = 0;
    if (health <= 0) {
        targetBob = 0;
    } else if (!onGround) {
        targetBob = 0;
        targetTilt = std::atan(-motionY * 0.2f) * 15.0f;
    }
    // Each call closes 40 percent of the gap for the bob and 80 percent for the tilt: from 0
    // towards 0.1 the bob goes 0.04, 0.064, 0.0784.
    bob += (targetBob - bob) * 0.4f;
    tilt += (targetTilt - tilt) * 0.8f;

    if (health <= 0 || level == nullptr) return;
    // The level reuses its result list, and a touch may query the level, so
    // the touched entities are taken from a copy.
    const std::vector<Entity*> near = *level->getEntities(this, AABB(box.minX - 1.0f, box.minY, box.minZ - 1.0f, box.maxX + 1.0f, box.maxY, box.maxZ + 1.0f));
    for (Entity* e : near) {
        // The removed mark is looked at when the entity's turn comes, since an earlier touch may
        // have set it.
        if (e != this && !e->removed) touch(e);
    }
}

void Player::travel(float strafe, float forward) {
    if (!abilities.flying) {
        Mob::travel(strafe, forward);
        return;
    }
    // In flight, whatever Mob::travel does to motionY is thrown away and the earlier value is
    // damped instead: 0.5 becomes 0.3, then 0.18. The raised flyingSpeed lasts for this one call.
    const float before = motionY;
    const float savedFlyingSpeed = flyingSpeed;
    flyingSpeed = 0.05f;
    Mob::travel(strafe, forward);
    flyingSpeed = savedFlyingSpeed;
    motionY = before * 0.6f;
}

void Player::rideTick() {
    // Only the host lets a sneaking rider off. It returns before Mob::rideTick because the mount
    // is gone by then.
    if (level != nullptr && !level->isClientSide && isSneaking()) {
        ride(nullptr);
        setSneaking(false);
        return;
    }
    const float savedYaw = yaw, savedPitch = pitch;
    Mob::rideTick();
    previousBob = bob;
    bob = 0;
    // On a pig the rider keeps the look direction from before Mob::rideTick, while the body turns
    // with the pig. The cast relies on this type id belonging to a Mob.
    if (mount != nullptr && mount->getEntityTypeId() == PIG_TYPE_ID) {
        yaw = savedYaw;
        pitch = savedPitch;
        yBodyRot = static_cast<Mob*>(mount)->yBodyRot;
    }
}

void Player::ride(Entity* target) {
    // Only getting off a present mount is handled here; mounting, or a null target without a
    // mount, goes to Mob.
    if (mount == nullptr || target != nullptr) {
        Mob::ride(target);
        return;
    }
    Entity* old = mount;
    // The place to stand is looked for before the links are cut, because the fallback asks the old
    // mount to position its rider.
    findStandUpPosition(old);
    if (old->rider == this) old->rider = nullptr;
    mount = nullptr;
}

void Player::findStandUpPosition(Entity* from) {
    if (level != nullptr) {
        // Tries the eight spots 1.5 away around the player, lowest x first and then lowest z,
        // leaving out the middle. The first one where the raised box touches no tile cubes and the
        // tile at the player's height has a solid top is taken, and the player lands one above.
        const float offsets[3] = {-1.5f, 0.0f, 1.5f};
        for (float ox : offsets) {
            for (float oz : offsets) {
                if (ox == 0.0f && oz == 0.0f) continue;
                AABB moved = box;
                moved.move(ox, positionHeight + 1.0f, oz);
                if (!level->getTileCubes(moved).empty()) continue;
                if (!level->isTopSolidBlocking((int)(x + ox), (int)y, (int)(z + oz))) continue;
                teleportTo(x + ox, y + 1.0f, z + oz);
                return;
            }
        }
    }
    // No spot was suitable, or there is no level: the old mount decides the position.
    if (from != nullptr) from->positionRider(true);
}

// ---- fighting and touching ----

void Player::attack(Entity* target) {
    if (target == nullptr) return;
    const int damage = inventory->getAttackDamage(target);
    if (damage > 0) target->hurt(this, damage);
    ItemInstance* selected = getSelectedItem();
    // The weapon wears even when the damage was zero, but not with instabuild. Wear may use up the
    // stack, so an empty one is cleared from its slot.
    if (selected != nullptr && target->isMob() && !abilities.instabuild) {
        selected->hurtEnemy(static_cast<Mob*>(target), this);
        if (selected->count <= 0) inventory->clearSlot(inventory->selectedSlot);
    }
}

bool Player::interact(Entity* target) {
    if (target == nullptr) return false;
    // The target's own reaction comes first, and only that makes the result true; the held item is
    // tried when the target declines.
    if (target->interactWithPlayer(this)) return true;
    ItemInstance* selected = getSelectedItem();
    if (selected != nullptr && target->isMob()) {
        selected->interactEnemy(static_cast<Mob*>(target), this);
        if (selected->count <= 0) inventory->clearSlot(inventory->selectedSlot);
    }
    return false;
}

bool Player::hurt(Entity* source, int damage) {
    if (abilities.invulnerable) return false;
    noActionTime = 0;
    if (health <= 0) return false;
    const bool host = level != nullptr && !level->isClientSide;
    // Waking comes before the difficulty rules, so a hit they cancel still ends the sleep. An
    // invulnerable player was turned away earlier and sleeps on.
    if (host && sleeping) stopSleepInBed(true, true, false);

    // Only monsters and arrows are scaled by difficulty; other sources, and a null one, keep their
    // damage. In whole numbers, a hit of 7 becomes 3 on difficulty 1, stays 7 on 2 and becomes 10
    // on 3, while 0 cancels it.
    if (source != nullptr && level != nullptr &&
        (source->getCreatureBaseType() == MONSTER_BASE_TYPE || source->getEntityTypeId() == ARROW_TYPE_ID)) {
        if (source->isMob() && level->adventureSettings.noMobDamage != 0) return false;
        switch (level->difficulty) {
        case 0: return false;
        case 1: damage = damage / 3 + 1; break;
        case 3: damage = damage * 3 / 2; break;
        default: break;
        }
    }
    if (damage == 0) return false;
    return Mob::hurt(source, damage);
}

void Player::die(Entity* source) {
    Mob::die(source);
    setSize(0.2f, 0.2f);
    setPos(x, y, z);
    motionY = 0.1f;
    const bool client = level != nullptr && level->isClientSide;
    inventory->dropAll(client);
    // Both sides empty the armour slots, but only the host drops the pieces, so a client does not
    // make items of its own. The drop must come before the slot is overwritten.
    for (ItemInstance& worn : armor) {
        if (!client && ItemInstance::isArmorItem(&worn)) drop(&worn, true);
        worn = ItemInstance();
    }
    // With a known source the body is pushed 0.1 along the hurt direction turned by the yaw: an
    // angle of 0 gives motionX -0.1 and motionZ 0.
    if (source != nullptr) {
        const float a = (hurtDir + yaw) * PI / 180.0f;
        motionX = -Mth::cos(a) * 0.1f;
        motionZ = -Mth::sin(a) * 0.1f;
    } else {
        motionX = motionZ = 0;
    }
    positionHeight = 0.1f;
}

void Player::handleEntityEvent(signed char event) {
    if (event == ENTITY_EVENT_USE_FINISHED) {
        // The event ends the use through the same path as the countdown in updateUsingItem.
        completeUsingItem();
        return;
    }
    Mob::handleEntityEvent(event);
}

void Player::awardKillScore(Entity*, int points) { score += points; }

void Player::touch(Entity* entity) {
    if (entity != nullptr) entity->playerTouch(this);
}

// ---- tiles ----

bool Player::canDestroy(Tile* tile) { return inventory->canDestroy(tile); }

float Player::getDestroySpeed(Tile* tile) { return inventory->getDestroySpeed(tile); }

void Player::tileEntityDestroyed(int tileEntityId) {
    if (containerMenu != nullptr && containerMenu->tileEntityDestroyedIsInvalid(tileEntityId)) closeContainer();
}

// ---- inventory ----

bool Player::hasResource(int itemId) { return inventory->hasResource(itemId); }

void Player::take(Entity*, int) {}

void Player::drop(const ItemInstance* item) { drop(item, false); }

void Player::drop(const ItemInstance* item, bool randomly) {
    // The caller's stack is not changed here, so the caller has to clear or reduce it, as die does
    // with worn armour.
    if (item == nullptr || item->isNull() || item->count <= 0 || level == nullptr) return;
    auto* entity = new ItemEntity(level, x, y - 0.3f + getHeadHeight(), z, *item);
    entity->pickupDelay = 40;
    if (randomly) {
        // A scattered drop flies in a random horizontal direction at up to 0.5, with a fixed
        // upward speed.
        const float power = random.nextFloat() * 0.5f;
        const float angle = random.nextFloat() * PI * 2.0f;
        entity->motionX = -Mth::sin(angle) * power;
        entity->motionZ = Mth::cos(angle) * power;
        entity->motionY = 0.2f;
    } else {
        // An aimed drop leaves at 0.3 along the look, raised by 0.1: yaw 0 and pitch 0 give 0,
        // 0.1, 0.3 before the small random spread. A positive pitch, looking down, lowers it.
        const float a = yaw * PI / 180.0f;
        const float b = pitch * PI / 180.0f;
        entity->motionX = -Mth::sin(a) * Mth::cos(b) * 0.3f;
        entity->motionZ = Mth::cos(a) * Mth::cos(b) * 0.3f;
        entity->motionY = -Mth::sin(b) * 0.3f + 0.1f;
        const float angle = random.nextFloat() * PI * 2.0f;
        const float spread = random.nextFloat() * 0.02f;
        entity->motionX += Mth::cos(angle) * spread;
        const float rise1 = random.nextFloat();
        const float rise2 = random.nextFloat();
        entity->motionY += (rise1 - rise2) * 0.1f;
        entity->motionZ += Mth::sin(angle) * spread;
    }
    reallyDrop(entity);
}

void Player::reallyDrop(ItemEntity* entity) {
    // Takes ownership of the entity: the level gets it, or it is deleted when there is no level or
    // the level refuses it. Callers must not use the pointer afterwards.
    if (level == nullptr || !level->addEntity(entity)) delete entity;
}

ItemInstance* Player::getSelectedItem() { return inventory->getSelected(); }

bool Player::canUseCarriedItemWhileMoving() {
    const ItemInstance* carried = getCarriedItem();
    if (carried == nullptr || carried->item == nullptr) return false;
    if (carried->item == Item::bow) return true;
    return carried->item->isFood();
}

// ---- using an item over time ----

void Player::startUsingItem(const ItemInstance& stack, int ticks) {
    // An equal stack is already in use, so repeated calls leave the running countdown alone
    // instead of restarting it.
    if (stack == useItem) return;
    useItem = stack;
    useItemDuration = ticks;
    if (level != nullptr && !level->isClientSide) setSharedFlag(USING_ITEM_FLAG, true);
}

void Player::stopUsingItem() {
    ItemInstance* carried = getCarriedItem();
    // The use may have changed the aux value of the copy, so it is handed back, but only if the
    // same item is still carried. The count is not handed back here.
    if (carried != nullptr && !useItem.isNull() && carried->item == useItem.item) {
        carried->setAuxValue(useItem.getAuxValue());
    }
    useItem = ItemInstance();
    useItemDuration = 0;
    if (level != nullptr && !level->isClientSide) setSharedFlag(USING_ITEM_FLAG, false);
}

void Player::updateUsingItem() {
    if (!isUsingItem()) return;
    // A use started with 32 ticks completes on the 32nd call.
    if (--useItemDuration <= 0) completeUsingItem();
}

void Player::releaseUsingItem() {
    // The release needs the remaining duration, so it must run before stopUsingItem sets that to
    // zero.
    if (!useItem.isNull()) useItem.releaseUsing(level, this, useItemDuration);
    stopUsingItem();
}

void Player::completeUsingItem() {
    if (useItem.isNull()) return;
    spawnEatParticles(&useItem, 10);
    ItemInstance* selected = getSelectedItem();
    if (selected != nullptr) {
        // Compared before useTimeDepleted, which may change the copy; afterwards a stack that went
        // from 5 to 4 would no longer match and the slot would keep 5. If the player has switched
        // to a different stack, the slot is left as it is.
        const bool matched = ItemInstance::matches(&useItem, selected);
        useItem.useTimeDepleted(level, this);
        if (matched) {
            *selected = useItem;
            if (selected->count <= 0) inventory->clearSlot(inventory->selectedSlot);
        }
    } else {
        useItem.useTimeDepleted(level, this);
    }
    stopUsingItem();
}

int Player::getTicksUsingItem() const {
    // With a full duration of 32 and 20 ticks left, the answer is 12.
    return isUsingItem() ? useItem.getMaxUseDuration() - useItemDuration : 0;
}

void Player::spawnEatParticles(const ItemInstance* stack, int count) {
    if (stack == nullptr || stack->isNull() || stack->getUseAnimation() != EAT_ANIMATION || level == nullptr) return;
    for (int i = 0; i < count; i++) {
        const float a = -pitch * PI / 180.0f;
        const float b = -yaw * PI / 180.0f;
        // Arguments are worked out in no fixed order: one draw per statement.
        const float sideways = random.nextFloat();
        const float upwards = Mth::random();
        // Velocity and position are set up as if looking straight ahead, then turned by pitch and
        // after that by yaw; swapping the turns would give another direction. The crumbs start 0.6
        // in front and 0.3 to 0.9 below head height.
        Vec3 velocity((sideways - 0.5f) * 0.1f, upwards * 0.1f + 0.1f, 0.0f);
        velocity.xRot(a);
        velocity.yRot(b);
        const float across = random.nextFloat();
        const float down = random.nextFloat();
        Vec3 position((across - 0.5f) * 0.3f, -down * 0.6f - 0.3f, 0.6f);
        position.xRot(a);
        position.yRot(b);
        level->addParticle(ITEM_BREAK_PARTICLE, position.x + x, position.y + y + getHeadHeight(), position.z + z, velocity.x,
                           velocity.y + 0.05f, velocity.z, stack->getId());
    }
    // The lowest random bit picks a volume of 0.5 or 1.0; the difference of two draws keeps the
    // pitch between 0.8 and 1.2, mostly near 1.
    const float volume = 0.5f + 0.5f * (float)(random.genrand_int32() & 1u);
    const float pitch1 = random.nextFloat();
    const float pitch2 = random.nextFloat();
    const float pitchShift = (pitch1 - pitch2) * 0.2f + 1.0f;
    level->playSound(this, "random.eat", volume, pitchShift);
}

// ---- armour ----

ItemInstance* Player::getArmor(int slot) {
    if (slot < 0 || slot >= 4 || armor[slot].isNull()) return nullptr;
    // Points into the player's own slot, so a later setArmor or worn-out piece changes what the
    // caller sees.
    return &armor[slot];
}

void Player::setArmor(int slot, const ItemInstance* stack) {
    if (slot < 0 || slot >= 4) return;
    armor[slot] = stack != nullptr ? *stack : ItemInstance();
}

int Player::getArmorValue() {
    int total = 0;
    for (ItemInstance& worn : armor) {
        // The isArmorItem test is what makes the cast to ArmorItem valid.
        if (ItemInstance::isArmorItem(&worn)) total += static_cast<ArmorItem*>(worn.item)->defense;
    }
    return total;
}

void Player::hurtArmor(int damage) {
    // Every worn piece takes a quarter of the damage, rounded down but at least 1: 3 gives 1, 9
    // gives 2. The wear is not divided among the pieces.
    const int wear = damage >= 4 ? damage / 4 : 1;
    for (ItemInstance& worn : armor) {
        if (!ItemInstance::isArmorItem(&worn)) continue;
        worn.hurtAndBreak(wear, this);
        if (worn.count <= 0) worn = ItemInstance();
    }
}

int Player::getArmorTypeHash() {
    int ids[4];
    for (int s = 0; s < 4; s++) ids[s] = armor[s].isNull() ? 0 : armor[s].getId();
    // Packs the four ids eight bits apart, an empty slot counting as 0: ids 1, 2, 0, 0 give 513.
    // Ids of 256 or more run into the next slot's bits, so different sets can share a value. The
    // last id is shifted as unsigned because 128 or more would reach the sign bit.
    return ids[0] + ids[1] * 256 + (ids[2] << 16) + (int)((unsigned)ids[3] << 24);
}

// ---- requests to screens and peers ----

void Player::startCrafting(int, int, int, int size) { screens().openWorkbench(size); }

void Player::startStonecutting(int, int, int) { screens().openStonecutter(); }

void Player::openContainer(ChestTileEntity* chest) { screens().openChest(this, chest); }

void Player::openFurnace(FurnaceTileEntity* furnace) { screens().openFurnace(this, furnace); }

void Player::openTextEdit(TileEntity* tileEntity) { screens().openTextEdit(tileEntity); }

void Player::displayClientMessage(const std::string&) {}

// ---- synchronised values ----

bool Player::getPlayerFlag(int bit) const {
    return ((entityData.getByte(DATA_PLAYER_FLAGS_ID) >> bit) & 1) != 0;
}

void Player::setPlayerFlag(int bit, bool value) {
    const signed char flags = entityData.getByte(DATA_PLAYER_FLAGS_ID);
    // The whole byte is written back with one bit changed, so the other flags survive: flags 2
    // with bit 0 set become 3. Only bits 0 to 7 fit.
    entityData.set<signed char>(DATA_PLAYER_FLAGS_ID,
                                static_cast<signed char>(value ? (flags | (1 << bit)) : (flags & ~(1 << bit))));
}

Pos Player::getSynchedBedPosition() const { return entityData.getPos(DATA_BED_POSITION_ID); }

void Player::setSynchedBedPosition(const Pos& position) { entityData.set<Pos>(DATA_BED_POSITION_ID, position); }
