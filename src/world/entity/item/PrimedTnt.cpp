#include "world/entity/item/PrimedTnt.h"

#include "world/level/Level.h"

PrimedTnt::PrimedTnt(Level* lvl, float px, float py, float pz) {
    level = lvl;
    setPos(px, py, pz);
    xo = px;
    yo = py;
    zo = pz;
}

void PrimedTnt::tick() {
    if (life-- > 0) return;
    remove();
    if (level != nullptr) level->explode(this, x, y, z, POWER);
}
