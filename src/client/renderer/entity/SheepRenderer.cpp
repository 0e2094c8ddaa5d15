/*
 * Picks the body model on each draw before handing over to MobRenderer, because one renderer
 * serves woolly and shorn sheep alike; an entity that is not a Sheep gets the woolly model.
 */
#include "client/renderer/entity/SheepRenderer.h"

#include "client/model/Model.h"
#include "world/entity/animal/Sheep.h"

SheepRenderer::SheepRenderer(Model* woolly, Model* shorn, float shadow)
    : MobRenderer(woolly, shadow), woollyModel(woolly), shornModel(shorn) {}

SheepRenderer::~SheepRenderer() = default;

void SheepRenderer::render(Entity* e, float x, float y, float z, float rot, float a) {
    auto* sheep = dynamic_cast<Sheep*>(e);
    useModel(sheep != nullptr && sheep->isSheared() ? shornModel.get() : woollyModel);
    MobRenderer::render(e, x, y, z, rot, a);
}

int SheepRenderer::prepareArmor(Mob*, int, float) {
    return -1;
}
