#pragma once

#include <cstring>
#include <vector>

#include "client/model/ModelPart.h"
#include "client/renderer/Tesselator.h"
#include "math/Vec3.h"

// One vertex of a compiled part as it lies in the tesselator's bytes.
struct ModelVertex {
    Vec3 pos;
    float u, v;
    int normal[3];
};

// Compiles a part's boxes into a private tesselator (no GL) and reads the
// vertices back: four per face, six faces per box, in drawing order.
inline std::vector<ModelVertex> compiledVertices(const ModelPart& part, float scale = 1.0f) {
    using Format = MeshBuffer::VertexFormat;
    Tesselator t;
    t.begin(24);
    part.compileInto(t, scale);
    const Tesselator::Batch batch = t.finishBatch();
    std::vector<ModelVertex> out;
    if (batch.vertexCount == 0) return out;
    const Format& f = *batch.format;
    for (int i = 0; i < batch.vertexCount; ++i) {
        const uint8_t* at = batch.vertices + i * f.stride;
        float p[3], uv[2];
        std::memcpy(p, at + f.offset(Format::POSITION), sizeof p);
        std::memcpy(uv, at + f.offset(Format::UV), sizeof uv);
        const int8_t* n = reinterpret_cast<const int8_t*>(at + f.offset(Format::NORMAL));
        out.push_back({Vec3(p[0], p[1], p[2]), uv[0], uv[1], {n[0], n[1], n[2]}});
    }
    return out;
}
