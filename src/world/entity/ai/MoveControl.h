#pragma once

class Mob;

// Walks the mob toward a wished point: turns it at most 30 degrees a tick,
// sets its forward speed and asks for a jump when the point is a step up
// close by. A wish lasts one tick; the path navigation renews it.
class MoveControl {
public:
    explicit MoveControl(Mob* mob);
    virtual ~MoveControl() = default;

    // `speed` multiplies the mob's base speed.
    void setWantedPosition(float x, float y, float z, float speed);
    float getSpeed() const { return speed; }
    bool hasWanted() const { return wanted; }
    float getWantedX() const { return wantedX; }
    float getWantedY() const { return wantedY; }
    float getWantedZ() const { return wantedZ; }
    virtual void tick();

    static constexpr float MAX_TURN = 30.0f;

private:
    Mob* mob; // not owned
    float wantedX, wantedY, wantedZ;
    float speed = 0;
    bool wanted = false;
};
