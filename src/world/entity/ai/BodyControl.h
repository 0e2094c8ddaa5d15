#pragma once

class Mob;

// Keeps body and head yaw of a goal-driven mob within 75 degrees of each
// other. A moving body turns toward where it faces; a body standing still
// with a steady head closes the gap to the head over ticks 11 to 20.
class BodyControl {
public:
    explicit BodyControl(Mob* mob) : mob(mob) {}

    void clientTick();

    int getTimeStill() const { return timeStill; }

    static constexpr float MAX_GAP = 75.0f;

private:
    Mob* mob; // not owned
    int timeStill = 0;
    float lastHeadY = 0;
};
