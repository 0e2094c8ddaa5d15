#pragma once

#include "Image.h"

// Natural terrain tiles: rock, soil, liquids, wood, leaves, ores.
class NaturePainter {
public:
    static Image stone();
    static Image grassTopGrey();
    static Image grassSide(bool snowy);
    static Image dirt();
    static Image cobblestone(bool mossy);
    static Image bedrock();
    static Image water(bool flowing);
    static Image lava(bool flowing);
    static Image sand();
    static Image gravel();
    static Image ore(int kind);  // 0 gold, 1 iron, 2 coal, 3 lapis, 4 diamond, 5 redstone
    static Image logSide(int wood);  // 0 oak, 1 birch, 2 spruce, 3 jungle
    static Image logEnd(int wood);
    static Image leaves(int wood, bool holes);
    static Image sponge();
    static Image clay();
    static Image snow();
    static Image ice();
    static Image obsidian(bool glowing);
    static Image netherrack();
    static Image glowstone();
    static Image farmland(bool wet);
};
