#pragma once

class Entity;
class Level;

// The smoke and clinging flames of burning entities. They are spawned once
// per tick for every burning entity the frame would draw, so that their
// number does not grow with the frame rate: every second call adds a smoke
// puff and every tenth a flame that follows the entity, with one counter
// shared by all entities.
class BurningFlames {
public:
    static constexpr int SMOKE = 3;
    static constexpr int MOB_FLAME = 13;

    // The entities in view range of the camera, in loaded chunks, and not the
    // first-person camera itself.
    void tick(Level* level, Entity* camera, bool thirdPerson);
    void spawn(Level* level, Entity* entity);

    int counter = 0;
};
