#include "client/renderer/entity/MobRun.h"

#include "client/model/ModelBatch.h"

MobRun* MobRun::active = nullptr;
bool MobRun::enabled = true;

MobRun::MobRun() {
    // A run inside another would be drawn out of the outer one's order.
    if (active == nullptr) active = this;
}

MobRun::~MobRun() {
    if (active != this) return;
    held.reset();
    active = nullptr;
}

void MobRun::next(const void* r) {
    if (active != this || r == renderer) return;
    held.reset();
    renderer = r;
}

ModelBatch* MobRun::batch() {
    if (active == nullptr || !enabled) return nullptr;
    // Another batch opened inside the run's (a held item's) is drawn and
    // closed before the next mob; the run's is then the open one again.
    if (active->held == nullptr) active->held = std::make_unique<ModelBatch>();
    return ModelBatch::current() == active->held.get() ? active->held.get() : nullptr;
}

void MobRun::close() {
    if (active != nullptr) active->held.reset();
}
