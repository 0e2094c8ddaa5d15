#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "client/support/DataFolderGame.h"
#include "world/level/Level.h"
#include "world/level/storage/LevelSettings.h"
#include "world/tile/Tile.h"

// The window run of a new survival world (SurvivalFlowTest) plays seed 867
// without ever turning sideways: it relies on this layout in front of the
// new player, who looks along +z. A change to world generation that moves
// it shows here first, with the cells that differ.
class SurvivalFlowWorldTest : public DataFolderGameTest {};

TEST_F(SurvivalFlowWorldTest, Seed867PutsATreeBeforeTheNewPlayerOverSolidGround) {
    DataFolderGame game(root);
    game.selectLevel("flow", "flow", LevelSettings(867, 0));
    game.tickUntilReady();
    ASSERT_NE(game.player, nullptr);
    EXPECT_FLOAT_EQ(game.player->yaw, 0.0f) << "the new player looks along +z";
    EXPECT_FLOAT_EQ(game.player->x - std::floor(game.player->x), 0.5f) << "in the middle of a column";
    const int x = static_cast<int>(std::floor(game.player->x));
    const int z = static_cast<int>(std::floor(game.player->z));
    const int feet = static_cast<int>(std::floor(game.player->y - game.player->positionHeight + 0.01f));
    Level* level = game.level;
    auto at = [&](int dy, int dz) { return level->getTile(x, feet + dy, z + dz); };
    const int log = Tile::treeTrunk->id, leaf = Tile::leaves->id;
    auto soil = [](int id) { return id == Tile::grass->id || id == Tile::dirt->id; };
    auto solid = [&](int id) { return id == Tile::rock->id || soil(id); };

    struct Cell {
        const char* what;
        int dy, dz;
        bool holds;
    };
    const Cell cells[] = {
        {"the way to the trunk, feet", 0, 1, at(0, 1) == 0},
        {"the way to the trunk, head", 1, 1, at(1, 1) == 0},
        {"the trunk's first log", 0, 2, at(0, 2) == log},
        {"its second", 1, 2, at(1, 2) == log},
        {"its third", 2, 2, at(2, 2) == log},
        {"its fourth", 3, 2, at(3, 2) == log},
        {"its fifth", 4, 2, at(4, 2) == log},
        {"past the trunk, feet", 0, 3, at(0, 3) == 0},
        {"past the trunk, head", 1, 3, at(1, 3) == 0},
        {"where the player stops, feet", 0, 4, at(0, 4) == 0},
        {"where the player stops, head", 1, 4, at(1, 4) == 0},
        {"the table's place", 0, 5, at(0, 5) == 0},
        {"the leaf that stops the walk", 1, 5, at(1, 5) == leaf},
        {"ground under the way", -1, 1, soil(at(-1, 1))},
        {"ground under the trunk", -1, 2, soil(at(-1, 2))},
        {"ground past it", -1, 3, soil(at(-1, 3))},
        {"ground where the player stops", -1, 4, soil(at(-1, 4))},
        {"ground under the table", -1, 5, soil(at(-1, 5))},
    };
    for (const Cell& c : cells)
        EXPECT_TRUE(c.holds) << c.what << " (" << c.dy << ", " << c.dz << "): " << at(c.dy, c.dz);

    // The shaft is dug under where the player stops and its wall is the
    // next column on: both solid to well below any depth the run reaches,
    // with stone enough for a furnace and one more above that.
    int stone = 0;
    for (int depth = 1; depth <= 30; depth++) {
        EXPECT_TRUE(solid(at(-depth, 4))) << "shaft at depth " << depth << ": " << at(-depth, 4);
        EXPECT_TRUE(solid(at(-depth, 5))) << "wall at depth " << depth << ": " << at(-depth, 5);
        if (depth <= 20 && at(-depth, 4) == Tile::rock->id) stone++;
    }
    EXPECT_GE(stone, 9);
}
