#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "client/renderer/MeshBuffer.h"
#include "client/renderer/Tesselator.h"

namespace batchread {

// One vertex of the shared tesselator's open batch, as tests read it back.
struct Vertex {
    float x, y, z, u, v;
    int r, g, b, a;
};

// The open batch's vertices, whichever of UV and colour its layout holds.
inline std::vector<Vertex> vertices() {
    const Tesselator& t = Tesselator::instance;
    const MeshBuffer::VertexFormat& f = t.getFormat();
    std::vector<Vertex> out;
    const uint8_t* base = t.getVertexBytes().data();
    for (int i = 0; i < t.getVertexCount(); ++i) {
        const uint8_t* at = base + i * f.stride;
        Vertex v{};
        std::memcpy(&v.x, at + f.offset(MeshBuffer::VertexFormat::POSITION), 12);
        if (f.has(MeshBuffer::VertexFormat::UV)) std::memcpy(&v.u, at + f.offset(MeshBuffer::VertexFormat::UV), 8);
        if (f.has(MeshBuffer::VertexFormat::COLOR)) {
            const uint8_t* c = at + f.offset(MeshBuffer::VertexFormat::COLOR);
            v.r = c[0], v.g = c[1], v.b = c[2], v.a = c[3];
        }
        out.push_back(v);
    }
    return out;
}

// What draw emits through the shared tesselator, caught in an open outer
// batch: with begin and draw voided its quads land there instead of on the
// GPU. The tesselator is left empty.
template <typename Draw>
std::vector<Vertex> caught(Draw draw, int room = 64) {
    Tesselator& t = Tesselator::instance;
    t.begin(room);
    t.voidBeginAndEndCalls(true);
    draw();
    t.voidBeginAndEndCalls(false);
    std::vector<Vertex> out = vertices();
    t.cancel();
    t.clear();
    return out;
}

} // namespace batchread
