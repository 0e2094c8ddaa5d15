#pragma once

#include <memory>
#include <string>

#include "world/entity/Mob.h"
#include "world/entity/player/Abilities.h"
#include "world/entity/player/SimpleFoodData.h"
#include "world/item/ItemInstance.h"

class ChestTileEntity;
class FurnaceTileEntity;
class Inventory;
class Item;
class TileEntity;
class Tile;

// The player base, with what tiles, tile entities and the player records ask
// of a player; the entity subsystem grows it.
class Player : public Mob {
public:
    Player();
    ~Player() override;

    bool isPlayer() const override { return true; }
    // Alive and below full health.
    bool isHurt() const { return health > 0 && health < getMaxHealth(); }

    // Whether the held stack can harvest the tile.
    virtual bool canDestroy(Tile* tile);
    // The digging speed for the tile.
    virtual float getDestroySpeed(Tile* tile);
    // A tile entity went away; a menu open on it closes.
    virtual void tileEntityDestroyed(int runId);
    // Throws a copy of the stack into the world (nothing for an empty one);
    // the caller keeps its stack.
    virtual void drop(const ItemInstance* item, bool randomly);
    // The stack in the selected hotbar slot, or null; the player's
    // inventory answers once players carry one.
    virtual ItemInstance* getSelectedItem();
    ItemInstance* getCarriedItem() { return getSelectedItem(); }
    bool hasResource(int itemId);
    // The player took `count` of a dropped item or another entity it
    // touched (the take animation and its notice to peers).
    virtual void take(Entity* /*entity*/, int /*count*/) {}

    // Using an item over time (eating, drawing a bow): the player holds a
    // copy of the stack and counts the ticks down.
    void startUsingItem(const ItemInstance& stack, int ticks);
    bool isUsingItem() const { return useItemDuration > 0; }
    int getUseItemDuration() const override { return useItemDuration; }
    const ItemInstance& getUseItem() const { return useItem; }
    // One tick of the use; at its end the item finishes its use.
    void updateUsingItem();
    // The use key was let go before the use ran out.
    void releaseUsingItem();
    void completeUsingItem();
    void stopUsingItem();

    // Armour: four stacks of the player's own, 0 head .. 3 feet.
    ItemInstance* getArmor(int slot);
    void setArmor(int slot, const ItemInstance* stack);
    int getArmorValue();
    // Each worn piece wears by a quarter of the damage, at least 1.
    void hurtArmor(int damage);

    // Shows a fixed text to this player.
    virtual void displayClientMessage(const std::string& message);

    // Sleeping in a bed: the host's night skip waits for every player.
    // startSleepInBed answers 0 when the player lies down, 2 by day, 3 when
    // the bed is too far, 4 when already asleep or dead.
    virtual bool isSleeping() const { return sleeping; }
    virtual bool isSleepingLongEnough() const { return sleeping && sleepCounter >= 100; }
    virtual void setAllPlayersSleeping() { allPlayersSleeping = true; }
    virtual int startSleepInBed(int x, int y, int z);
    virtual void stopSleepInBed(bool forceful, bool updateLevelList, bool saveRespawnPoint);
    virtual bool isLocalPlayer() const { return false; }

    // Screens opened on this player's behalf; the base opens nothing.
    virtual void startCrafting(int x, int y, int z, int size);
    virtual void startStonecutting(int x, int y, int z);
    virtual void openFurnace(FurnaceTileEntity* furnace);
    virtual void openContainer(ChestTileEntity* chest);
    virtual void openTextEdit(TileEntity* tileEntity);

    std::string name;
    bool sleeping = false;
    int sleepCounter = 0;
    bool allPlayersSleeping = false;

    Abilities abilities;
    int bedX = 0, bedY = 0, bedZ = 0;
    SimpleFoodData foodData;
    // Set for players whose items live on another machine: picking up
    // stores nothing here.
    bool hasRemoteInventory = false;
    std::unique_ptr<Inventory> inventory;

private:
    // Puts the stack in use back into the selected slot when it still
    // holds the same item; an emptied slot is cleared.
    void copyBackUseItem(const Item* used, bool auxOnly);

    ItemInstance useItem;
    int useItemDuration = 0;
    ItemInstance armor[4];
};
