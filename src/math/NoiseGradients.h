#pragma once

#include <cstdint>

// Lanes of floats or of their bits. Each operation on them is the same
// single-precision operation as on one float, lane by lane, so results are
// bit for bit those of plain code; the compiler maps them onto vector
// registers where the processor has them.
template <int W>
struct Lanes {
    typedef float Floats __attribute__((vector_size(4 * W)));
    typedef uint32_t Bits __attribute__((vector_size(4 * W)));
    typedef int32_t Ints __attribute__((vector_size(4 * W)));
};

// The gradients of lattice corners, one to a lane. The low four bits of a
// hash pick one of twelve edge directions (four repeated): the first term is
// x below 8 and y from 8; the second is y below 4, x for 12 and 14 and z
// otherwise; bit 0 negates the first, bit 1 the second. The terms are picked
// and signed on their bits, without branches (the hash is random, so
// branches would mostly be mispredicted). Only the two picked terms are
// added, in the same order as always, so signed zeros stay as they were.
//
// Static: the eight-lane code is built for other instructions than the rest,
// so each file keeps its own copy rather than sharing one.
template <class F, class B>
__attribute__((always_inline)) static inline F gradients(B hashes, F xs, F ys, F zs) {
    const B h = hashes & 15u;
    const B x = reinterpret_cast<B>(xs);
    const B y = reinterpret_cast<B>(ys);
    const B z = reinterpret_cast<B>(zs);
    const B firstIsY = 0u - (h >> 3);
    const B secondIsY = reinterpret_cast<B>(h < 4u);
    const B secondIsX = reinterpret_cast<B>((h | 2u) == 14u);
    const B first = ((x & ~firstIsY) | (y & firstIsY)) ^ (h << 31);
    const B second = ((y & secondIsY) | (x & secondIsX) | (z & ~(secondIsY | secondIsX))) ^ ((h >> 1) << 31);
    return reinterpret_cast<F>(first) + reinterpret_cast<F>(second);
}
