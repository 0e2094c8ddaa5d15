#pragma once

#include <memory>

class ModelBatch;

// Mobs drawn one after another by one renderer under the same light and
// texture go to the GL in one draw: the batch one mob's model went into is
// left open for the next. What it holds is drawn before that light or
// texture changes (EntityLighting, EntityRenderer::bindTexture), before a
// mob sets any other state (armour layers, held items, tints), when the
// renderer changes and when the run ends: the GL gets the same triangles in
// the same order under the same state, only in fewer draws. One run at a
// time, opened by the entity pass on the drawing thread.
class MobRun {
public:
    MobRun();
    ~MobRun();
    MobRun(const MobRun&) = delete;
    MobRun& operator=(const MobRun&) = delete;

    // Before each entity is drawn: a run of another renderer is drawn
    // first.
    void next(const void* renderer);

    // The open run's batch for a mob's model, opened on first use; null
    // outside a run or while switched off.
    static ModelBatch* batch();
    // Draws what the open run holds and closes its batch; the next mob
    // opens another.
    static void close();

    // Off: each mob's model is drawn on its own (to compare the pictures).
    static bool enabled;

private:
    static MobRun* active;
    std::unique_ptr<ModelBatch> held;
    const void* renderer = nullptr;
};
