#pragma once

// Draws the held item. For now only the two hooks the game calls.
class ItemInHandRenderer {
public:
    virtual ~ItemInHandRenderer() = default;

    // The equip swing starts again.
    virtual void itemUsed() {}
    // Drops the cached item meshes.
    virtual void onAppSuspended() {}
};
