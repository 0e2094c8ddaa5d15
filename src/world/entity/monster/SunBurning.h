#pragma once

class Mob;

// The daylight rule of the undead: every second AI step, by day on the
// host, a mob in bright light under open sky that is not already burning
// catches fire for eight seconds.
class SunBurning {
public:
    // Counts the step in counter and sets the mob on fire when due.
    static void check(Mob& mob, int& counter);
};
