#pragma once

#include "world/entity/Entity.h"
#include "world/item/ItemInstance.h"

// A stack lying in the world: it falls and slides with friction, is pushed
// out of solid tiles, floats up out of lava, is taken by a living player who
// touches it once its pickup delay ran out, and goes at its lifetime.
class ItemEntity : public Entity {
public:
    static constexpr int TYPE_ID = 64;

    explicit ItemEntity(Level* level);
    ItemEntity(Level* level, float x, float y, float z, const ItemInstance& stack);

    void tick() override;
    // The full box (not shrunk), so a stack on the water's surface drifts.
    bool isInWater() override;
    void playerTouch(Player* player) override;
    bool hurt(Entity* source, int damage) override;
    int getEntityTypeId() const override { return TYPE_ID; }
    bool isItemEntity() const override { return true; }
    // Fire takes health like any other damage.
    void burn(int damage) override;
    // "Health" and "Age" shorts, the "Item" compound.
    void readAdditionalSaveData(CompoundTag* tag) override;
    void addAdditonalSaveData(CompoundTag* tag) override;

    int getLifeTime() const { return lifeTime; }
    // Pushes the motion out of a solid tile through its nearest free face;
    // answers false.
    bool checkInTile(float x, float y, float z);
    // Whether the stack is something that can be carried (a loaded item
    // without one is thrown away).
    bool hasValidItem() const;

    ItemInstance item;
    int age = 0;
    // Ticks before a player may take it; not saved.
    int pickupDelay = 0;
    float bobPhase;
    int health = 5;
    int lifeTime = 6000;

private:
    void initSize();
};
