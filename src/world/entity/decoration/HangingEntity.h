#pragma once

#include "world/entity/Entity.h"

// An entity fixed to a face of a wall tile. It never moves: any push or
// move knocks it off, a hit breaks it, and every 100 ticks the host checks
// that the wall is still there. Directions: 0 faces +z, 1 -x, 2 -z, 3 +x.
class HangingEntity : public Entity {
public:
    static constexpr int CHECK_INTERVAL = 100;

    explicit HangingEntity(Level* level);
    HangingEntity(Level* level, int x, int y, int z, int dir);

    void tick() override;
    void move(float dx, float dy, float dz) override;
    void push(float dx, float dy, float dz) override;
    bool hurt(Entity* source, int damage) override;
    bool interactWithPlayer(Player* player) override;
    float getBrightness(float partialTick) override;
    bool isPickable() override;
    bool isHangingEntity() const override;
    void readAdditionalSaveData(CompoundTag* tag) override;
    void addAdditonalSaveData(CompoundTag* tag) override;

    // Faces the direction and places the box on the wall face, centred on
    // the picture.
    void setDir(int dir);
    // Whether nothing solid is in the way, the wall behind is solid all
    // along, and no other hanging entity overlaps.
    virtual bool survives();
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    virtual void dropItem() = 0;
    // Half a tile for 32 or 64 pixels, which centres an even-tile picture.
    float offs(int size) const;
    void setPosition(int x, int y, int z);
    void init();

    int dir = 0;
    int xTile = 0, yTile = 0, zTile = 0;
    int checkTicks = 0;

private:
    // Removes the entity and drops its item unless the breaker builds
    // instantly.
    void breakBy(Player* breaker);
};
