#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

class PerlinNoise;

// The terrain's 3D noise for the 5 x 5 lattice columns of one chunk, with
// the columns on its edges kept for the neighbours: two chunks side by side
// share the five columns of their common edge (four at a corner), so each
// is worked out once. A kept column is dropped as soon as every chunk that
// shares it has taken it.
//
// A column's values do not depend on the block it was worked out in: every
// sample is summed over the octaves in the same order, so a column taken
// from the cache is bit for bit the one a full block would give.
class NoiseColumnCache {
public:
    static constexpr int SIZE = 5;   // columns along x and along z
    static constexpr int HEIGHT = 17; // samples in a column
    static constexpr int LAYERS = 3;

    // One noise sampled into the columns, with its scales per axis.
    struct Layer {
        const PerlinNoise* noise;
        float xScale, yScale, zScale;
    };

    explicit NoiseColumnCache(const std::array<Layer, LAYERS>& layers);

    // Fills out[l] (SIZE x HEIGHT x SIZE floats: x outer, z, then y inner)
    // with layer l's samples for the columns from lattice position (x, z).
    void fill(int x, int z, const std::array<float*, LAYERS>& out);
    int keptColumns() const { return (int)kept.size(); }

private:
    struct Column {
        float values[LAYERS][HEIGHT];
        int uses = 0;
    };

    static uint64_t key(int x, int z);
    // How many chunks' blocks hold the column at lattice position (x, z).
    static int sharers(int x, int z);
    void compute(int x, int z, int i0, int i1, int k0, int k1);

    std::array<Layer, LAYERS> layers;
    std::unordered_map<uint64_t, Column> kept;
    std::array<std::unique_ptr<float[]>, LAYERS> part;
    int partDepth = 0; // columns along z in the last computed part
    int partI0 = 0, partK0 = 0;
};
