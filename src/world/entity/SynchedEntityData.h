#pragma once

// The values of an entity that peers mirror. The level only asks whether any
// changed since they were last sent; the entity subsystem fills in the items.
class SynchedEntityData {
public:
    bool isDirty() const { return dirty; }
    void markDirty() { dirty = true; }
    void clearDirty() { dirty = false; }

private:
    bool dirty = false;
};
