#pragma once

#include <memory>
#include <string>

#include "math/Pos.h"
#include "util/RakNetGUID.h"
#include "world/entity/Mob.h"
#include "world/entity/player/Abilities.h"
#include "world/entity/player/SimpleFoodData.h"
#include "world/item/ItemInstance.h"

class BaseContainerMenu;
class ChestTileEntity;
class FurnaceTileEntity;
class Inventory;
class Item;
class ItemEntity;
class Level;
class PlayerScreens;
class TileEntity;
class Tile;

// The mob a person controls: an inventory, four armour slots, abilities, a
// food store, an item used over time, a bed to sleep in with a personal
// respawn position, a score and a view bob. The local, server and remote
// players derive from it; the hooks that open screens or talk to peers do
// nothing here and act in those subclasses.
class Player : public Mob {
public:
    // Synchronised values: a byte of player flags and the bed position.
    static constexpr int DATA_PLAYER_FLAGS_ID = 16;
    static constexpr int DATA_BED_POSITION_ID = 17;
    static constexpr int PLAYER_SLEEP_FLAG = 1;
    static constexpr int MAX_SLEEP_TIMER = 100;
    // The eye height of a player lying in bed (its box is 0.2 x 0.2).
    static constexpr float SLEEPING_HEIGHT = 0.2f;

    // Without a level the player stays at the origin; with one it stands on
    // the level's shared spawn.
    explicit Player(Level* level = nullptr, bool creative = false);
    ~Player() override;

    // ---- constants of every player ----
    int getMaxHealth() const override { return 20; }
    float getBaseSpeed() override { return 0.1f; }
    float getWalkingSpeedModifier() override { return 1.0f; }
    float getHeadHeight() override { return 0.12f; }
    float getRidingHeight() override { return positionHeight - 0.5f; }
    int getEntityTypeId() const override { return 0; }
    bool isPlayer() const override { return true; }
    bool isShootable() override { return true; }
    bool isCreativeModeAllowed() override { return true; }
    static bool isPlayer(Entity* e) { return e != nullptr && e->isPlayer(); }
    static Player* asPlayer(Entity* e) { return isPlayer(e) ? static_cast<Player*>(e) : nullptr; }
    static void animateRespawn(Player*, Level*) {}

    // ---- lifecycle ----
    void reset() override;
    void _init();
    // Hides the player before it goes; resetPos shows it again.
    void remove() override;
    // Stands the player up again; `full` also restores health and wakes it.
    void resetPos(bool full) override;
    void setDefaultHeadHeight() { positionHeight = 1.62f; }

    // ---- ticking ----
    void tick() override;
    void aiStep() override;
    void travel(float strafe, float forward) override;
    void rideTick() override;
    void ride(Entity* mount) override;
    // Steps off the mount onto a free, solid place around it, else stays on.
    void findStandUpPosition(Entity* mount);
    void updateAi() override { updateAttackAnim(); }
    bool isInWall() override { return Entity::isInWall(); }
    bool isImmobile() override { return health <= 0 || isSleeping(); }

    // ---- fighting and touching ----
    // Hits the target with the selected stack (1 with an empty hand).
    void attack(Entity* target);
    // True when the target acted on the player; else the selected stack may
    // act on a mob.
    bool interact(Entity* target);
    bool hurt(Entity* source, int damage) override;
    void die(Entity* source) override;
    void handleEntityEvent(signed char event) override;
    void awardKillScore(Entity* victim, int points) override;
    int getScore() const { return score; }
    void touch(Entity* entity);
    // Alive and below full health.
    bool isHurt() const { return health > 0 && health < getMaxHealth(); }

    // ---- tiles ----
    // Whether the held stack can harvest the tile.
    virtual bool canDestroy(Tile* tile);
    // The digging speed for the tile.
    virtual float getDestroySpeed(Tile* tile);
    // A tile entity went away; a menu open on it closes.
    virtual void tileEntityDestroyed(int tileEntityId);

    // ---- inventory ----
    virtual bool hasResource(int itemId);
    // The player took `count` of a dropped item or another entity it
    // touched (the take animation and its notice to peers).
    virtual void take(Entity* entity, int count);
    virtual void drop(const ItemInstance* item);
    // Throws a copy of the stack into the world (nothing for an empty one);
    // the caller keeps its stack.
    virtual void drop(const ItemInstance* item, bool randomly);
    void reallyDrop(ItemEntity* entity);
    // The stack in the selected hotbar slot, or null.
    virtual ItemInstance* getSelectedItem();
    ItemInstance* getCarriedItem() override { return getSelectedItem(); }
    bool canUseCarriedItemWhileMoving();

    // ---- using an item over time (eating, drawing a bow) ----
    // The player holds a copy of the stack and counts the ticks down.
    void startUsingItem(const ItemInstance& stack, int ticks);
    bool isUsingItem() const { return !useItem.isNull(); }
    int getUseItemDuration() const override { return useItemDuration; }
    const ItemInstance& getUseItem() const { return useItem; }
    int getTicksUsingItem() const;
    // One tick of the use; at its end the item finishes its use.
    void updateUsingItem();
    // The use key was let go before the use ran out.
    void releaseUsingItem();
    virtual void completeUsingItem();
    void stopUsingItem();
    void spawnEatParticles(const ItemInstance* stack, int count);

    // ---- armour: four stacks of the player's own, 0 head .. 3 feet ----
    ItemInstance* getArmor(int slot);
    void setArmor(int slot, const ItemInstance* stack);
    int getArmorValue() override;
    // Every armour stack wears by a quarter of the damage, at least 1.
    void hurtArmor(int damage) override;
    int getArmorTypeHash();

    // ---- requests to screens and peers; the base does nothing ----
    virtual void startCrafting(int x, int y, int z, int size);
    virtual void startStonecutting(int x, int y, int z);
    virtual void startDestroying() { destroying = true; }
    virtual void stopDestroying() { destroying = false; }
    virtual void openContainer(ChestTileEntity* chest);
    virtual void openFurnace(FurnaceTileEntity* furnace);
    virtual void openTextEdit(TileEntity* tileEntity);
    // Shows a fixed text to this player.
    virtual void displayClientMessage(const std::string& message);
    virtual void animateRespawn() {}
    virtual bool isLocalPlayer() const { return false; }
    virtual void closeContainer() { containerMenu = nullptr; }
    // Where the hooks above go in a player that opens screens; never null
    // (a player without screens asks one that does nothing).
    PlayerScreens& screens() const { return *screenRequests; }
    void setScreens(PlayerScreens* requests);

    // ---- sleeping and respawn ----
    // 0 asleep, 1 not in this dimension, 2 by day, 3 too far from the bed,
    // 4 already asleep or dead, 5 monsters nearby.
    virtual int startSleepInBed(int x, int y, int z);
    // Gets up beside the bed and takes it as the respawn position.
    virtual void stopSleepInBed(bool resetTimer, bool updateSleepers, bool setRespawn);
    bool isSleeping() const override { return sleeping; }
    bool isSleepingLongEnough() const { return sleeping && sleepTimer >= MAX_SLEEP_TIMER; }
    void setAllPlayersSleeping();
    // The timer while everyone sleeps (the screen darkens), else 0.
    virtual int getSleepTimer() const { return allPlayersSleeping ? sleepTimer : 0; }
    bool checkBed();
    float getSleepRotation();
    void setBedOffset(int direction);
    const Pos& getRespawnPosition() const { return respawnPosition; }
    void setRespawnPosition(const Pos& position);
    bool hasRespawnPosition() const { return respawnPositionSet; }

    // ---- synchronised values ----
    bool getPlayerFlag(int bit) const;
    void setPlayerFlag(int bit, bool value);
    Pos getSynchedBedPosition() const;
    void setSynchedBedPosition(const Pos& position);

    // ---- saving ----
    void readAdditionalSaveData(CompoundTag* tag) override;
    void addAdditonalSaveData(CompoundTag* tag) override;

    int score = 0;
    float previousBob = 0, bob = 0;
    std::string name;
    int dimension = 0;
    Abilities abilities;
    SimpleFoodData foodData;
    BaseContainerMenu* containerMenu = nullptr; // not owned
    std::string clientIdText;
    int clientId = 0;
    // The network peer that controls this player; the host sends the
    // player's own packets to it.
    RakNet::RakNetGUID owner;
    int lastUseItemTick = -9999;
    std::unique_ptr<Inventory> inventory;
    // Set for players whose items live on another machine: picking up
    // stores nothing here.
    bool discardsAddedItems = false;
    Pos bedPosition;
    float bedOffsetX = 0, bedOffsetY = 0, bedOffsetZ = 0;
    int sleepTimer = 0;
    bool sleeping = false;
    bool allPlayersSleeping = false;
    bool destroying = false;

protected:
    // The subclasses count the use down each tick.
    ItemInstance useItem;
    int useItemDuration = 0;
    ItemInstance armor[4];

private:
    Pos respawnPosition = Pos(0, -1, 0);
    bool respawnPositionSet = false;
    PlayerScreens* screenRequests;
};
