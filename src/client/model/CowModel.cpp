/*
 * Starts from the general quadruped and replaces its head and body with cow-shaped ones.
 */
#include "client/model/CowModel.h"

CowModel::CowModel() : QuadrupedModel(12, 0.0f, 64, 32) {
    makePart(head, 0, 0, 64, 32).addBox(-4, -4, -6, 8, 8, 6, 0.0f);
    head.setPos(0, 4, -8);
    head.texOffs(22, 0)->addBox(-5, -5, -4, 1, 3, 1, 0.0f);
    head.addBox(4, -5, -4, 1, 3, 1, 0.0f);
    makePart(body, 18, 4, 64, 32).addBox(-6, -10, -7, 12, 18, 10, 0.0f);
    body.setPos(0, 5, 2);
    body.texOffs(52, 0)->addBox(-2, 2, -8, 4, 6, 1);
    // These are offsets, so they rely on the leg positions the base constructor has already set.
    leg0.x -= 1;
    leg1.x += 1;
    leg2.x -= 1;
    leg3.x += 1;
    leg2.z -= 1;
    leg3.z -= 1;
    babyHeadZ = 6.0f;
}
