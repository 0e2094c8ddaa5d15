#pragma once

#include "math/AABB.h"

class Level;
class SynchedEntityData;

// The entity base. It carries the fields that the foundation and the level
// read (positions, rotations, motion, box, chunk membership); the entity
// subsystem grows it.
class Entity {
public:
    Entity();
    virtual ~Entity();

    // Sets the position (the bounding box follows once entities have a size).
    virtual void setPos(float x, float y, float z);

    virtual bool hurt(Entity* source, int damage);
    // One tick of the entity's own behaviour, and the tick of a rider.
    virtual void tick() {}
    virtual void rideTick();
    // Places the rider on this mount; false: the mount is going away.
    virtual void positionRider(bool) {}
    // Mounts `mount`, or dismounts with null; both links follow.
    virtual void ride(Entity* mount);
    // Places the entity and turns it.
    virtual void moveTo(float x, float y, float z, float yaw, float pitch);
    float distanceTo(float px, float py, float pz) const;
    float distanceToSqr(float px, float py, float pz) const;
    float distanceToSqr(const Entity* other) const { return distanceToSqr(other->x, other->y, other->z); }
    virtual bool isPlayer() const { return false; }
    virtual bool isMob() const { return false; }
    // The saved type id; 0 for players and the kinds that are never saved.
    virtual int getEntityTypeId() const { return 0; }
    // 0 other, 1 monster, 2 animal, 3 water animal.
    virtual int getCreatureBaseType() const { return 0; }

    virtual void remove() { removed = true; }
    // The next move is slowed and the fall forgotten (the entity is in a web).
    virtual void makeStuckInWeb() {
        isStuckInWeb = true;
        fallDistance = 0;
    }
    // The values peers mirror, or null for an entity that has none.
    virtual SynchedEntityData* getEntityData() { return nullptr; }
    bool isAlive() const { return !removed; }
    // Whether the box meets water (lava); the entity kinds refine them.
    virtual bool isInWater() { return false; }
    virtual bool isInLava() { return false; }

    float x = 0, y = 0, z = 0;
    float xo = 0, yo = 0, zo = 0;       // position of the previous tick
    float xOld = 0, yOld = 0, zOld = 0; // old position (interpolation)
    float xd = 0, yd = 0, zd = 0;       // motion
    float yRot = 0, xRot = 0;           // yaw and pitch, degrees
    float yRotO = 0, xRotO = 0;         // yaw and pitch of the previous tick
    float fallDistance = 0;
    int onFire = 0;
    int airSupply = 0;
    bool onGround = false;
    bool isStuckInWeb = false;
    int entityId;
    float heightOffset = 0;

    AABB bb;
    float boxWidth = 0.6f, boxHeight = 1.8f; // size of the box
    Level* level = nullptr;
    bool removed = false;
    bool leavingLevel = false;
    bool blocksBuilding = false;
    Entity* rider = nullptr;  // not owned
    Entity* riding = nullptr; // not owned

    // Chunk membership, written by the chunk that holds the entity.
    bool inChunk = false;
    int xChunk = 0, yChunk = 0, zChunk = 0;

    static int entityCounter;
};
