#pragma once

#include "world/inventory/FillingContainer.h"
#include "world/tile/entity/TileEntity.h"

class Player;

// A chest: 27 slots of its own, a lid that opens while someone looks in, and
// the pairing with a chest beside it into one double chest of 54 slots. The
// pair's lid state, viewer count and pending opener live on the master half.
class ChestTileEntity : public TileEntity, public FillingContainer {
public:
    static constexpr int SIZE = 27;
    // Ticks between a use and the opening of the menu.
    static constexpr int OPEN_DELAY = 6;

    ChestTileEntity();
    ~ChestTileEntity() override;

    // Tile entity.
    bool shouldSave() override { return true; }
    void load(CompoundTag* tag) override;
    bool save(CompoundTag* tag) override;
    void tick() override;
    // Takes the pairing of received data; position keys in it are ignored.
    void onUpdatePacket(CompoundTag* tag) override;
    void triggerEvent(int id, int value) override;
    void setRemoved() override;
    void onNeighborChanged(int nx, int ny, int nz) override;

    // Container: both halves of a pair show the same 54 slots, the master's
    // first.
    int getContainerSize() override { return partner != nullptr ? 2 * SIZE : SIZE; }
    int getMaxStackSize() override { return 64; }
    std::string getName() override;
    ItemInstance* getItem(int slot) override;
    void setItem(int slot, ItemInstance* item) override;
    ItemInstance removeItem(int slot, int count) override;
    bool stillValid(Player* player) override;
    void startOpen() override;
    void stopOpen() override;

    bool canOpen();
    // Starts opening the chest for the player; the menu follows after
    // OPEN_DELAY ticks. A second use meanwhile changes nothing.
    void openBy(Player* player);
    bool canPairWith(TileEntity* other);
    void pairWith(ChestTileEntity* other, bool asMaster);
    void unpair();
    float getModelOffsetX() const;

    ChestTileEntity* getPartner() const { return partner; }
    bool isMaster() const { return master; }
    bool isPairedAlongZ() const { return pairedAlongZ; }
    bool isPendingPair() const { return pendingPair; }
    // The stack in one of this half's own slots, or null.
    ItemInstance* getOwnItem(int slot);

    float openness = 0;
    float oOpenness = 0;
    int openCount = 0;
    int tickCount = 0;

private:
    ChestTileEntity& masterHalf() { return partner != nullptr && !master ? *partner : *this; }
    // The half and own slot a container slot names, or null out of range.
    ChestTileEntity* halfFor(int slot, int& ownSlot);
    void resolvePendingPair();
    void tickOpener();
    void tickLid();
    void playLidSound(const char* name);
    bool blockedAbove();

    ChestTileEntity* partner = nullptr; // not owned
    bool master = true;
    int pairX = 0, pairZ = 0;
    bool pendingPair = false;
    bool pairedAlongZ = false;
    int openCountdown = 0;
    // The player whose menu opens when the countdown ends, by runtime id
    // (-1: none), so a player who leaves meanwhile is simply not found.
    int openerId = -1;
};
