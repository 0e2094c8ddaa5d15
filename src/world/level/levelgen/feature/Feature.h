#pragma once

class Level;
class Random;

// Something the generator places into the world at a position.
class Feature {
public:
    explicit Feature(bool doUpdate);
    virtual ~Feature();

    // False when the feature does not fit there.
    virtual bool place(Level* level, Random* random, int x, int y, int z) = 0;

protected:
    // Sets a tile with neighbour and listener updates when doUpdate is set.
    void placeBlock(Level* level, int x, int y, int z, int id, int data);

    bool doUpdate;
};
