#pragma once

// The entity base. For now it carries only the fields that the foundation
// reads (positions, rotations, motion); the entity subsystem grows it.
class Entity {
public:
    Entity();
    virtual ~Entity();

    // Sets the position (the bounding box follows once entities have one).
    virtual void setPos(float x, float y, float z);

    virtual bool hurt(Entity* source, int damage);
    virtual bool isPlayer() const { return false; }
    virtual bool isMob() const { return false; }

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
    int entityId;
    float heightOffset = 0;

    static int entityCounter;
};
