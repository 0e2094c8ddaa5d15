#include "client/renderer/entity/MobRun.h"

#include "client/model/ModelBatch.h"

MobRun* MobRun::active = nullptr;
bool MobRun::enabled = true;
bool MobRun::layersLater = true;

MobRun::MobRun() {
    // A run inside another would be drawn out of the outer one's order.
    if (active == nullptr) active = this;
}

MobRun::~MobRun() {
    if (active != this) return;
    drawHeld();
    active = nullptr;
}

void MobRun::next(const void* r) {
    if (active != this || r == renderer) return;
    drawHeld();
    renderer = r;
}

void MobRun::drawHeld() {
    held.reset();
    if (laters.empty()) return;
    // A tinted mob closing the run has set its own light already.
    const EntityLighting::Light before = EntityLighting::lastLight();
    for (Later& later : laters) later.state.draw(*later.batch);
    laters.clear();
    LaterLayer::useLight(before);
}

ModelBatch* MobRun::batch() {
    if (active == nullptr || !enabled) return nullptr;
    // Another batch opened inside the run's (a held item's) is drawn and
    // closed before the next mob; the run's is then the open one again.
    if (active->held == nullptr) active->held = std::make_unique<ModelBatch>();
    return ModelBatch::current() == active->held.get() ? active->held.get() : nullptr;
}

ModelBatch* MobRun::later(const LaterLayer& state) {
    if (active == nullptr || !enabled || !layersLater) return nullptr;
    for (Later& later : active->laters)
        if (later.state == state) return later.batch.get();
    active->laters.push_back({state, std::make_unique<ModelBatch>(ModelBatch::Later{})});
    return active->laters.back().batch.get();
}

void MobRun::close() {
    if (active != nullptr) active->drawHeld();
}
