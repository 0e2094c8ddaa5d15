#pragma once

class Level;
class Random;

// A decoration placed into a level at a position: a tree, an ore vein, a
// clay patch, a scatter of plants or a liquid spring. Features read and
// write through the level's tile interface, never a chunk's raw array.
class Feature {
public:
    explicit Feature(bool doUpdate);
    virtual ~Feature();

    // True when the feature considers itself placed.
    virtual bool place(Level* level, Random* random, int x, int y, int z) = 0;
    virtual void init(float, float, float) {}

    // With doUpdate the change reaches neighbours and listeners (a sapling
    // growing in play); without, it is a quiet write (generation).
    void placeBlock(Level* level, int x, int y, int z, int tile);
    void placeBlock(Level* level, int x, int y, int z, int tile, int data);

    // Air and leaves leave room for a tree.
    static bool isFree(int id);
    // (r & mask) - (r & mask), the first draw first: scatter offsets.
    static int spread(Random* random, unsigned mask);

protected:
    bool doUpdate;
};
