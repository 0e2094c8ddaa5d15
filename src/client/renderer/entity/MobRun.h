#pragma once

#include <memory>
#include <vector>

#include "client/renderer/entity/LaterLayer.h"

class ModelBatch;

// Mobs drawn one after another by one renderer under the same light and
// texture go to the GL in one draw: the batch one mob's model went into is
// left open for the next. What it holds is drawn before that light or
// texture changes (EntityLighting, EntityRenderer::bindTexture), before a
// mob sets any other state (armour layers, held items, tints), when the
// renderer changes and when the run ends: the GL gets the same triangles in
// the same order under the same state, only in fewer draws. One run at a
// time, opened by the entity pass on the drawing thread.
//
// A held item (a skeleton's bow) or an armour layer lying on its mob's own
// faces (a spider's eyes), drawn in a state of its own, goes into a batch
// the run keeps for that state instead, drawn after what the run holds when
// the run ends or a tinted mob comes: an item is opaque where it is drawn at
// all, and such a layer shows only over its mob's faces at their depth, so
// against the depths of the other mobs drawn before it the same pixels
// show, in a draw a state rather than two a mob.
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
    // The batch kept for layers drawn in this state after the open run's
    // mobs, made on first use; null outside a run or while switched off.
    static ModelBatch* later(const LaterLayer& state);

    // Off: each mob's model is drawn on its own (to compare the pictures).
    static bool enabled;
    // Off: held items and armour layers are drawn with each mob (to compare
    // the pictures and the time).
    static bool layersLater;

private:
    // What the run holds, then its later layers in the order their states
    // came, the light in force set again after them.
    void drawHeld();

    struct Later {
        LaterLayer state;
        std::unique_ptr<ModelBatch> batch;
    };
    static MobRun* active;
    std::unique_ptr<ModelBatch> held;
    std::vector<Later> laters;
    const void* renderer = nullptr;
};
