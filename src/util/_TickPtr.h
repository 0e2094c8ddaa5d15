#pragma once

// A temporary pointer that its owner invalidates when the object it points
// at goes away.
class _TickPtr {
public:
    virtual ~_TickPtr() {}
    virtual void invalidate() = 0;
};
