#pragma once

#include <string>

#include "math/Vec3.h"
#include "world/entity/Entity.h"

class Tile;

// A cart that follows rail tiles: it slopes down and up, slows by friction,
// is boosted by golden rails, pushes and is pushed by other carts, carries
// one rider and breaks into its item when hit hard enough. Its hurt shake,
// damage and displayed tile are synchronised values.
class Minecart : public Entity {
public:
    static constexpr int TYPE_ID = 84;
    static constexpr int RENDERER_ID = 21;

    static constexpr int DATA_HURT_TIME = 17;
    static constexpr int DATA_HURT_DIR = 18;
    static constexpr int DATA_DAMAGE = 19;
    static constexpr int DATA_DISPLAY_TILE = 20;
    static constexpr int DATA_DISPLAY_OFFSET = 21;
    static constexpr int DATA_CUSTOM_DISPLAY = 22;

    // Per rail shape (the rail's data), the two neighbouring tiles the
    // track leads to, as x, y, z offsets.
    static const int EXITS[10][2][3];

    explicit Minecart(Level* level);
    Minecart(Level* level, float x, float y, float z);

    // A new rideable cart at the point, owned by the caller.
    static Minecart* createMinecart(Level* level, float x, float y, float z, int type);

    void tick() override;
    bool hurt(Entity* source, int damage) override;
    void animateHurt() override;
    void push(Entity* other) override;
    using Entity::push;
    void lerpTo(float x, float y, float z, float yaw, float pitch, int steps) override;
    void lerpMotion(float dx, float dy, float dz) override;
    float getRideHeight() override;
    float getShadowRadius() override;
    float getShadowHeightOffs() override;
    bool isPickable() override;
    bool isPushable() override;
    int getEntityTypeId() const override;
    SynchedEntityData* getEntityData() override;
    void readAdditionalSaveData(CompoundTag* tag) override;
    void addAdditonalSaveData(CompoundTag* tag) override;

    virtual void activateMinecart(int x, int y, int z, unsigned char on);
    virtual int getType() = 0;

    void moveAlongTrack(int x, int y, int z, float maxSpeed, float slopeSpeed, int tileId, int data);
    void comeOffTrack(float maxSpeed);
    void applyNaturalSlowdown();
    // Removes the cart and drops one minecart item.
    void destroy(Entity* source);
    // The point on the track under (x, y, z); false off the rails.
    bool getPos(Vec3& out, float x, float y, float z);
    // The track point `offset` along the track from (x, y, z).
    bool getPosOffs(Vec3& out, float x, float y, float z, float offset);

    int getHurtTime();
    void setHurtTime(int value);
    int getHurtDir();
    void setHurtDir(int value);
    float getDamage();
    void setDamage(float value);
    Tile* getDisplayTile();
    void setDisplayTile(int id);
    int getDisplayData();
    void setDisplayData(int data);
    int getDisplayOffset();
    void setDisplayOffset(int offset);
    bool hasCustomDisplay();
    void setCustomDisplay(unsigned char value);
    int getDefaultDisplayTile() const { return 0; }
    int getDefaultDisplayData() const { return 0; }
    int getDefaultDisplayOffset() const { return 6; }

    const std::string& getCustomName() const { return customName; }
    void setCustomName(std::string const& name) { customName = name; }
    bool hasCustomName() const { return !customName.empty(); }
    std::string getAName() const { return customName; }

    std::string customName;
    Entity* lastSentRider = nullptr; // not owned
    float lastSentX, lastSentY, lastSentZ, lastSentPitch, lastSentYaw;
    bool flipped = false;

private:
    void initCart();
    // The rail's shape at the tile, or -1 when it is no rail.
    int railShape(int x, int y, int z);
    void sendChanges();
    void smoke(int count);
};
