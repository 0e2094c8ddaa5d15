#include "client/model/SheepModel.h"

#include "world/entity/animal/Sheep.h"

SheepModel::SheepModel(bool shorn) : QuadrupedModel(12, 0.0f, 64, 64) {
    // Every part is registered, the shorn body too, so that a lost GL
    // context drops all of the sheep's meshes and none draws from a dead one.
    if (shorn) {
        makePart(body, 28, 8, 64, 64).addBox(-4, -10, -7, 8, 16, 6, 0.0f);
        makePart(head, 0, 0, 64, 64).addBox(-3, -4, -6, 6, 6, 8, 0.0f);
    } else {
        makePart(body, 28, 40, 64, 64).addBox(-4, -10, -7, 8, 16, 6, 1.75f);
        makePart(head, 0, 0, 64, 64).addBox(-3, -4, -6, 6, 6, 8, 0.0f);
        head.texOffs(0, 32)->addBox(-3, -4, -4, 6, 6, 6, 0.6f);
        for (ModelPart* leg : {&leg0, &leg1, &leg2, &leg3}) leg->texOffs(0, 48)->addBox(-2, 0, -2, 4, 6, 4, 0.5f);
    }
    body.setPos(0, 5, 2);
    head.setPos(0, 6, -8);
}

void SheepModel::prepareMobModel(Mob* mob, float, float, float a) {
    if (mob == nullptr || mob->getEntityTypeId() != Sheep::TYPE_ID) return;
    const Sheep* sheep = static_cast<const Sheep*>(mob);
    head.y = 6.0f + sheep->getHeadEatPositionScale(a) * 9.0f;
    grazeAngle = sheep->getHeadEatAngleScale(a);
}

void SheepModel::setupAnim(float time, float r, float bob, float yRot, float xRot, float scale) {
    QuadrupedModel::setupAnim(time, r, bob, yRot, xRot, scale);
    head.xRot = grazeAngle;
}
