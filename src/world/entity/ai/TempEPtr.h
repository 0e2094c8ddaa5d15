#pragma once

#include "util/_TickPtr.h"
#include "world/entity/Entity.h"
#include "world/level/Level.h"

// A reference to another entity held by its runtime id, so a removed
// entity is never touched. The level invalidates every registered pointer
// at the start of its entity pass; lock() then looks the id up once and
// keeps the answer for the rest of the pass.
template <class T>
class TempEPtr : public _TickPtr {
public:
    TempEPtr() = default;
    TempEPtr(const TempEPtr&) = delete;
    TempEPtr& operator=(const TempEPtr&) = delete;
    ~TempEPtr() override {
        if (level != nullptr) level->unregisterTemporaryPointer(this);
    }

    TempEPtr& operator=(T* p) {
        if (p == cached) return *this;
        if (p == nullptr) {
            cached = nullptr;
            entityId = 0;
            resolved = false;
            if (level != nullptr) level->unregisterTemporaryPointer(this);
            level = nullptr;
            return *this;
        }
        if (level != nullptr && level != p->level) level->unregisterTemporaryPointer(this);
        entityId = p->entityId;
        level = p->level;
        if (level != nullptr) level->registerTemporaryPointer(this);
        resolved = false;
        return *this;
    }

    // The entity, or null once the level no longer holds it.
    T* lock() {
        if (resolved) return cached;
        if (level != nullptr && entityId > 0) cached = dynamic_cast<T*>(level->getEntity(entityId));
        resolved = true;
        return cached;
    }

    void invalidate() override {
        cached = nullptr;
        resolved = false;
    }

    int getEntityId() const { return entityId; }
    Level* getLevel() const { return level; }
    bool isResolved() const { return resolved; }

private:
    T* cached = nullptr;
    int entityId = 0;
    Level* level = nullptr; // not owned; the level this pointer is registered with
    bool resolved = false;
};
