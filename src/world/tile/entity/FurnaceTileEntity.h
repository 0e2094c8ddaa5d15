#pragma once

#include "world/inventory/Container.h"
#include "world/item/ItemInstance.h"
#include "world/tile/entity/TileEntity.h"

// A furnace: slot 0 input, 1 fuel, 2 result. On the host it burns fuel,
// cooks one input every COOK_TIME ticks and swaps its tile between the unlit
// and the lit furnace when the fire starts or goes out.
class FurnaceTileEntity : public TileEntity, public Container {
public:
    static constexpr int SIZE = 3;
    static constexpr int SLOT_INPUT = 0;
    static constexpr int SLOT_FUEL = 1;
    static constexpr int SLOT_RESULT = 2;
    static constexpr int COOK_TIME = 200;

    FurnaceTileEntity();

    // Tile entity.
    bool shouldSave() override;
    void load(CompoundTag* tag) override;
    bool save(CompoundTag* tag) override;
    void tick() override;
    // Ignored while the tile under the furnace is being swapped.
    void setRemoved() override;

    // Container.
    ItemInstance* getItem(int slot) override;
    void setItem(int slot, ItemInstance* item) override;
    ItemInstance removeItem(int slot, int count) override;
    std::string getName() override { return "Furnace"; }
    int getMaxStackSize() override { return 64; }
    int getContainerSize() override { return SIZE; }
    bool stillValid(Player* player) override;
    void startOpen() override {}
    void stopOpen() override {}

    // Burn ticks of a fuel; 0 for anything that does not burn.
    static int getBurnDuration(const ItemInstance& stack);
    static bool isFuel(const ItemInstance& stack);

    bool canBurn();
    void burn();
    int getBurnProgress(int scale) const;
    int getLitProgress(int scale);
    bool isLit() const { return litTime > 0; }
    bool isSlotEmpty(int slot);

    bool changingLitState = false;
    int litTime = 0;
    int litDuration = 0;
    int cookTime = 0;

private:
    static bool isEmptyStack(const ItemInstance& stack);

    ItemInstance items[SIZE];
};
