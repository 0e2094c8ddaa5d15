#include "client/model/ModelBatch.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

ModelBatch* ModelBatch::open = nullptr;
long ModelBatch::draws = 0;
std::vector<std::unique_ptr<ModelBatch::Store>> ModelBatch::spare;

std::unique_ptr<ModelBatch::Store> ModelBatch::takeStore() {
    if (spare.empty()) return std::make_unique<Store>();
    std::unique_ptr<Store> s = std::move(spare.back());
    spare.pop_back();
    return s;
}

ModelBatch::ModelBatch()
    : outer(open), store(takeStore()), vertices(store->vertices), indices(store->indices),
      renumbered(store->renumbered) {
    // A batch opened inside another takes over from it; what the outer one
    // holds was drawn before.
    flushOpen();
    open = this;
}

ModelBatch::~ModelBatch() {
    flush();
    open = outer;
    vertices.clear();
    indices.clear();
    spare.push_back(std::move(store));
}

void ModelBatch::flushOpen() {
    if (open != nullptr) open->flush();
}

bool ModelBatch::readMesh(const Tesselator::Batch& mesh, std::vector<Vertex>& vertices,
                          std::vector<unsigned>& triangles) {
    vertices.clear();
    triangles.clear();
    const MeshBuffer::VertexFormat* format = mesh.format;
    if (mesh.vertexCount == 0 || format == nullptr || mesh.mode != GL_TRIANGLES) return false;
    using Field = MeshBuffer::VertexFormat;
    if (format->has(Field::COLOR) || !format->has(Field::UV) || !format->has(Field::NORMAL)) return false;
    vertices.reserve(static_cast<size_t>(mesh.vertexCount));
    for (int i = 0; i < mesh.vertexCount; ++i) {
        const uint8_t* at = mesh.vertices + static_cast<size_t>(i) * format->stride;
        Vertex v;
        std::memcpy(&v.x, at + format->offset(Field::POSITION), 3 * sizeof(float));
        std::memcpy(&v.u, at + format->offset(Field::UV), 2 * sizeof(float));
        const auto* n = reinterpret_cast<const int8_t*>(at + format->offset(Field::NORMAL));
        // As the GL reads a signed byte normal.
        v.nx = std::max(-1.0f, n[0] / 127.0f);
        v.ny = std::max(-1.0f, n[1] / 127.0f);
        v.nz = std::max(-1.0f, n[2] / 127.0f);
        vertices.push_back(v);
    }
    if (mesh.indexCount == 0) {
        for (int i = 0; i < mesh.vertexCount; ++i) triangles.push_back(static_cast<unsigned>(i));
        return true;
    }
    triangles.reserve(mesh.indexCount);
    for (unsigned i = 0; i < mesh.indexCount; ++i) {
        unsigned index = 0;
        if (mesh.indexSize == 4) std::memcpy(&index, mesh.indices + 4 * i, 4);
        else if (mesh.indexSize == 2) index = reinterpret_cast<const uint16_t*>(mesh.indices)[i];
        else index = mesh.indices[i];
        triangles.push_back(index);
    }
    return true;
}

void ModelBatch::add(const std::vector<Vertex>& partVertices, const std::vector<unsigned>& partTriangles,
                     const float m[16]) {
    const size_t first = vertices.size();
    const unsigned base = static_cast<unsigned>(first);
    const size_t firstIndex = indices.size();
    indices.resize(firstIndex + partTriangles.size());
    unsigned* to = indices.data() + firstIndex;
    for (unsigned i : partTriangles) *to++ = base + i;
    // The normal matrix: the inverse transpose of the upper 3 x 3.
    const float a = m[0], b = m[4], c = m[8];
    const float d = m[1], e = m[5], f = m[9];
    const float g = m[2], h = m[6], i = m[10];
    const float n[9] = {e * i - f * h, f * g - d * i, d * h - e * g, c * h - b * i, a * i - c * g,
                        b * g - a * h, b * f - c * e, c * d - a * f, a * e - b * d};
    const float det = a * n[0] + b * n[1] + c * n[2];
    const float s = det != 0.0f ? 1.0f / det : 0.0f;
    vertices.resize(first + partVertices.size());
    Vertex* out = vertices.data() + first;
    for (const Vertex& v : partVertices) {
        Vertex& o = *out++;
        o.x = m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12];
        o.y = m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13];
        o.z = m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14];
        o.u = v.u;
        o.v = v.v;
        o.nx = s * (n[0] * v.nx + n[1] * v.ny + n[2] * v.nz);
        o.ny = s * (n[3] * v.nx + n[4] * v.ny + n[5] * v.nz);
        o.nz = s * (n[6] * v.nx + n[7] * v.ny + n[8] * v.nz);
    }
}

void ModelBatch::cullTurned(bool cullBack) {
    size_t kept = 0;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vertex& a = vertices[indices[t]];
        const Vertex& b = vertices[indices[t + 1]];
        const Vertex& c = vertices[indices[t + 2]];
        const float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
        const float vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
        const float nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
        // Counter-clockwise seen from the eye above 0.
        const float seen = -(nx * a.x + ny * a.y + nz * a.z);
        const float scale = std::fabs(nx * a.x) + std::fabs(ny * a.y) + std::fabs(nz * a.z);
        const float margin = 1e-3f * scale;
        const bool culled = cullBack ? seen < -margin : seen > margin;
        if (culled) continue;
        for (int k = 0; k < 3; ++k) indices[kept + k] = indices[t + k];
        kept += 3;
    }
    indices.resize(kept);
}

void ModelBatch::dropUnused() {
    constexpr unsigned UNUSED = ~0u;
    renumbered.assign(vertices.size(), UNUSED);
    for (unsigned i : indices) renumbered[i] = 0;
    // Vertices only move down, so they are moved in place in their order.
    unsigned next = 0;
    for (size_t v = 0; v < vertices.size(); ++v) {
        if (renumbered[v] == UNUSED) continue;
        renumbered[v] = next;
        vertices[next++] = vertices[v];
    }
    vertices.resize(next);
    for (unsigned& i : indices) i = renumbered[i];
}

void ModelBatch::flush() {
    if (vertices.empty()) return;
    // Faces the GL would cull go no further, so it never lights their
    // corners: where it culls one side, with the usual winding and a view
    // that is not mirrored.
    if (glIsEnabled(GL_CULL_FACE)) {
        GLint mode = 0, front = 0;
        float projection[16];
        glGetIntegerv(GL_CULL_FACE_MODE, &mode);
        glGetIntegerv(GL_FRONT_FACE, &front);
        glGetFloatv(GL_PROJECTION_MATRIX, projection);
        const bool plain = front == GL_CCW && projection[0] > 0.0f && projection[5] > 0.0f && projection[11] < 0.0f;
        if (plain && (mode == GL_BACK || mode == GL_FRONT)) {
            cullTurned(mode == GL_BACK);
            dropUnused();
        }
    }
    if (indices.empty()) {
        // Every face culled: nothing reaches the GL.
        vertices.clear();
        return;
    }
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    const GLsizei stride = sizeof(Vertex);
    glVertexPointer(3, GL_FLOAT, stride, &vertices[0].x);
    glTexCoordPointer(2, GL_FLOAT, stride, &vertices[0].u);
    glNormalPointer(GL_FLOAT, stride, &vertices[0].nx);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indices.size()), GL_UNSIGNED_INT, indices.data());
    glPopMatrix();
    vertices.clear();
    indices.clear();
    ++draws;
}
