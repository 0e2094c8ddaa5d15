#include "world/entity/item/PrimedTnt.h"

PrimedTnt::PrimedTnt(Level* lvl, float px, float py, float pz) {
    level = lvl;
    setPos(px, py, pz);
    xo = px;
    yo = py;
    zo = pz;
}
