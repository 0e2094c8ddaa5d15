#pragma once

// A second GL context that shares textures and buffers with the one it was
// made beside, for another thread to draw with. A thread makes it current
// before its first GL call and releases it before it ends.
class SharedGLContext {
public:
    virtual ~SharedGLContext() = default;
    virtual bool makeCurrent() = 0;
    virtual void release() = 0;
};
