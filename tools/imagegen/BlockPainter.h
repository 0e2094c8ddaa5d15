#pragma once

#include "Image.h"

// Crafted and built terrain tiles: planks, bricks, metal blocks, furniture,
// machines, rails, crack stages.
class BlockPainter {
public:
    static Image planks(int wood);  // 0 oak, 1 spruce, 2 birch, 3 jungle
    static Image sandstone(int face);  // 0 side, 1 carved, 2 smooth, 3 top, 4 bottom
    static Image bed(int part);  // the six bed sets in order
    static Image glass();
    static Image glassPaneEdge();
    static Image metalBlock(int kind);  // 0 gold, 1 iron, 2 diamond, 3 lapis, 4 coal
    static Image wool(int colour);
    static Image stoneSlab(bool side);
    static Image brick();
    static Image netherBrick();
    static Image tnt(int face);  // 0 side, 1 top, 2 bottom
    static Image bookshelf();
    static Image craftingTable(int face);  // 0 top, 1 x sides, 2 z sides
    static Image furnace(int face);  // 0 front, 1 lit front, 2 side, 3 top
    static Image door(bool iron, bool upper);
    static Image trapdoor();
    static Image ladder();
    static Image rail(int kind);  // 0 straight, 1 turned, 2 powered
    static Image web();
    static Image stoneBricks(int kind);  // 0 plain, 1 mossy, 2 cracked, 3 chiselled
    static Image ironBars();
    static Image melon(bool top);
    static Image pumpkin(int face);  // 0 top, 1 side, 2 face, 3 lit face
    static Image cake(int face);  // 0 top, 1 bottom, 2 inner, 3 side
    static Image cactus(int face);  // 0 top, 1 side, 2 bottom
    static Image quartz(int face);  // seven sets in order
    static Image hay(bool side);
    static Image stonecutter(int face);
    static Image reactorCore(int stage);
    static Image missing();
    static Image fire();
    static Image chest(int face);  // 0 top, 1 side, 2 front
    static Image crack(int stage);
};
