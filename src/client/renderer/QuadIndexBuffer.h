#pragma once

#include <cstdint>

// The one element buffer every mesh of whole quads in 16-bit indices shares:
// the tesselator gives each quad the same six indices (v, v+1, v+2, v+3, v,
// v+2 for its first vertex v), so those meshes need no index buffer of their
// own, which saves 12 bytes a quad. It holds the indices of every quad a
// 16-bit index reaches. Made when the first mesh takes it and given back to
// the buffer pool when the last lets go, so it lives in the GL context of
// the meshes it serves. Used on the thread that uploads meshes only.
class QuadIndexBuffer {
public:
    // Quads whose vertex numbers a 16-bit index reaches.
    static constexpr unsigned QUADS = 65536 / 4;
    static constexpr unsigned INDICES_PER_QUAD = 6;

    // Whether count indices of size bytes each are the shared quads' own:
    // whole quads, 16 bits each, in the order the buffer holds them.
    static bool matches(const void* indices, unsigned count, unsigned size);
    // The shared buffer's name for one more mesh, made (and filled) for the
    // first; 0 when the GL gave no name.
    static unsigned take();
    // One mesh is done with it; the last gives the name back.
    static void give();
    // The meshes holding it.
    static unsigned users() { return holders; }

    // The index of quad vertex slot i (0 … QUADS * 6 - 1).
    static uint16_t indexAt(unsigned i) {
        static constexpr uint8_t CORNER[INDICES_PER_QUAD] = {0, 1, 2, 3, 0, 2};
        return static_cast<uint16_t>(i / INDICES_PER_QUAD * 4 + CORNER[i % INDICES_PER_QUAD]);
    }

private:
    static unsigned name;
    static unsigned holders;
};
