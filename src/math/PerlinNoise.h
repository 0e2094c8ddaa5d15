#pragma once

#include <memory>
#include <vector>

#include "math/ImprovedNoise.h"
#include "math/Random.h"
#include "math/Synth.h"

// A sum of noise octaves: octave i samples a 2^i times coarser grid with 2^i
// times the weight.
class PerlinNoise : public Synth {
public:
    // The octaves are filled from r, in order; r is not kept beyond that.
    PerlinNoise(Random* r, int count);
    // The octaves are filled from the noise's own clock-seeded generator.
    explicit PerlinNoise(int count);
    ~PerlinNoise() override;

    PerlinNoise(const PerlinNoise&) = delete;
    PerlinNoise& operator=(const PerlinNoise&) = delete;

    float getValue(float x, float y) const override;
    float getValue(float x, float y, float z) const;

    // A block of xSize × ySize × zSize samples, y varying fastest, at
    // (index + origin) × scale. A null buffer gets a new array of the block's
    // size, which the caller frees with delete[]. The first entries are
    // overwritten; the rest of a given buffer stays. Returns the buffer.
    float* getRegion(float* buffer, float x, float y, float z, int xSize, int ySize, int zSize, float xScale,
                     float yScale, float zScale) const;
    // A flat block of xSize × zSize samples, z varying fastest; the last
    // argument is not used.
    float* getRegion(float* buffer, int x, int z, int xSize, int zSize, float xScale, float zScale,
                     float ignored) const;

    int getOctaveCount() const { return count; }
    const ImprovedNoise& getOctave(int i) const { return *octaves[i]; }

private:
    void build(int octaveCount);

    Random random;
    Random* source;
    int count = 0;
    std::vector<std::unique_ptr<ImprovedNoise>> octaves;
};
