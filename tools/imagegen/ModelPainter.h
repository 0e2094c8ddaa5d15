#pragma once

#include "Image.h"

// Skins of the mob, armour and block-entity models, painted face by face
// on the box unwrap of each model.
class ModelPainter {
public:
    static Image player();
    static Image zombie();
    static Image pigZombie();
    static Image skeleton();
    static Image creeper();
    static Image spider();
    static Image spiderEyes();
    static Image cow();
    static Image pig();
    static Image saddle();
    static Image chicken();
    static Image sheep(int colour);  // wool data value 0 white .. 15 black
    // material 0 cloth, 1 chain, 2 iron, 3 gold, 4 diamond; layer 1 or 2
    static Image armour(int material, int layer);
    static Image chest(bool large);
    static Image sign();
    static Image minecart();
    static Image camera();
    static Image arrows();
};
