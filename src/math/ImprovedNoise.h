#pragma once

#include "math/Synth.h"

class Random;

// Gradient noise over a shuffled lattice with a random offset per instance.
// All arithmetic is single precision: world generation depends on the bits.
class ImprovedNoise : public Synth {
public:
    explicit ImprovedNoise(Random* r);
    // Filled from a generator seeded with 1.
    ImprovedNoise();

    // Draws the offsets and the permutation from r.
    void init(Random* r);

    float noise(float x, float y, float z) const;
    float getValue(float x, float y) const override;
    float getValue(float x, float y, float z) const;

    // Adds a block of samples, each divided by pow, to consecutive entries of
    // buffer. The sample of index i on an axis lies at (i + origin) × step.
    // With ySize 1 the block is flat: y is not used, x runs outer, z inner.
    // Otherwise x runs outer, z in the middle and y inner; along y the four
    // x-interpolations are only recomputed when the lattice y changes, so
    // later samples in one lattice cell keep the y fraction of the first.
    void add(float* buffer, float x, float y, float z, int xSize, int ySize, int zSize, float xStep, float yStep,
             float zStep, float pow) const;

    // How add works a solid block out; every walk gives the same bits. By
    // cell follows the description above; lanes work out eight samples side
    // by side, each with the fractions that walk would give it, where the
    // processor has the instructions (elsewhere they walk by cell). The
    // fastest walk picks between them by how many cells a column meets.
    enum class Walk { Fastest, ByCell, Lanes };
    static bool hasLanes();
    void add(float* buffer, float x, float y, float z, int xSize, int ySize, int zSize, float xStep, float yStep,
             float zStep, float pow, Walk walk) const;

    float offsetX = 0, offsetY = 0, offsetZ = 0;
    // A permutation of 0-255 followed by a second copy of it.
    int perm[512];

private:
    void addFlat(float* buffer, float x, float z, int xSize, int zSize, float xStep, float zStep, float scale) const;
};
