#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/entity/player/Player.h"
#include "world/inventory/IContainerListener.h"

class BaseContainerMenu;
class Packet;
class ServerSideGame;

// The host's stand-in for a player whose game runs on another machine. Its
// inventory and input live on that machine and its position comes in the
// peer's movement packets; what the host decides about it (health, armour
// wear, opened containers and their contents, chat, pick-ups, finished item
// uses) goes back to the peer that owns it.
class ServerPlayer : public Player, public IContainerListener {
public:
    // The health value that makes the first tick report the real one.
    static constexpr int UNSENT_HEALTH = -999;
    static constexpr int MAX_CONTAINER_ID = 99;

    ServerPlayer(ServerSideGame* game, Level* level);
    ~ServerPlayer() override;

    // ---- Entity, Mob ----
    void tick() override;
    void aiStep() override;
    void ride(Entity* mount) override;
    void hurtArmor(int damage) override;

    // ---- Player ----
    void completeUsingItem() override;
    void take(Entity* item, int count) override;
    void displayClientMessage(const std::string& message) override;
    void openContainer(ChestTileEntity* chest) override;
    void openFurnace(FurnaceTileEntity* furnace) override;
    // Closed by the host: the peer is told.
    void closeContainer() override;
    void stopSleepInBed(bool resetTimer, bool updateSleepers, bool setRespawn) override;
    // The peer checks its own inventory.
    bool hasResource(int) override { return true; }
    // The peer writes on the sign it placed; the host takes that sign's
    // text from this player only.
    void openTextEdit(TileEntity* tileEntity) override;

    // ---- IContainerListener ----
    void refreshContainer(BaseContainerMenu* menu, const std::vector<ItemInstance>& items) override;
    void slotChanged(BaseContainerMenu* menu, int slot, const ItemInstance& item, bool isResultSlot) override;
    void setContainerData(BaseContainerMenu* menu, int id, int value) override;

    // ---- the server player's own ----
    // Closed by the peer: nothing is sent.
    void doCloseContainer();
    // The peer left; a sleeper gets up first.
    void disconnect();
    // The peer's ride input: each axis only when it is a number within -1..1,
    // and nothing at all unless the player rides.
    void setPlayerInput(float forward, float strafe, bool jumping, bool sneaking);
    int nextContainerCounter() const { return containerCounter + 1 > MAX_CONTAINER_ID ? 1 : containerCounter + 1; }
    // Takes the menu (null closes); the old one is deleted.
    void setContainerMenu(BaseContainerMenu* menu);
    int getContainerCounter() const { return containerCounter; }
    bool isEditingSignAt(int x, int y, int z) const;
    void stopEditingSign() { editingSign = false; }
    int getLastSentHealth() const { return lastSentHealth; }

private:
    void sendToOwner(Packet& packet);
    void sendToAll(Packet& packet);

    ServerSideGame* game; // not owned
    int lastSentHealth = UNSENT_HEALTH;
    int containerCounter = 1;
    std::unique_ptr<BaseContainerMenu> ownedMenu;
    bool editingSign = false;
    Pos signPos;
};
