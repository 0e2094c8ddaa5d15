#include "client/model/Model.h"

#include <algorithm>

#include "client/model/ModelBatch.h"
#include "client/model/ModelPart.h"

#include <epoxy/gl.h>

namespace {

constexpr float LISTENER_PRIORITY = 1.0f;

} // namespace

bool Model::seeThroughAloneLitBothSides = true;

void Model::lightWholeModelBothSides(bool on) {
    if (seeThroughAloneLitBothSides) return;
    // Parts batched so far are drawn with the light as it was.
    ModelBatch::flushOpen();
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, on ? 1.0f : 0.0f);
}

Model::Model() : platform(AppPlatform::_singleton) {
    if (platform != nullptr) platform->addListener(this, LISTENER_PRIORITY);
}

Model::~Model() {
    // A platform that went first has cleared its singleton; its list is gone.
    if (platform != nullptr && AppPlatform::_singleton == platform) platform->removeListener(this);
    // Parts are members destroyed before this base and have left already;
    // any still listed are only let go of, never deleted.
    for (ModelPart* part : std::vector<ModelPart*>(parts)) part->setModel(nullptr);
}

void Model::onAppSuspended() {
    clear();
}

void Model::clear() {
    for (ModelPart* part : parts) part->resetMesh();
}

void Model::render() {}

void Model::render(Entity*, float, float, float, float, float, float) {
    render();
}

void Model::renderHorrible(float, float, float, float, float, float) {}

void Model::setupAnim(float, float, float, float, float, float) {}

void Model::prepareMobModel(Mob*, float, float, float) {}

void Model::addPart(ModelPart* part) {
    if (std::find(parts.begin(), parts.end(), part) == parts.end()) parts.push_back(part);
}

void Model::removePart(ModelPart* part) {
    parts.erase(std::remove(parts.begin(), parts.end(), part), parts.end());
}

ModelPart& Model::makePart(ModelPart& target, int texU, int texV, int texWidth, int texHeight) {
    target = ModelPart(this, texU, texV, texWidth, texHeight);
    return target;
}
