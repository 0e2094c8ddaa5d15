/*
 * Registers the saddle model once as the armour model, since layer 0 is the only one used;
 * prepareArmor then decides for each pig whether it is drawn.
 */
#include "client/renderer/entity/PigRenderer.h"

#include "client/model/PigModel.h"
#include "world/entity/animal/Pig.h"

PigRenderer::PigRenderer(Model* model, float shadow)
    : MobRenderer(model, shadow), saddleModel(std::make_unique<PigModel>(0.5f)) {
    setArmor(saddleModel.get());
}

PigRenderer::~PigRenderer() = default;

int PigRenderer::prepareArmor(Mob* mob, int layer, float) {
    auto* pig = dynamic_cast<Pig*>(mob);
    if (layer != 0 || pig == nullptr || !pig->hasSaddle()) return -1;
    bindTexture("mob/saddle.png");
    return 1;
}
