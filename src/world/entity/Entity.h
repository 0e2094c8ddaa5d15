#pragma once

#include <string>

#include "math/AABB.h"
#include "math/Random.h"
#include "math/Vec3.h"
#include "util/Color4.h"
#include "world/entity/EntityPos.h"
#include "world/entity/SynchedEntityData.h"

class CompoundTag;
class ItemEntity;
class ItemInstance;
class Level;
class Material;
class Player;

// The base of everything that lives in a level outside the tile grid. It
// holds the state all kinds share (position, motion, rotation, box, fire,
// air, falling, riding links, synchronised values) and the physics most of
// them use: `move` clips a displacement against the tiles around the entity,
// and `baseTick` runs the environment rules (water, fire, lava, the void).
//
// Positions are in tiles, angles in degrees, times in ticks. `y` lies
// `positionHeight` above the bottom of the box (less `stepUpOffset`).
class Entity {
public:
    explicit Entity(Level* level = nullptr);
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    // ---- lifecycle and identity ----
    virtual void reset();
    // The non-virtual twin of reset, for pooled entities.
    void _init();
    virtual void setLevel(Level* level);
    virtual void remove();
    int hashCode() const { return entityId; }
    // Splash, fizz, item bounces and projectile scatter draw from the
    // level's entity generator, so a world plays the same way from its seed;
    // an entity outside any level draws from one kept for such entities.
    Random& sharedRandom();
    bool operator==(const Entity& other) const { return entityId == other.entityId; }

    // ---- position and rotation ----
    virtual void setPos(float x, float y, float z);
    // Applies a network update: the halves it carries, the current values
    // for the others (the box is rebuilt either way).
    virtual void setPos(EntityPos* pos);
    // A collision move; see Entity.cpp.
    virtual void move(float dx, float dy, float dz);
    // The fall of a light object: gravity 0.04 and drag 0.98 a tick; on the
    // ground it slows to 0.7 sideways and turns half its vertical motion back.
    void fallAndSettle();
    // Places the entity with its feet at y and turns it; previous and
    // last-tick positions follow, so nothing is interpolated.
    virtual void moveTo(float x, float y, float z, float yaw, float pitch);
    // Accelerates along the facing direction.
    virtual void moveRelative(float strafe, float forward, float speed);
    virtual void lerpTo(float x, float y, float z, float yaw, float pitch, int steps);
    virtual void lerpMotion(float dx, float dy, float dz);
    // Mouse turning; the previous rotation moves along, so the turn is not
    // smoothed between frames.
    virtual void turn(float dx, float dy);
    // Mouse turning that leaves the previous rotation alone.
    virtual void interpolateTurn(float dx, float dy);
    virtual void setRot(float yaw, float pitch);
    // Only the size; the box follows at the next setPos.
    virtual void setSize(float width, float height);
    // Lifts the entity up out of whatever it is stuck in.
    virtual void resetPos(bool clearMore);

    // ---- ticking ----
    virtual void tick();
    virtual void baseTick();
    virtual void rideTick();

    // ---- riding ----
    virtual void positionRider(bool force);
    virtual float getRidingHeight();
    virtual float getRideHeight();
    // Mounts `mount`, or dismounts with null (landing on top of the mount).
    virtual void ride(Entity* mount);
    bool isRiding() const { return mount != nullptr; }

    // ---- space queries ----
    virtual bool intersects(float x0, float y0, float z0, float x1, float y1, float z1);
    virtual bool isFree(float dx, float dy, float dz, float grow);
    virtual bool isFree(float dx, float dy, float dz);
    virtual bool isInWall();
    // True in water; also adds the current to the motion (each call pushes).
    virtual bool isInWater();
    virtual bool isInLava();
    virtual bool isUnderLiquid(const Material* material);
    virtual float getShadowRadius();
    virtual void makeStuckInWeb();
    virtual float getHeadHeight();
    virtual float getShadowHeightOffs();
    virtual bool isSkyLit();
    virtual float getBrightness(float partialTick);
    float distanceTo(const Entity* other) const;
    float distanceTo(float px, float py, float pz) const;
    float distanceToSqr(const Entity* other) const;
    float distanceToSqr(float px, float py, float pz) const;
    Vec3 getRandomPointInAABB(Random& random) const;

    // ---- interaction ----
    virtual bool interactPreventDefault();
    virtual bool interactWithPlayer(Player* player);
    virtual void playerTouch(Player* player);
    virtual void push(Entity* other);
    virtual void push(float dx, float dy, float dz);
    virtual bool isPickable();
    virtual bool isPushable();
    virtual bool isShootable();
    virtual bool isSneaking();
    virtual bool isAlive();
    virtual bool isOnFire();
    virtual bool isPlayer() const;
    virtual bool isCreativeModeAllowed();
    virtual bool shouldRender(Vec3& camera);
    virtual bool shouldRenderAtSqrDistance(float distanceSqr);
    virtual bool hurt(Entity* source, int damage);
    virtual void animateHurt();
    virtual void handleEntityEvent(signed char event);
    virtual float getPickRadius();
    // Drops a copy of the stack dy above the position with a pickup delay of
    // 10 ticks; the level owns the new item (null without a level).
    virtual ItemEntity* spawnAtLocation(int id, int count);
    virtual ItemEntity* spawnAtLocation(int id, int count, float dy);
    virtual ItemEntity* spawnAtLocation(const ItemInstance& item, float dy);
    virtual void awardKillScore(Entity* victim, int score);
    virtual void setEquippedSlot(int slot, int itemId, int aux);
    void setOnFire(int seconds);

    // ---- saving ----
    // False, writing nothing, for a removed entity, a kind that is never
    // saved (type id 0) or a ridden one (its rider writes it).
    virtual bool save(CompoundTag* tag);
    // The mount's compound inside its rider's "Riding".
    bool saveAsMount(CompoundTag* tag);
    virtual void saveWithoutId(CompoundTag* tag);
    // Never trusts the file: broken numbers are reset, x and z pulled
    // into the world, angles reduced modulo 360; true without read errors.
    virtual bool load(CompoundTag* tag);
    // A loaded y kept in a range that keeps the arithmetic sane (the void
    // below still removes what falls out); one that is not a number is 0.
    // What a load sets the position to afterwards stays in it too, so that
    // a save loads back to the same place.
    static float clampLoadedY(float y);

    // ---- kinds ----
    // The synchronised table of kinds that send one (mobs); null otherwise.
    virtual SynchedEntityData* getEntityData();
    // The saved type id; 0 for players, cameras and particles.
    virtual int getEntityTypeId() const;
    // 0 other, 1 monster, 2 animal, 3 water animal.
    virtual int getCreatureBaseType() const;
    virtual int queryEntityRenderer();
    virtual bool isMob() const;
    virtual bool isItemEntity() const;
    virtual bool isHangingEntity() const;
    // The extra value of the add-entity packet.
    virtual int getAuxData();

    // ---- hooks ----
    virtual void outOfWorld();
    virtual void checkFallDamage(float dy, bool onGround);
    virtual void causeFallDamage(float distance);
    virtual void markHurt();
    virtual void burn(int damage);
    virtual void lavaHurt();
    // Each kind's own saved tags, after the common ones.
    virtual void readAdditionalSaveData(CompoundTag* tag);
    virtual void addAdditonalSaveData(CompoundTag* tag);
    virtual void playStepSound(int x, int y, int z, int tileId);
    virtual void checkInsideTiles();

    SynchedEntityData entityData;
    float x = 0, y = 0, z = 0;
    int xChunk = 0, yChunk = 0, zChunk = 0;
    int entityId;
    float viewScale = 1.0f;
    Level* level; // not owned
    float prevX = 0, prevY = 0, prevZ = 0;
    float motionX = 0, motionY = 0, motionZ = 0;
    float yaw = 0, pitch = 0;
    float prevYaw = 0, prevPitch = 0;
    float groundThickness = 0;
    float lightDirection[3] = {0, 0, 0};
    Color4 lightColor = Color4(0, 0, 0, 0);
    AABB box = AABB(-0.3f, 0.0f, -0.3f, 0.3f, 1.8f, 0.3f);
    float positionHeight = 0;
    float boxWidth = 0.6f, boxHeight = 1.8f;
    float prevWalkedDistance = 0, walkedDistance = 0;
    float lastTickX = 0, lastTickY = 0, lastTickZ = 0;
    float stepUpOffset = 0;
    float stepHeight = 0;
    float pushResistance = 0;
    int ageTicks = 0;
    int invulnerableTicks = 0;
    int air = 300;
    // > 0 burning for that many ticks; <= 0 not burning (negative while
    // standing in fire before catching).
    int fireTicks = 0;
    int ignitionDelay = 1;
    int rendererId = 0;
    Entity* rider = nullptr; // not owned
    Entity* mount = nullptr; // not owned
    float fallDistance = 0;
    bool blocksBuilding = false;
    bool inChunk = false;
    bool onGround = false;
    bool collidedHorizontally = false, collidedVertically = false, collided = false;
    bool markedHurt = false;
    bool slideOnCollision = true;
    bool removed = false;
    bool ignoresCollision = false;
    bool hidden = false;
    bool leftGame = false;
    int maxAir = 300;
    bool makesStepSounds = true;
    bool wasInWater = false;
    bool fireImmune = false;
    bool firstTick = true;
    int nextStepDistance = 1;
    bool stuckInWeb = false;

    // Runtime ids: pre-incremented, so the first entity gets 1; never reused.
    static int entityCounter;
    static const std::string RIDING_TAG;

private:
    void checkTileCollisions();
    // Whether any collision box of the level meets the box moved by the
    // offset (the sneaking edge guard).
    bool hasCubesBelow(float dx, float dz);
};
