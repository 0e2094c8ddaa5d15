#pragma once

#include <string>

#include "Image.h"

// Item icons: transparent 16 x 16 sprites with binary alpha and a dark rim.
class ItemPainter {
public:
    // Tier 0 wood/cloth, 1 stone/chain, 2 iron, 3 gold, 4 diamond.
    static Image tool(const std::string& kind, int tier);
    static Image armour(const std::string& kind, int tier);
    static Image armourSlot(int slot);  // empty-slot silhouettes 0 helmet .. 3 boots
    static Image bow(int stage);  // 0 standby, 1..3 pulling
    static Image bucket(int content);  // 0 empty, 1 milk, 2 water, 3 lava
    static Image dye(int colour);
    static Image spawnEgg(int kind);  // 0 chicken, 1 cow, 2 pig, 3 sheep
    // Every other icon by its atlas entry name.
    static Image named(const std::string& name);
};
