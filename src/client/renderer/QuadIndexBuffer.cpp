/*
 * Fills one element buffer with the index pattern of quads and lends it out by counting holders.
 * Each successful take() must be matched by one give(), and matches() tells beforehand whether a
 * mesh's own indices could be replaced by it.
 */
#include "client/renderer/QuadIndexBuffer.h"

#include <cstring>
#include <vector>

#include <epoxy/gl.h>

#include "client/renderer/GLBufferPool.h"

unsigned QuadIndexBuffer::name = 0;
unsigned QuadIndexBuffer::holders = 0;

bool QuadIndexBuffer::matches(const void* indices, unsigned count, unsigned size) {
    if (indices == nullptr || size != 2 || count == 0 || count % INDICES_PER_QUAD != 0 ||
        count > QUADS * INDICES_PER_QUAD) {
        return false;
    }
    const auto* bytes = static_cast<const uint8_t*>(indices);
    for (unsigned i = 0; i < count; ++i) {
        uint16_t index;
        std::memcpy(&index, bytes + static_cast<size_t>(i) * 2, sizeof index);
        if (index != indexAt(i)) return false;
    }
    return true;
}

unsigned QuadIndexBuffer::take() {
    if (holders == 0) {
        name = glBufferPool.get();
        if (name == 0) return 0;
        std::vector<uint16_t> all(static_cast<size_t>(QUADS) * INDICES_PER_QUAD);
        // Slot 7 is corner 1 of quad 1: 1 * 4 + 1 = 5.
        for (unsigned i = 0; i < all.size(); ++i) all[i] = indexAt(i);
        // Clears older errors so that the check below sees only the upload's; the limit keeps a GL
        // that reports errors endlessly from hanging the loop.
        for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, name);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(all.size() * sizeof all[0]), all.data(),
                     GL_STATIC_DRAW);
        if (glGetError() != GL_NO_ERROR) {
            glBufferPool.release(name);
            name = 0;
            return 0;
        }
    }
    // Counted only on success, so a failed take() needs no give() and the next one tries again.
    ++holders;
    return name;
}

void QuadIndexBuffer::give() {
    if (holders == 0) return;
    if (--holders > 0) return;
    glBufferPool.release(name);
    name = 0;
}
