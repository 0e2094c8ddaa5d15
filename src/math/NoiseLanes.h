#pragma once

#include <cstdint>

// A solid block of noise samples laid out for eight lanes: the points along
// x, and the samples of one x in the order they are stored (z, then y), each
// with its lattice cell, fraction and fade. The noise fills it; adding it
// uses the processor's eight-lane instructions (NoiseLanes.cpp alone is
// built for them), so it is only called where ImprovedNoise::hasLanes says
// they exist.
struct NoiseLanes {
    static constexpr int CAPACITY = 512;
    // One lane's worth of entries past the last sample, zero, which the last
    // short step reads.
    static constexpr int PADDED = CAPACITY + 8;

    struct Points {
        alignas(32) int32_t cell[PADDED];
        alignas(32) float frac[PADDED];
        alignas(32) float fade[PADDED];
    };

    // Adds each sample, times scale, to consecutive entries of buffer.
    void addTo(const int* perm, float* buffer, float scale) const;

    Points x, y, z;
    int xCount = 0;
    int count = 0;
};
