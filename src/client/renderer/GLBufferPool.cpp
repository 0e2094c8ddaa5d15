#include "client/renderer/GLBufferPool.h"

#include <epoxy/gl.h>

namespace {

// Ten names in reserve cover a chunk rebuild; spare names above the mark
// go back to the GL with their storage.
constexpr unsigned MINIMUM_FREE = 10;

unsigned generateGLName() {
    GLuint name = 0;
    for (int i = 0; i < 8 && glGetError() != GL_NO_ERROR; ++i) {
    }
    glGenBuffers(1, &name);
    if (glGetError() != GL_NO_ERROR) return 0;
    return name;
}

void destroyGLName(unsigned name) {
    const GLuint glName = name;
    glDeleteBuffers(1, &glName);
}

// A store of no bytes in place of the buffer's own; the array binding is
// put back as it was.
void emptyGLName(unsigned name) {
    GLint bound = 0;
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &bound);
    glBindBuffer(GL_ARRAY_BUFFER, name);
    glBufferData(GL_ARRAY_BUFFER, 0, nullptr, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(bound));
}

} // namespace

GLBufferPool glBufferPool(MINIMUM_FREE);

GLBufferPool::NameSource GLBufferPool::glNames() {
    return NameSource{&generateGLName, &destroyGLName, &emptyGLName};
}

GLBufferPool::GLBufferPool(unsigned minimumFree, unsigned highWaterMark, NameSource source)
    : minimumFree(minimumFree), highWaterMark(highWaterMark < minimumFree ? minimumFree : highWaterMark),
      source(source) {}

GLBufferPool::~GLBufferPool() {
    trim();
}

unsigned GLBufferPool::get() {
    while (freeNames.size() < minimumFree) {
        const unsigned name = source.generate();
        if (name == 0) break;
        freeNames.push_back(name);
    }
    if (freeNames.empty()) return 0;
    const unsigned name = freeNames.front();
    freeNames.pop_front();
    handedOut.insert(name);
    return name;
}

void GLBufferPool::release(unsigned name) {
    // A name given back twice would later go to two meshes at once.
    if (handedOut.erase(name) == 0) return;
    if (source.empty != nullptr) source.empty(name);
    freeNames.push_back(name);
    if (freeNames.size() > highWaterMark) trimTo(highWaterMark);
}

bool GLBufferPool::trim() {
    return trimTo(0);
}

bool GLBufferPool::trimTo(std::size_t keep) {
    if (freeNames.empty()) return false;
    while (freeNames.size() > keep) {
        source.destroy(freeNames.front());
        freeNames.pop_front();
    }
    return true;
}
