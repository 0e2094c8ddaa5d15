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

// Four lanes of floats or of their bits. Each operation on them is the same
// single-precision operation as on one float, lane by lane, so results are
// bit for bit those of plain code; the compiler maps them onto vector
// registers where the processor has them.
typedef float Floats4 __attribute__((vector_size(16)));
typedef uint32_t Bits4 __attribute__((vector_size(16)));

// The gradients of four lattice corners at once. The low four bits of a
// hash pick one of twelve edge directions (four repeated): the first term is
// x below 8 and y from 8; the second is y below 4, x for 12 and 14 and z
// otherwise; bit 0 negates the first, bit 1 the second. The terms are picked
// and signed on their bits, without branches (the hash is random, so
// branches would mostly be mispredicted). Only the two picked terms are
// added, in the same order as always, so signed zeros stay as they were.
inline Floats4 gradients(Bits4 hashes, Floats4 xs, Floats4 ys, Floats4 zs) {
    const Bits4 h = hashes & 15u;
    const Bits4 x = reinterpret_cast<Bits4>(xs);
    const Bits4 y = reinterpret_cast<Bits4>(ys);
    const Bits4 z = reinterpret_cast<Bits4>(zs);
    const Bits4 firstIsY = 0u - (h >> 3);
    const Bits4 secondIsY = reinterpret_cast<Bits4>(h < 4u);
    const Bits4 secondIsX = reinterpret_cast<Bits4>((h | 2u) == 14u);
    const Bits4 first = ((x & ~firstIsY) | (y & firstIsY)) ^ (h << 31);
    const Bits4 second = ((y & secondIsY) | (x & secondIsX) | (z & ~(secondIsY | secondIsX))) ^ ((h >> 1) << 31);
    return reinterpret_cast<Floats4>(first) + reinterpret_cast<Floats4>(second);
}

// The hashes of the corners (y, z), (y - 1, z), (y, z - 1), (y - 1, z - 1)
// along one x edge of a cell, from the permuted entries of y and y - 1.
inline Bits4 cellHashes(const int* perm, int low, int high) {
    return Bits4{(uint32_t)perm[low], (uint32_t)perm[high], (uint32_t)perm[low + 1], (uint32_t)perm[high + 1]};
}

// The four interpolations along x of the cell at fraction (x, y, z): lanes
// for the corners (y, z), (y - 1, z), (y, z - 1) and (y - 1, z - 1). The
// hashes are those of the corners at x (near) and at x + 1 (far).
inline Floats4 interpolateX(Bits4 near, Bits4 far, float x, float y, float z, float u) {
    const float y1 = y - 1, z1 = z - 1;
    const Floats4 ys = {y, y1, y, y1};
    const Floats4 zs = {z, z, z1, z1};
    const Floats4 a = gradients(near, Floats4{x, x, x, x}, ys, zs);
    const float x1 = x - 1;
    const Floats4 b = gradients(far, Floats4{x1, x1, x1, x1}, ys, zs);
    return a + (b - a) * u;
}

// Where sample i of an axis falls on the lattice: the cell, the fraction
// within it and that fraction's fade.
struct AxisPoint {
    int cell;
    float frac;
    float fade;
};

inline AxisPoint axisPoint(int i, float origin, float step, float offset) {
    float p = (static_cast<float>(i) + origin) * step + offset;
    const int l = lattice(p);
    p -= static_cast<float>(l);
    return {l & 255, p, fade(p)};
}

// The points of a block's samples along one axis. Every row of the block
// meets the same points again, so the first ones (all of them in the usual
// short blocks) are worked out once; any past the table are worked out
// where they are met.
class AxisPoints {
public:
    static constexpr int CAPACITY = 32;

    AxisPoints(int size, float origin, float step, float offset) : origin(origin), step(step), offset(offset) {
        const int n = size < CAPACITY ? size : CAPACITY;
        for (int i = 0; i < n; i++) points[i] = axisPoint(i, origin, step, offset);
    }
    AxisPoint operator[](int i) const { return i < CAPACITY ? points[i] : axisPoint(i, origin, step, offset); }

private:
    float origin, step, offset;
    AxisPoint points[CAPACITY];
};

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
    const Floats4 along = interpolateX(cellHashes(perm, AA, AB), cellHashes(perm, BA, BB), x, y, z, u);
    return lerp(w, lerp(v, along[0], along[1]), lerp(v, along[2], along[3]));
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
    const AxisPoints ys(ySize, y, yStep, offsetY);
    const AxisPoints zs(zSize, z, zStep, offsetZ);
    int i = 0;
    for (int xx = 0; xx < xSize; xx++) {
        const AxisPoint px = axisPoint(xx, x, xStep, offsetX);
        const int X = px.cell;
        for (int zz = 0; zz < zSize; zz++) {
            const AxisPoint pz = zs[zz];
            const int Z = pz.cell;
            int lastY = -1;
            Floats4 along = {0, 0, 0, 0};
            for (int yy = 0; yy < ySize; yy++) {
                const AxisPoint py = ys[yy];
                const int Y = py.cell;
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
                    along = interpolateX(cellHashes(perm, AA, AB), cellHashes(perm, BA, BB), px.frac, py.frac,
                                         pz.frac, px.fade);
                }
                const float v = py.fade;
                const float value = lerp(pz.fade, lerp(v, along[0], along[1]), lerp(v, along[2], along[3]));
                buffer[i++] += value * scale;
            }
        }
    }
}

void ImprovedNoise::addFlat(float* buffer, float x, float z, int xSize, int zSize, float xStep, float zStep,
                            float scale) const {
    const AxisPoints zs(zSize, z, zStep, offsetZ);
    int i = 0;
    for (int xx = 0; xx < xSize; xx++) {
        const AxisPoint px = axisPoint(xx, x, xStep, offsetX);
        const float u = px.fade;
        const int A = perm[px.cell];
        const int B = perm[px.cell + 1];
        for (int zz = 0; zz < zSize; zz++) {
            const AxisPoint pz = zs[zz];
            const int AA = perm[A] + pz.cell;
            const int BA = perm[B] + pz.cell;
            // The four corners of the cell in the plane y = 0.
            const Bits4 hashes = {(uint32_t)perm[AA], (uint32_t)perm[BA], (uint32_t)perm[AA + 1],
                                  (uint32_t)perm[BA + 1]};
            const float x0 = px.frac, x1 = x0 - 1, z0 = pz.frac, z1 = z0 - 1;
            const Floats4 g = gradients(hashes, Floats4{x0, x1, x0, x1}, Floats4{0.0f, 0.0f, 0.0f, 0.0f},
                                        Floats4{z0, z0, z1, z1});
            const float value = lerp(pz.fade, lerp(u, g[0], g[1]), lerp(u, g[2], g[3]));
            buffer[i++] += value * scale;
        }
    }
}
