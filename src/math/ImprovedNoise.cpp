#include "math/ImprovedNoise.h"

#include <bit>
#include <climits>
#include <cstdint>

#include "math/Random.h"

namespace {

// Floor to the lattice. A position beyond the int range gives INT_MIN, as the
// processor's own conversion does, instead of leaving the result undefined.
inline int lattice(float v) {
    const int i = (v >= -2147483648.0f && v < 2147483648.0f) ? static_cast<int>(v) : INT_MIN;
    return v < static_cast<float>(i) ? i - 1 : i;
}

inline float fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

inline float lerp(float t, float a, float b) {
    return a + (b - a) * t;
}

// Which of (x, y, z) each of the sixteen hashes takes as its first and second
// term. The terms are picked and signed without branches: the hash is random,
// so branches on it would mostly be mispredicted.
constexpr unsigned char FIRST_TERM[16] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1};
constexpr unsigned char SECOND_TERM[16] = {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 0, 2, 0, 2};

// Negates v when flip is set; flipping the sign bit is exactly what negation does.
inline float negateIf(float v, uint32_t flip) {
    return std::bit_cast<float>(std::bit_cast<uint32_t>(v) ^ (flip << 31));
}

// The twelve edge directions (and four repeated) by the low four bits of the
// hash: bit 0 negates the first term, bit 1 the second.
inline float grad(int hash, float x, float y, float z) {
    const unsigned h = static_cast<unsigned>(hash) & 15u;
    const float terms[3] = {x, y, z};
    return negateIf(terms[FIRST_TERM[h]], h & 1u) + negateIf(terms[SECOND_TERM[h]], (h >> 1) & 1u);
}

// grad with y = 0.
inline float grad2(int hash, float x, float z) {
    return grad(hash, x, 0.0f, z);
}

}  // namespace

ImprovedNoise::ImprovedNoise(Random* r) {
    init(r);
}

ImprovedNoise::ImprovedNoise() {
    Random r(1);
    init(&r);
}

void ImprovedNoise::init(Random* r) {
    offsetX = r->nextFloat() * 256.0f;
    offsetY = r->nextFloat() * 256.0f;
    offsetZ = r->nextFloat() * 256.0f;
    for (int i = 0; i < 256; i++) perm[i] = i;
    for (int i = 0; i < 256; i++) {
        const int j = static_cast<int>(r->genrand_int32() % static_cast<unsigned>(256 - i)) + i;
        const int t = perm[i];
        perm[i] = perm[j];
        perm[j] = t;
        perm[i + 256] = perm[i];
    }
}

float ImprovedNoise::noise(float x, float y, float z) const {
    x += offsetX;
    y += offsetY;
    z += offsetZ;
    const int xl = lattice(x);
    const int yl = lattice(y);
    const int zl = lattice(z);
    const int X = xl & 255;
    const int Y = yl & 255;
    const int Z = zl & 255;
    x -= static_cast<float>(xl);
    y -= static_cast<float>(yl);
    z -= static_cast<float>(zl);
    const float u = fade(x);
    const float v = fade(y);
    const float w = fade(z);
    const int A = perm[X] + Y;
    const int AA = perm[A] + Z;
    const int AB = perm[A + 1] + Z;
    const int B = perm[X + 1] + Y;
    const int BA = perm[B] + Z;
    const int BB = perm[B + 1] + Z;
    return lerp(w,
                lerp(v, lerp(u, grad(perm[AA], x, y, z), grad(perm[BA], x - 1, y, z)),
                     lerp(u, grad(perm[AB], x, y - 1, z), grad(perm[BB], x - 1, y - 1, z))),
                lerp(v, lerp(u, grad(perm[AA + 1], x, y, z - 1), grad(perm[BA + 1], x - 1, y, z - 1)),
                     lerp(u, grad(perm[AB + 1], x, y - 1, z - 1), grad(perm[BB + 1], x - 1, y - 1, z - 1))));
}

float ImprovedNoise::getValue(float x, float y) const {
    return noise(x, y, 0.0f);
}

float ImprovedNoise::getValue(float x, float y, float z) const {
    return noise(x, y, z);
}

void ImprovedNoise::add(float* buffer, float x, float y, float z, int xSize, int ySize, int zSize, float xStep,
                        float yStep, float zStep, float pow) const {
    const float scale = 1.0f / pow;
    if (ySize == 1) {
        addFlat(buffer, x, z, xSize, zSize, xStep, zStep, scale);
        return;
    }
    // The y lattice cell, fraction and fade are the same in every column, so
    // short columns (the usual case) work them out once.
    constexpr int MAX_CACHED_Y = 32;
    int cellY[MAX_CACHED_Y];
    float fracY[MAX_CACHED_Y];
    float fadeY[MAX_CACHED_Y];
    const bool cached = ySize <= MAX_CACHED_Y;
    if (cached) {
        for (int yy = 0; yy < ySize; yy++) {
            float py = (static_cast<float>(yy) + y) * yStep + offsetY;
            const int yl = lattice(py);
            cellY[yy] = yl & 255;
            py -= static_cast<float>(yl);
            fracY[yy] = py;
            fadeY[yy] = fade(py);
        }
    }
    int i = 0;
    for (int xx = 0; xx < xSize; xx++) {
        float px = (static_cast<float>(xx) + x) * xStep + offsetX;
        const int xl = lattice(px);
        const int X = xl & 255;
        px -= static_cast<float>(xl);
        const float u = fade(px);
        for (int zz = 0; zz < zSize; zz++) {
            float pz = (static_cast<float>(zz) + z) * zStep + offsetZ;
            const int zl = lattice(pz);
            const int Z = zl & 255;
            pz -= static_cast<float>(zl);
            const float w = fade(pz);
            int lastY = -1;
            float first = 0, second = 0, third = 0, fourth = 0;
            for (int yy = 0; yy < ySize; yy++) {
                int Y;
                float py, v;
                if (cached) {
                    Y = cellY[yy];
                    py = fracY[yy];
                    v = fadeY[yy];
                } else {
                    py = (static_cast<float>(yy) + y) * yStep + offsetY;
                    const int yl = lattice(py);
                    Y = yl & 255;
                    py -= static_cast<float>(yl);
                    v = fade(py);
                }
                // Within one lattice cell the previous interpolations are kept
                // as they are, with the y fraction they were made with.
                if (yy == 0 || Y != lastY) {
                    lastY = Y;
                    const int A = perm[X] + Y;
                    const int AA = perm[A] + Z;
                    const int AB = perm[A + 1] + Z;
                    const int B = perm[X + 1] + Y;
                    const int BA = perm[B] + Z;
                    const int BB = perm[B + 1] + Z;
                    first = lerp(u, grad(perm[AA], px, py, pz), grad(perm[BA], px - 1, py, pz));
                    second = lerp(u, grad(perm[AB], px, py - 1, pz), grad(perm[BB], px - 1, py - 1, pz));
                    third = lerp(u, grad(perm[AA + 1], px, py, pz - 1), grad(perm[BA + 1], px - 1, py, pz - 1));
                    fourth = lerp(u, grad(perm[AB + 1], px, py - 1, pz - 1), grad(perm[BB + 1], px - 1, py - 1, pz - 1));
                }
                const float value = lerp(w, lerp(v, first, second), lerp(v, third, fourth));
                buffer[i++] += value * scale;
            }
        }
    }
}

void ImprovedNoise::addFlat(float* buffer, float x, float z, int xSize, int zSize, float xStep, float zStep,
                            float scale) const {
    int i = 0;
    for (int xx = 0; xx < xSize; xx++) {
        float px = (static_cast<float>(xx) + x) * xStep + offsetX;
        const int xl = lattice(px);
        const int X = xl & 255;
        px -= static_cast<float>(xl);
        const float u = fade(px);
        const int A = perm[X];
        const int B = perm[X + 1];
        for (int zz = 0; zz < zSize; zz++) {
            float pz = (static_cast<float>(zz) + z) * zStep + offsetZ;
            const int zl = lattice(pz);
            const int Z = zl & 255;
            pz -= static_cast<float>(zl);
            const float w = fade(pz);
            const int AA = perm[A] + Z;
            const int BA = perm[B] + Z;
            const float value = lerp(w, lerp(u, grad2(perm[AA], px, pz), grad(perm[BA], px - 1, 0.0f, pz)),
                                     lerp(u, grad(perm[AA + 1], px, 0.0f, pz - 1), grad(perm[BA + 1], px - 1, 0.0f, pz - 1)));
            buffer[i++] += value * scale;
        }
    }
}
