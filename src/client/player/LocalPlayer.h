#pragma once

#include "world/entity/player/Player.h"
#include "world/inventory/IContainerListener.h"
#include "world/inventory/InventoryMenu.h"

class Cubeshire;
class IMoveInput;
class Packet;
class User;

// The player of this machine: moves by its move input, jumps over single
// steps by itself, toggles flight by a double jump, opens the screens, and
// reports its position, held item and armour to the network (every local
// game is hosted, so there is always a session to tell). On a client the
// host decides its damage and health.
class LocalPlayer : public Player, public IContainerListener {
public:
    // Jump presses within this many AI steps toggle flying.
    static constexpr int DOUBLE_JUMP_TICKS = 7;

    LocalPlayer(Cubeshire* game, Level* level, User* user, int dimension, bool creative);
    ~LocalPlayer() override;

    // ---- Entity ----
    void reset() override;
    void move(float dx, float dy, float dz) override;
    void tick() override;
    void ride(Entity* mount) override;
    bool isSneaking() override;
    void causeFallDamage(float distance) override;
    void readAdditionalSaveData(CompoundTag* tag) override;
    void addAdditonalSaveData(CompoundTag* tag) override;

    // ---- Mob ----
    void actuallyHurt(int damage) override;
    void aiStep() override;
    void swing() override;
    void updateAi() override;

    // ---- Player ----
    void take(Entity*, int) override {}
    void animateRespawn() override {}
    using Player::drop;
    void drop(const ItemInstance* stack, bool randomly) override;
    void startCrafting(int x, int y, int z, int size) override;
    void startStonecutting(int x, int y, int z) override;
    void openContainer(ChestTileEntity* chest) override;
    void openFurnace(FurnaceTileEntity* furnace) override;
    void openTextEdit(TileEntity* tileEntity) override;
    void displayClientMessage(const std::string& message) override;
    int startSleepInBed(int x, int y, int z) override;
    void stopSleepInBed(bool resetTimer, bool updateSleepers, bool setRespawn) override;
    bool isLocalPlayer() const override { return true; }
    void closeContainer() override;

    // ---- IContainerListener ----
    void refreshContainer(BaseContainerMenu*, const std::vector<ItemInstance>&) override {}
    void slotChanged(BaseContainerMenu* menu, int slot, const ItemInstance& stack, bool changedByPlayer) override;

    // ---- the local player's own ----
    void setKey(int key, bool down);
    void releaseAllKeys();
    bool isSolidTile(int x, int y, int z);
    float getFieldOfViewModifier();
    // Back at the bed or the shared spawn, and the peers told.
    void respawn();
    // The host set this player's health; a loss flashes red.
    void hurtTo(int newHealth);
    void updateArmorTypeHash();
    void sendPosition();

    IMoveInput* input = nullptr; // not owned
    InventoryMenu inventoryMenu;
    bool autoJumpEnabled = true;
    Cubeshire* game; // not owned
    int jumpTriggerTime = 0;
    int autoJumpTime = 0;
    int lastSentItemId = 0;
    int lastSentItemAux = 0;
    float lastSentYHeadRot = 1000000.0f;
    int lastArmorHash = 0;
    ItemInstance lastSentArmor[4];

private:
    void _init();
    bool onClient() const;
    void send(Packet& packet);
    bool inputJumping() const;
    // Whether the tile ahead of a move is a single step to jump onto.
    bool isStepAhead(float dx, float dz);
    void tickItemUse();
    void tickNetwork();
    void sendArmorToHost();
    void sendEquipment();
};
