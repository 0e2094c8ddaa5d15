/*
 * Builds a chest from three boxes and copies the lid's angle to the lock before drawing, since
 * both hinge on the same line.
 */
#include "client/model/ChestModel.h"

namespace {

constexpr float SCALE = 0.0625f;

} // namespace

ChestModel::ChestModel(bool large) : large(large) {
    const int texW = large ? 128 : 64;
    const int w = large ? 30 : 14;
    // Both sizes centre on x 8: 1 to 15, or -7 to 23.
    const float px = large ? -7.0f : 1.0f;
    makePart(lid, 0, 0, texW, 64).addBox(0, -5, -14, w, 5, 14, 0.0f);
    lid.setPos(px, 7, 15);
    makePart(lock, 0, 0, texW, 64).addBox(-1, -2, -15, 2, 4, 1, 0.0f);
    lock.setPos(8, 7, 15);
    makePart(bottom, 0, 19, texW, 64).addBox(0, 0, 0, w, 10, 14, 0.0f);
    bottom.setPos(px, 6, 1);
}

void ChestModel::render() {
    lock.xRot = lid.xRot;
    lid.render(SCALE);
    lock.render(SCALE);
    bottom.render(SCALE);
}
