/*
 * Defines the two layers: 15 surrounds Sky, 0 surrounds Block.
 */
#include "world/level/LightLayer.h"

const LightLayer LightLayer::Sky(15);
const LightLayer LightLayer::Block(0);
