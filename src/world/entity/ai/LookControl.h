#pragma once

class Entity;
class Mob;

// Turns the mob's head toward a wished point, a limited number of degrees
// per tick; with no wish the head drifts back toward the body. A wish lasts
// one tick, so goals renew it every step.
class LookControl {
public:
    explicit LookControl(Mob* mob) : mob(mob) {}
    virtual ~LookControl() = default;

    // Looks at the eyes of a mob, the middle of the box of anything else.
    void setLookAt(Entity* entity, float yMax, float xMax);
    void setLookAt(float x, float y, float z, float yMax, float xMax);
    virtual void tick();

    bool hasWanted() const { return wanted; }
    float getWantedX() const { return wantedX; }
    float getWantedY() const { return wantedY; }
    float getWantedZ() const { return wantedZ; }

private:
    Mob* mob; // not owned
    float yMax = 0;
    float xMax = 0;
    bool wanted = false;
    float wantedX = 0, wantedY = 0, wantedZ = 0;
};
