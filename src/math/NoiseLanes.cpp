#include "math/NoiseLanes.h"

#include <cstring>

#if defined(__AVX2__)
#include <immintrin.h>
#endif

#include "math/NoiseGradients.h"

// This file alone is built for the eight-lane instructions. It uses no
// inline code that other files share (everything here is its own), so no
// copy built for them can stand in for one built without.

#if defined(__AVX2__)

namespace {

constexpr int W = 8;
typedef Lanes<W>::Floats F;
typedef Lanes<W>::Bits B;
typedef Lanes<W>::Ints I;

template <class V, class T>
inline V load(const T* at) {
    V v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

inline F splat(float f) {
    F v;
    for (int k = 0; k < W; k++) v[k] = f;
    return v;
}

inline F lerpLanes(F t, F a, F b) {
    return a + (b - a) * t;
}

// Permutation entries for eight indices at once.
inline I at(const int* perm, I i) {
    return reinterpret_cast<I>(_mm256_i32gather_epi32(perm, reinterpret_cast<__m256i>(i), 4));
}

inline B hash(const int* perm, I i) {
    return reinterpret_cast<B>(at(perm, i));
}

}  // namespace

void NoiseLanes::addTo(const int* perm, float* buffer, float scale) const {
    const int n = count;
    for (int xx = 0; xx < xCount; xx++, buffer += n) {
        const int permX = perm[x.cell[xx]], permX1 = perm[x.cell[xx] + 1];
        const F x0 = splat(x.frac[xx]), x1 = splat(x.frac[xx] - 1), u = splat(x.fade[xx]);
        for (int j = 0; j < n; j += W) {
            const I Y = load<I>(y.cell + j), Z = load<I>(z.cell + j);
            const F y0 = load<F>(y.frac + j), v = load<F>(y.fade + j);
            const F z0 = load<F>(z.frac + j), w = load<F>(z.fade + j);
            const F y1 = y0 - 1.0f, z1 = z0 - 1.0f;
            const I A = permX + Y, Bx = permX1 + Y;
            const I AA = at(perm, A) + Z, AB = at(perm, A + 1) + Z;
            const I BA = at(perm, Bx) + Z, BB = at(perm, Bx + 1) + Z;
            // The four interpolations along x, as the walk cell by cell makes
            // them: corners (y, z), (y + 1, z), (y, z + 1), (y + 1, z + 1),
            // each from the gradients at x and at x + 1.
            const F a0 = lerpLanes(u, gradients(hash(perm, AA), x0, y0, z0),
                                   gradients(hash(perm, BA), x1, y0, z0));
            const F a1 = lerpLanes(u, gradients(hash(perm, AB), x0, y1, z0),
                                   gradients(hash(perm, BB), x1, y1, z0));
            const F a2 = lerpLanes(u, gradients(hash(perm, AA + 1), x0, y0, z1),
                                   gradients(hash(perm, BA + 1), x1, y0, z1));
            const F a3 = lerpLanes(u, gradients(hash(perm, AB + 1), x0, y1, z1),
                                   gradients(hash(perm, BB + 1), x1, y1, z1));
            const F value = lerpLanes(w, lerpLanes(v, a0, a1), lerpLanes(v, a2, a3));
            if (j + W <= n) {
                const F sum = load<F>(buffer + j) + value * scale;
                std::memcpy(buffer + j, &sum, sizeof sum);
            } else {
                for (int k = 0; j + k < n; k++) buffer[j + k] += value[k] * scale;
            }
        }
    }
}

#else

// Built for a processor family without these instructions: never called.
void NoiseLanes::addTo(const int*, float*, float) const {}

#endif
