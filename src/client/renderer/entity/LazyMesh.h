#pragma once

#include "client/renderer/MeshBuffer.h"

// Whether a lazily built mesh has to be (re)built: never built, released
// after a suspension, or left without geometry.
inline bool meshMissing(const MeshBuffer& mesh) {
    return mesh.getVertexBuffer() == 0 || mesh.getVertexCount() <= 3 || mesh.getIndexCount() == 0 ||
           mesh.getFormat() == nullptr;
}
