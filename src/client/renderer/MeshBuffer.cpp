/*
 * Keeps one mesh in GL buffers and draws it whole or as chosen runs of quads. Loading takes buffer
 * names from a pool, fills them and records the counts, mode, index type and vertex layout that
 * later draws rely on. An index list in the standard quad order uses one shared index buffer
 * instead of its own, and a flag remembers which kind is held so that it goes back to the right
 * place. Drawing binds the buffers first, then sets the array pointers, then issues the call. A
 * failed load leaves the mesh empty, and moving hands the buffers over without releasing them.
 */
#include "client/renderer/MeshBuffer.h"

#include <algorithm>
#include <cstdint>

#include <epoxy/gl.h>

#include "client/renderer/FacingRuns.h"
#include "client/renderer/GateTurn.h"
#include "client/renderer/GLBufferPool.h"
#include "client/renderer/QuadIndexBuffer.h"

unsigned MeshBuffer::indexTypeOfSize(unsigned indexSize) {
    if (indexSize == 4) return GL_UNSIGNED_INT;
    if (indexSize == 2) return GL_UNSIGNED_SHORT;
    return GL_UNSIGNED_BYTE;
}

// Appends the field at the current end of the vertex, so the order of the calls fixes the layout.
// Enabling a field twice changes nothing.
void MeshBuffer::VertexFormat::enableField(Field field) {
    if (offsets[field] != ABSENT) return;
    offsets[field] = stride;
    stride = static_cast<uint8_t>(stride + FieldSize[field]);
}

// Packs the four offsets into one number, a byte each with the first lowest: offsets 0, 12, 20 and
// 24 give 0x18140C00.
uint32_t MeshBuffer::VertexFormat::key() const {
    return static_cast<uint32_t>(offsets[0]) | static_cast<uint32_t>(offsets[1]) << 8 |
           static_cast<uint32_t>(offsets[2]) << 16 | static_cast<uint32_t>(offsets[3]) << 24;
}

// Needs the vertex buffer bound already, since the GL ties each pointer to the buffer bound when
// it is set.
void MeshBuffer::VertexFormat::bindArrays() const {
    pointArraysAt(nullptr);
}

// The base is added as a number: for a bound buffer it is 0 and the offsets
// are buffer offsets, for client memory it is the first vertex.
void MeshBuffer::VertexFormat::pointArraysAt(const void* base) const {
    const uintptr_t start = reinterpret_cast<uintptr_t>(base);
    const auto at = [start](uint8_t offset) { return reinterpret_cast<const void*>(start + offset); };
    glVertexPointer(3, shortPositions ? GL_SHORT : GL_FLOAT, stride, at(offsets[POSITION]));
    if (has(UV)) glTexCoordPointer(2, GL_FLOAT, stride, at(offsets[UV]));
    if (has(COLOR)) glColorPointer(4, GL_UNSIGNED_BYTE, stride, at(offsets[COLOR]));
    if (has(NORMAL)) glNormalPointer(GL_BYTE, stride, at(offsets[NORMAL]));
}

MeshBuffer::MeshBuffer(const VertexFormat* format, const void* vertices, int vertexCount, const void* indices,
                       unsigned indexCount, unsigned indexSize, unsigned mode) {
    load(format, vertices, vertexCount, indices, indexCount, indexSize, mode);
}

MeshBuffer::MeshBuffer(MeshBuffer&& other) noexcept {
    takeFields(other);
}

MeshBuffer& MeshBuffer::operator=(MeshBuffer&& other) noexcept {
    // Without this test a self-move would release the very buffers it is about to keep.
    if (this != &other) {
        releaseBuffers();
        takeFields(other);
    }
    return *this;
}

MeshBuffer::~MeshBuffer() {
    releaseBuffers();
}

bool MeshBuffer::load(const VertexFormat* format, const void* vertices, int vertexCount, const void* indices,
                      unsigned indexCount, unsigned indexSize, unsigned mode) {
    // Held until return, so the cleanup after a failed upload falls within the same turn.
    const GateTurn turn;
    if (_load(format, vertices, vertexCount, indices, indexCount, indexSize, mode)) return true;
    reset();
    return false;
}

// May stop halfway with some fields and buffers already set; load then resets everything, so a
// refused reload also drops the mesh held before.
bool MeshBuffer::_load(const VertexFormat* format, const void* vertices, int vertexCount, const void* indices,
                       unsigned indexCount, unsigned indexSize, unsigned mode) {
    if (vertices == nullptr || vertexCount <= 2 || mode == 0 || format == nullptr) return false;
    // An error left by an earlier call must not fail this upload.
    for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
    }
    this->vertexCount = vertexCount;
    this->mode = mode;
    this->indexCount = indexCount;
    // Only the pointer is kept, so the format must outlive the mesh and any mesh it is moved to.
    this->format = format;
    indexType = indexTypeOfSize(indexSize);

    if (vertexBuffer == 0) vertexBuffer = glBufferPool.get();
    if (vertexBuffer == 0) return false;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCount) * format->stride, vertices, GL_STATIC_DRAW);

    const bool hasIndices = indexCount != 0 && indexSize != 0 && indices != nullptr;
    if (hasIndices && mode == GL_TRIANGLES && QuadIndexBuffer::matches(indices, indexCount, indexSize)) {
        // Whole quads in the tesselator's order: the shared indices serve.
        if (!sharedIndices) {
            releaseIndexBuffer();
            indexBuffer = QuadIndexBuffer::take();
            if (indexBuffer == 0) return false;
            sharedIndices = true;
        }
    } else if (hasIndices) {
        // The shared buffer must be let go first, or the upload below would overwrite the indices
        // of other meshes.
        if (sharedIndices) releaseIndexBuffer();
        if (indexBuffer == 0) indexBuffer = glBufferPool.get();
        if (indexBuffer == 0) return false;
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexSize) * indexCount, indices,
                     GL_STATIC_DRAW);
    } else {
        releaseIndexBuffer();
        this->indexCount = 0;
    }
    // Catches an upload the GL refused, for instance for lack of memory.
    return glGetError() == GL_NO_ERROR;
}

void MeshBuffer::bind() const {
    if (!isValid()) return;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    format->bindArrays();
}

// Expects bind to have been called and six indices to a quad. With 2-byte indices, a span of 4
// quads from quad 10 covers indices 60 to 84 and starts at byte 120; if the mesh has only 72
// indices, it is cut to 2 quads. Returns the quads actually drawn.
unsigned MeshBuffer::drawQuadSpans(const FacingRuns::Span* spans, int count) const {
    if (!isValid() || indexBuffer == 0 || count <= 0) return 0;
    const unsigned size = indexType == GL_UNSIGNED_INT ? 4 : indexType == GL_UNSIGNED_SHORT ? 2 : 1;
    // One call for every span: the GL checks its state once, not once a span.
    constexpr int BATCH = 64;
    GLsizei counts[BATCH];
    const void* offsets[BATCH];
    unsigned drawn = 0;
    int n = 0;
    for (int i = 0; i < count; ++i) {
        const unsigned start = spans[i].first * 6;
        const unsigned end = std::min(indexCount, (spans[i].first + spans[i].count) * 6);
        // Skips empty spans and those wholly past the last index; the unsigned subtraction below
        // would wrap for the latter.
        if (start >= end) continue;
        counts[n] = static_cast<GLsizei>(end - start);
        offsets[n] = reinterpret_cast<const void*>(static_cast<uintptr_t>(start) * size);
        drawn += (end - start) / 6;
        if (++n == BATCH) {
            glMultiDrawElements(mode, counts, indexType, offsets, n);
            n = 0;
        }
    }
    if (n > 0) glMultiDrawElements(mode, counts, indexType, offsets, n);
    return drawn;
}

// The offset counts quads, not indices or bytes, and moves spans numbered from the start of the
// runs to where those quads lie in this buffer.
unsigned MeshBuffer::drawShown(const FacingRuns& runs, float eyeX, float eyeY, float eyeZ, unsigned offset) const {
    FacingRuns::Span spans[FacingRuns::COUNT];
    const int n = runs.spansShownTo(eyeX, eyeY, eyeZ, spans);
    if (n == 0) return 0;
    for (int i = 0; i < n; ++i) spans[i].first += offset;
    bind();
    return drawQuadSpans(spans, n);
}

void MeshBuffer::render() const {
    if (!isValid()) return;
    const GateTurn turn;
    bind();
    if (indexBuffer != 0 && indexCount != 0) {
        glDrawElements(mode, static_cast<GLsizei>(indexCount), indexType, nullptr);
    } else {
        glDrawArrays(mode, 0, vertexCount);
    }
}

// A lone triangle is uploaded but never drawn: no caller builds one, and a
// mesh needs more than three vertices to count.
bool MeshBuffer::isValid() const {
    return vertexBuffer != 0 && vertexCount > 3 && mode != 0 && format != nullptr;
}

void MeshBuffer::reset() {
    releaseBuffers();
    vertexCount = 0;
    indexCount = 0;
    mode = 0;
    indexType = 0;
    format = nullptr;
}

// Expects this mesh to hold no buffers, as they would be lost. The other's names are zeroed before
// its reset, which would otherwise release what was just taken.
void MeshBuffer::takeFields(MeshBuffer& other) {
    vertexBuffer = other.vertexBuffer;
    indexBuffer = other.indexBuffer;
    sharedIndices = other.sharedIndices;
    vertexCount = other.vertexCount;
    indexCount = other.indexCount;
    mode = other.mode;
    indexType = other.indexType;
    format = other.format;
    other.vertexBuffer = 0;
    other.indexBuffer = 0;
    other.sharedIndices = false;
    other.reset();
}

void MeshBuffer::releaseIndexBuffer() {
    if (sharedIndices) {
        QuadIndexBuffer::give();
    } else if (indexBuffer != 0) {
        glBufferPool.release(indexBuffer);
    }
    indexBuffer = 0;
    sharedIndices = false;
}

void MeshBuffer::releaseBuffers() {
    if (vertexBuffer != 0) glBufferPool.release(vertexBuffer);
    vertexBuffer = 0;
    releaseIndexBuffer();
}
