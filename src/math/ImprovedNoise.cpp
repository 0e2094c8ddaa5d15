#include "math/ImprovedNoise.h"

#include <bit>
#include <climits>
#include <cstdint>
#include <type_traits>

#include "math/NoiseGradients.h"
#include "math/NoiseLanes.h"
#include "math/Random.h"

namespace {

// Floor to the lattice. A position beyond the int range gives INT_MIN, as the
// processor's own conversion does, instead of leaving the result undefined;
// one below the range then steps down from it and wraps to INT_MAX.
inline int lattice(float v) {
    const int i = (v >= -2147483648.0f && v < 2147483648.0f) ? static_cast<int>(v) : INT_MIN;
    return v < static_cast<float>(i) ? static_cast<int>(static_cast<unsigned>(i) - 1u) : i;
}

inline float fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

inline float lerp(float t, float a, float b) {
    return a + (b - a) * t;
}

typedef Lanes<4>::Floats Floats4;
typedef Lanes<4>::Bits Bits4;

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

// How many runs of one lattice cell a column of samples has.
int cellRuns(const AxisPoints& ys, int ySize) {
    int runs = 0;
    for (int yy = 0, last = -1; yy < ySize; yy++) {
        const int cell = ys[yy].cell;
        runs += yy == 0 || cell != last;
        last = cell;
    }
    return runs;
}

// Whether a block fits the lanes' tables.
bool fitsLanes(int xSize, int ySize, int zSize) {
    constexpr int most = NoiseLanes::CAPACITY;
    return xSize > 0 && ySize > 0 && zSize > 0 && xSize <= most && ySize <= most && zSize <= most &&
           ySize * zSize <= most;
}

void putPoint(NoiseLanes::Points& points, int at, int cell, float frac, float fade) {
    points.cell[at] = cell;
    points.frac[at] = frac;
    points.fade[at] = fade;
}

// Lays a solid block out for the lanes. A y fraction is that of the first
// sample of its lattice cell within the column, as the walk by cell keeps it.
void fillLanes(NoiseLanes& lanes, int xSize, float x, float xStep, float offsetX, const AxisPoints& ys,
               int ySize, int zSize, float z, float zStep, float offsetZ) {
    for (int xx = 0; xx < xSize; xx++) {
        const AxisPoint px = axisPoint(xx, x, xStep, offsetX);
        putPoint(lanes.x, xx, px.cell, px.frac, px.fade);
    }
    int at = 0;
    for (int zz = 0; zz < zSize; zz++) {
        const AxisPoint pz = axisPoint(zz, z, zStep, offsetZ);
        int lastY = -1;
        float runFrac = 0;
        for (int yy = 0; yy < ySize; yy++) {
            const AxisPoint py = ys[yy];
            if (yy == 0 || py.cell != lastY) {
                lastY = py.cell;
                runFrac = py.frac;
            }
            putPoint(lanes.y, at, py.cell, runFrac, py.fade);
            putPoint(lanes.z, at, pz.cell, pz.frac, pz.fade);
            at++;
        }
    }
    lanes.xCount = xSize;
    lanes.count = at;
    // The last short step reads past the samples: lattice cell 0 is valid.
    for (int pad = at; pad < at + 8; pad++) {
        putPoint(lanes.y, pad, 0, 0, 0);
        putPoint(lanes.z, pad, 0, 0, 0);
    }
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
    const Floats4 along = interpolateX(cellHashes(perm, AA, AB), cellHashes(perm, BA, BB), x, y, z, u);
    return lerp(w, lerp(v, along[0], along[1]), lerp(v, along[2], along[3]));
}

float ImprovedNoise::getValue(float x, float y) const {
    return noise(x, y, 0.0f);
}

float ImprovedNoise::getValue(float x, float y, float z) const {
    return noise(x, y, z);
}

bool ImprovedNoise::hasLanes() {
#if defined(__x86_64__)
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

void ImprovedNoise::add(float* buffer, float x, float y, float z, int xSize, int ySize, int zSize, float xStep,
                        float yStep, float zStep, float pow) const {
    add(buffer, x, y, z, xSize, ySize, zSize, xStep, yStep, zStep, pow, Walk::Fastest);
}

void ImprovedNoise::add(float* buffer, float x, float y, float z, int xSize, int ySize, int zSize, float xStep,
                        float yStep, float zStep, float pow, Walk walk) const {
    const float scale = 1.0f / pow;
    if (ySize == 1) {
        addFlat(buffer, x, z, xSize, zSize, xStep, zStep, scale);
        return;
    }
    const AxisPoints ys(ySize, y, yStep, offsetY);
    // Lanes work every sample out in full. They pay where most samples of a
    // column start a lattice cell of their own (the high octaves); where a
    // column shares a few cells, the walk by cell does less.
    if (walk != Walk::ByCell && hasLanes() && fitsLanes(xSize, ySize, zSize) &&
        (walk == Walk::Lanes || cellRuns(ys, ySize) * 5 >= ySize * 2)) {
        NoiseLanes lanes;
        fillLanes(lanes, xSize, x, xStep, offsetX, ys, ySize, zSize, z, zStep, offsetZ);
        lanes.addTo(perm, buffer, scale);
        return;
    }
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
    // Where neighbouring samples along z share a lattice cell (the low
    // octaves), the hashes of its corners are kept from one to the next; at
    // the high octaves every sample takes a cell of its own.
    const auto rows = [&](auto keep) {
        int i = 0;
        for (int xx = 0; xx < xSize; xx++) {
            const AxisPoint px = axisPoint(xx, x, xStep, offsetX);
            const float u = px.fade;
            const int A = perm[px.cell];
            const int B = perm[px.cell + 1];
            int lastZ = -1;
            Bits4 hashes = {0, 0, 0, 0};
            for (int zz = 0; zz < zSize; zz++) {
                const AxisPoint pz = zs[zz];
                if (!keep || pz.cell != lastZ) {
                    lastZ = pz.cell;
                    const int AA = perm[A] + pz.cell;
                    const int BA = perm[B] + pz.cell;
                    // The four corners of the cell in the plane y = 0.
                    hashes = Bits4{(uint32_t)perm[AA], (uint32_t)perm[BA], (uint32_t)perm[AA + 1],
                                   (uint32_t)perm[BA + 1]};
                }
                const float x0 = px.frac, x1 = x0 - 1, z0 = pz.frac, z1 = z0 - 1;
                const Floats4 g = gradients(hashes, Floats4{x0, x1, x0, x1},
                                            Floats4{0.0f, 0.0f, 0.0f, 0.0f}, Floats4{z0, z0, z1, z1});
                const float value = lerp(pz.fade, lerp(u, g[0], g[1]), lerp(u, g[2], g[3]));
                buffer[i++] += value * scale;
            }
        }
    };
    if (cellRuns(zs, zSize) * 2 <= zSize) {
        rows(std::true_type{});
    } else {
        rows(std::false_type{});
    }
}
