/*
 * Fills the table of tile ids that describes the reactor structure, one character of a layer
 * string for each position.
 */
#include "world/tile/entity/NetherReactorPattern.h"

#include "world/tile/Tile.h"

NetherReactorPattern::NetherReactorPattern() {
    // 'g' gold block, 's' stone brick, 'c' the core, '.' air; rows by x.
    static const char LAYERS[3][10] = {"gsgsssgsg", "s.s.c.s.s", ".s.sss.s."};
    // The fixed ids stand in when a tile is not registered.
    const int gold = Tile::goldBlock != nullptr ? Tile::goldBlock->id : 41;
    const int stone = Tile::stoneBrick != nullptr ? Tile::stoneBrick->id : 4;
    const int core = Tile::netherReactor != nullptr ? Tile::netherReactor->id : 247;
    for (int layer = 0; layer < 3; layer++) {
        for (int i = 0; i < 9; i++) {
            int id = 0;
            switch (LAYERS[layer][i]) {
            case 'g': id = gold; break;
            case 's': id = stone; break;
            case 'c': id = core; break;
            default: break;
            }
            // Within a layer i is x * 3 + z, as getTileAt() reads it: i = 4 is x 1, z 1, the
            // centre column.
            ids[layer * 9 + i] = id;
        }
    }
}
