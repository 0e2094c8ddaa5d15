/*
 * Moves the vertices of model parts on the CPU into shared arrays and hands them to the GL in at
 * most two draws per flush: ordinary triangles, then those shown from both sides. Parts come in
 * through the add functions, which append vertices and renumber triangles to match; those that
 * judge facing leave out what the GL would cull. flush culls what came in unjudged, draws under an
 * identity matrix and empties the arrays. The GL's culling is read when an empty batch takes a
 * part through addSeen or addSeenBothSides, and must stay the same until the flush. The arrays
 * belong to pooled stores that a closing batch gives back.
 */
#include "client/model/ModelBatch.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "client/renderer/EnableState.h"
#include "client/renderer/GateTurn.h"

namespace {
// A triangle's normal, unscaled, counter-clockwise corners seen from its
// front.
void normalOf(const ModelBatch::Vertex& a, const ModelBatch::Vertex& b, const ModelBatch::Vertex& c, float& nx,
              float& ny, float& nz) {
    // The cross product of two edges. Its length is twice the triangle's area, so a triangle
    // without area gives a zero normal, which the facing tests treat as too close to call.
    const float ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z;
    const float vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
    nx = uy * vz - uz * vy;
    ny = uz * vx - ux * vz;
    nz = ux * vy - uy * vx;
}
} // namespace

// Keeps the pointer, not a copy, so the matrix must outlive the Motion.
ModelBatch::Motion::Motion(const float* matrix) : m(matrix) {
    // The normal matrix: the inverse transpose of the upper 3 x 3.
    const float a = m[0], b = m[4], c = m[8];
    const float d = m[1], e = m[5], f = m[9];
    const float g = m[2], h = m[6], i = m[10];
    // Stored row by row, so n[0] to n[2] belong to a, b and c. A uniform scaling by 2 gives
    // cofactors of 4 and a determinant of 8, so normals are halved.
    const float cofactors[9] = {e * i - f * h, f * g - d * i, d * h - e * g, c * h - b * i, a * i - c * g,
                                b * g - a * h, b * f - c * e, c * d - a * f, a * e - b * d};
    std::memcpy(n, cofactors, sizeof n);
    det = a * n[0] + b * n[1] + c * n[2];
    // A flattening matrix has no inverse; 0 here turns its normals into zeros instead of
    // infinities.
    scale = det != 0.0f ? 1.0f / det : 0.0f;
}

// Normals come out with whatever length the inverse transpose gives them; they are not brought
// back to unit length here.
void ModelBatch::Motion::move(const Vertex& v, Vertex& o) const {
    o.x = m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12];
    o.y = m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13];
    o.z = m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14];
    o.u = v.u;
    o.v = v.v;
    o.nx = scale * (n[0] * v.nx + n[1] * v.ny + n[2] * v.nz);
    o.ny = scale * (n[3] * v.nx + n[4] * v.ny + n[5] * v.nz);
    o.nz = scale * (n[6] * v.nx + n[7] * v.ny + n[8] * v.nz);
}

ModelBatch* ModelBatch::open = nullptr;
long ModelBatch::draws = 0;
long ModelBatch::triangles = 0;
bool ModelBatch::cullOnAdd = true;
std::vector<std::unique_ptr<ModelBatch::Store>> ModelBatch::spare;

// Pooled stores were emptied by the destructor but keep their capacity, so a reused one seldom has
// to allocate.
std::unique_ptr<ModelBatch::Store> ModelBatch::takeStore() {
    if (spare.empty()) return std::make_unique<Store>();
    std::unique_ptr<Store> s = std::move(spare.back());
    spare.pop_back();
    return s;
}

// The members are initialised in the order they are declared: store has to come before the
// references, which bind to vectors inside it. outer remembers the batch to reopen on closing.
ModelBatch::ModelBatch()
    : outer(open), store(takeStore()), vertices(store->vertices), indices(store->indices),
      bothSides(store->bothSides), renumbered(store->renumbered) {
    // A batch opened inside another takes over from it; what the outer one
    // holds was drawn before.
    flushOpen();
    open = this;
}

ModelBatch::ModelBatch(Later)
    : kept(true), store(takeStore()), vertices(store->vertices), indices(store->indices), bothSides(store->bothSides),
      renumbered(store->renumbered) {}

// Batches must close in the reverse order of opening, since open simply goes back to outer. A kept
// batch never took over open and leaves it alone. The store is handed back last, when nothing uses
// the references any more.
ModelBatch::~ModelBatch() {
    flush();
    if (!kept) open = outer;
    vertices.clear();
    indices.clear();
    bothSides.clear();
    spare.push_back(std::move(store));
}

void ModelBatch::flushOpen() {
    if (open != nullptr) open->flush();
}

// Both outputs are emptied before the first check, so a refused mesh leaves no remains of an
// earlier one.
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
        // 127 becomes exactly 1, while -128 would become about -1.008, which the clamp brings back
        // to -1.
        const auto* n = reinterpret_cast<const int8_t*>(at + format->offset(Field::NORMAL));
        // As the GL reads a signed byte normal.
        v.nx = std::max(-1.0f, n[0] / 127.0f);
        v.ny = std::max(-1.0f, n[1] / 127.0f);
        v.nz = std::max(-1.0f, n[2] / 127.0f);
        vertices.push_back(v);
    }
    // A mesh without indices lists its corners three by three, so its triangles are simply 0, 1,
    // 2, 3 and so on.
    if (mesh.indexCount == 0) {
        for (int i = 0; i < mesh.vertexCount; ++i) triangles.push_back(static_cast<unsigned>(i));
        return true;
    }
    triangles.reserve(mesh.indexCount);
    for (unsigned i = 0; i < mesh.indexCount; ++i) {
        unsigned index = 0;
        // Any size other than 4 or 2 is read as one byte per index.
        if (mesh.indexSize == 4) std::memcpy(&index, mesh.indices + 4 * i, 4);
        else if (mesh.indexSize == 2) index = reinterpret_cast<const uint16_t*>(mesh.indices)[i];
        else index = mesh.indices[i];
        triangles.push_back(index);
    }
    return true;
}

// Takes the part whole, without judging its faces. With 24 vertices already held, the part's index
// 5 becomes 29.
void ModelBatch::add(const std::vector<Vertex>& partVertices, const std::vector<unsigned>& partTriangles,
                     const float m[16]) {
    const size_t first = vertices.size();
    const unsigned base = static_cast<unsigned>(first);
    const size_t firstIndex = indices.size();
    indices.resize(firstIndex + partTriangles.size());
    unsigned* to = indices.data() + firstIndex;
    for (unsigned i : partTriangles) *to++ = base + i;
    const Motion motion(m);
    vertices.resize(first + partVertices.size());
    // Taken after the resize, which may move the array.
    Vertex* out = vertices.data() + first;
    for (const Vertex& v : partVertices) motion.move(v, *out++);
}

ModelBatch::Eye::Eye(const Motion& motion) {
    // The eye in the part's space, -M^-1 t, from the cofactors of the upper
    // 3 x 3; a triangle's facing there, times the sign of the determinant,
    // is its facing seen from the eye.
    const float* m = motion.m;
    const float* n = motion.n;
    const float det = motion.det;
    // When not valid, the callers do not ask for a facing: addFacing takes the part whole, and
    // addBothSides puts each triangle in both ways.
    valid = det != 0.0f && std::isfinite(det);
    if (!valid) return;
    const float tx = m[12], ty = m[13], tz = m[14];
    // Reads the cofactors by column, as the inverse is their transpose over the determinant. For a
    // part moved only by (0, 0, -10) the eye lands at (0, 0, 10).
    x = -(n[0] * tx + n[3] * ty + n[6] * tz) / det;
    y = -(n[1] * tx + n[4] * ty + n[7] * tz) / det;
    z = -(n[2] * tx + n[5] * ty + n[8] * tz) / det;
    // A mirroring matrix reverses the winding seen on screen, so the sign of the facing test has
    // to turn with it.
    side = det > 0.0f ? 1.0f : -1.0f;
}

ModelBatch::Facing ModelBatch::Eye::facing(const Vertex& a, const Vertex& b, const Vertex& c) const {
    float nx, ny, nz;
    normalOf(a, b, c, nx, ny, nz);
    const float wx = x - a.x, wy = y - a.y, wz = z - a.z;
    // For a normal (0, 0, 1) and a corner at the origin, an eye at (0, 0, 10) gives 10 against a
    // margin of 0.02, so TOWARDS; an eye at (10, 0, 0.01) gives 0.01 against about 0.02, so
    // EDGE_ON. Both sides grow alike with the triangle's size and the distance, so neither changes
    // the answer.
    const float seen = side * (nx * wx + ny * wy + nz * wz);
    // Too close to call where the eye lies within about a fifth of a
    // degree of the face's plane, wherever the part is turned.
    const float margin =
        2e-3f * (std::fabs(nx) + std::fabs(ny) + std::fabs(nz)) * (std::fabs(wx) + std::fabs(wy) + std::fabs(wz));
    if (seen < -margin) return Facing::AWAY;
    if (seen > margin) return Facing::TOWARDS;
    return Facing::EDGE_ON;
}

void ModelBatch::addFacing(const std::vector<Vertex>& partVertices, const std::vector<unsigned>& partTriangles,
                           const float m[16], bool cullBack) {
    const Motion motion(m);
    const Eye eye(motion);
    if (!eye.valid) {
        add(partVertices, partTriangles, m);
        return;
    }
    constexpr unsigned UNUSED = ~0u;
    renumbered.assign(partVertices.size(), UNUSED);
    const size_t firstIndex = indices.size();
    const Facing culled = cullBack ? Facing::AWAY : Facing::TOWARDS;
    // Indices left over after the last full triangle are ignored.
    for (size_t t = 0; t + 2 < partTriangles.size(); t += 3) {
        const Facing f = eye.facing(partVertices[partTriangles[t]], partVertices[partTriangles[t + 1]],
                                    partVertices[partTriangles[t + 2]]);
        if (f == culled) continue;
        for (int k = 0; k < 3; ++k) {
            // The 0 is only a mark for a vertex in use. The index pushed next is still the part's
            // own number until renumberKept renames it.
            renumbered[partTriangles[t + k]] = 0;
            indices.push_back(partTriangles[t + k]);
        }
    }
    // The vertices the kept triangles name, in their order.
    const size_t base = renumberKept(indices, firstIndex);
    // Fetched after renumberKept has grown the array. The loop below must visit the vertices in
    // the order in which they were numbered, or triangles would name the wrong corners.
    Vertex* out = vertices.data() + base;
    for (size_t k = 0; k < partVertices.size(); ++k) {
        if (renumbered[k] != UNUSED) motion.move(partVertices[k], *out++);
    }
}

// With 10 vertices held and marks {0, unused, 0}, renumbered becomes {10, unused, 11}, a new list
// entry 2 becomes 11, and vertices grows to 12. The new places are left for the caller to fill.
size_t ModelBatch::renumberKept(std::vector<unsigned>& list, size_t firstIndex) {
    constexpr unsigned UNUSED = ~0u;
    const size_t base = vertices.size();
    unsigned next = static_cast<unsigned>(base);
    for (unsigned& v : renumbered) {
        if (v != UNUSED) v = next++;
    }
    for (size_t k = firstIndex; k < list.size(); ++k) list[k] = renumbered[list[k]];
    vertices.resize(next);
    return base;
}

void ModelBatch::addBothSides(const std::vector<Vertex>& partVertices, const std::vector<unsigned>& partTriangles,
                              const float m[16]) {
    const Motion motion(m);
    const Eye eye(motion);
    // Entries of renumbered: a vertex as it is, then (from count on) its
    // copy with the normal turned round.
    constexpr unsigned UNUSED = ~0u;
    const unsigned count = static_cast<unsigned>(partVertices.size());
    // Two entries per vertex, because one shared by a face towards the eye and a face away from it
    // needs both normals. With 24 vertices, the turned copy of vertex 3 has entry 27.
    renumbered.assign(2 * partVertices.size(), UNUSED);
    const size_t firstIndex = bothSides.size();
    auto keep = [&](unsigned v) {
        renumbered[v] = 0;
        bothSides.push_back(v);
    };
    for (size_t t = 0; t + 2 < partTriangles.size(); t += 3) {
        const unsigned a = partTriangles[t], b = partTriangles[t + 1], c = partTriangles[t + 2];
        // A part flattened to nothing: which side shows is the GL's to say.
        const Facing f = eye.valid ? eye.facing(partVertices[a], partVertices[b], partVertices[c]) : Facing::EDGE_ON;
        if (f != Facing::AWAY) {
            keep(a);
            keep(b);
            keep(c);
        }
        if (f != Facing::TOWARDS) {
            // The order a, c, b reverses the winding, so the GL takes the far side for a front
            // face.
            keep(count + a);
            keep(count + c);
            keep(count + b);
        }
    }
    const size_t base = renumberKept(bothSides, firstIndex);
    Vertex* out = vertices.data() + base;
    for (size_t k = 0; k < renumbered.size(); ++k) {
        if (renumbered[k] == UNUSED) continue;
        // Entries from count on wrap round to the same source vertex. An empty part has no
        // entries, so the remainder by zero is never reached.
        motion.move(partVertices[k % count], *out);
        if (k >= count) {
            // As the GL lights a face seen from behind.
            out->nx = -out->nx;
            out->ny = -out->ny;
            out->nz = -out->nz;
        }
        ++out;
    }
}

bool ModelBatch::addSeenBothSides(const std::vector<Vertex>& partVertices, const std::vector<unsigned>& partTriangles) {
    if (!cullOnAdd) return false;
    // Read only while the batch is empty, since the parts already held were judged under the
    // earlier reading.
    if (isEmpty()) culling = readCulling();
    // Back-face culling is what drops the surplus copy of a triangle that went in both ways;
    // without it both would be drawn.
    if (culling != Culling::BACK) return false;
    float m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    addBothSides(partVertices, partTriangles, m);
    return true;
}

ModelBatch::Culling ModelBatch::readCulling() {
    // Only where the GL culls one side, with the usual winding and a view
    // that is not mirrored.
    if (!glIsEnabled(GL_CULL_FACE)) return Culling::NONE;
    GLint mode = 0, front = 0;
    float projection[16];
    glGetIntegerv(GL_CULL_FACE_MODE, &mode);
    glGetIntegerv(GL_FRONT_FACE, &front);
    glGetFloatv(GL_PROJECTION_MATRIX, projection);
    // The first two terms rule out a flipped image. The third holds for a perspective projection,
    // where the eye is a point at the origin; in an orthographic one this entry is 0 and the
    // facing tests would not apply.
    const bool plain = front == GL_CCW && projection[0] > 0.0f && projection[5] > 0.0f && projection[11] < 0.0f;
    if (!plain) return Culling::NONE;
    if (mode == GL_BACK) return Culling::BACK;
    if (mode == GL_FRONT) return Culling::FRONT;
    return Culling::NONE;
}

void ModelBatch::addSeen(const std::vector<Vertex>& partVertices, const std::vector<unsigned>& partTriangles) {
    // UNREAD leaves the culling to flush, which then reads the state itself.
    if (!cullOnAdd) culling = Culling::UNREAD;
    else if (isEmpty()) culling = readCulling();
    float m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    if (culling == Culling::BACK || culling == Culling::FRONT) {
        addFacing(partVertices, partTriangles, m, culling == Culling::BACK);
    } else {
        add(partVertices, partTriangles, m);
    }
}

// Works on vertices already moved, where the eye is the origin and the way to it from corner a is
// simply -a. Only the ordinary triangles are looked at; those in bothSides stay as they are.
void ModelBatch::cullTurned(bool cullBack) {
    size_t kept = 0;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        const Vertex& a = vertices[indices[t]];
        float nx, ny, nz;
        normalOf(a, vertices[indices[t + 1]], vertices[indices[t + 2]], nx, ny, nz);
        // Counter-clockwise seen from the eye above 0.
        const float seen = -(nx * a.x + ny * a.y + nz * a.z);
        const float scale = std::fabs(nx * a.x) + std::fabs(ny * a.y) + std::fabs(nz * a.z);
        // Measured against the sum of the terms' sizes, so a result that is small only because
        // large terms cancel counts as too close to call.
        const float margin = 1e-3f * scale;
        const bool culled = cullBack ? seen < -margin : seen > margin;
        if (culled) continue;
        // Compacts in place: kept never passes t, so no triangle is overwritten before it is read.
        // If the second of three is culled, the third moves to indices 3 to 5.
        for (int k = 0; k < 3; ++k) indices[kept + k] = indices[t + k];
        kept += 3;
    }
    indices.resize(kept);
}

void ModelBatch::dropUnused() {
    constexpr unsigned UNUSED = ~0u;
    renumbered.assign(vertices.size(), UNUSED);
    // Both lists name vertices in the same array, so both have to be marked here and renamed
    // below.
    for (unsigned i : indices) renumbered[i] = 0;
    for (unsigned i : bothSides) renumbered[i] = 0;
    // Vertices only move down, so they are moved in place in their order.
    unsigned next = 0;
    for (size_t v = 0; v < vertices.size(); ++v) {
        if (renumbered[v] == UNUSED) continue;
        renumbered[v] = next;
        // With vertices 1 and 3 of five unused, 2 moves to 1 and 4 moves to 2.
        vertices[next++] = vertices[v];
    }
    vertices.resize(next);
    for (unsigned& i : indices) i = renumbered[i];
    for (unsigned& i : bothSides) i = renumbered[i];
}

void ModelBatch::flush() {
    if (vertices.empty()) {
        culling = Culling::UNREAD;
        return;
    }
    // Faces the GL would cull go no further, so it never lights their
    // corners. Parts added by addSeen were culled as they came.
    if (culling == Culling::UNREAD) {
        const Culling now = readCulling();
        if (now == Culling::BACK || now == Culling::FRONT) {
            cullTurned(now == Culling::BACK);
            dropUnused();
        }
    }
    // Reset before the early return below, so that the next part makes the batch read the GL's
    // state afresh on either way out.
    culling = Culling::UNREAD;
    if (indices.empty() && bothSides.empty()) {
        // Every face culled: nothing reaches the GL.
        vertices.clear();
        return;
    }
    // The vertices already carry their model-view transform; leaving the matrix in place would
    // apply it a second time. The matrix mode is still GL_MODELVIEW on return.
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    // With a buffer bound, the GL would take the pointers below as offsets into it instead of
    // addresses in memory.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    const GLsizei stride = sizeof(Vertex);
    // The GL reads these arrays during the draw calls, so they must not be changed or emptied
    // until both draws are made.
    glVertexPointer(3, GL_FLOAT, stride, &vertices[0].x);
    glTexCoordPointer(2, GL_FLOAT, stride, &vertices[0].u);
    glNormalPointer(GL_FLOAT, stride, &vertices[0].nx);
    const GateTurn turn;
    drawTriangles(indices);
    if (!bothSides.empty()) {
        // The see-through parts' clear pixels are left out, as when each is
        // drawn on its own.
        EnableState alphaTest(GL_ALPHA_TEST);
        drawTriangles(bothSides);
    }
    glPopMatrix();
    vertices.clear();
    indices.clear();
    bothSides.clear();
}

// An empty list returns before the counters, so draws counts only calls that reach the GL; a list
// of 36 indices adds 12 to triangles and 1 to draws.
void ModelBatch::drawTriangles(const std::vector<unsigned>& list) {
    if (list.empty()) return;
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(list.size()), GL_UNSIGNED_INT, list.data());
    triangles += static_cast<long>(list.size() / 3);
    ++draws;
}
