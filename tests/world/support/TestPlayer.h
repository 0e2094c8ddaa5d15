/*
 * Replaces the player's message and screen-opening calls with entries in two lists, so a test can
 * check what a tile asked for and in which order.
 */
#pragma once

#include <string>
#include <vector>

#include "world/entity/player/Player.h"

namespace testworld {

// A player that records what the tiles ask of it.
class TestPlayer : public Player {
public:
    void displayClientMessage(const std::string& message) override { messages.push_back(message); }
    void startCrafting(int x, int y, int z, int size) override {
        // Position 1, 2, 3 with size 9 is logged as "craft 1,2,3 9".
        calls.push_back("craft " + std::to_string(x) + "," + std::to_string(y) + "," +
                        std::to_string(z) + " " + std::to_string(size));
    }
    void startStonecutting(int, int, int) override { calls.push_back("stonecut"); }
    void openFurnace(FurnaceTileEntity*) override { calls.push_back("furnace"); }
    void openContainer(ChestTileEntity*) override { calls.push_back("chest"); }

    std::vector<std::string> messages;
    std::vector<std::string> calls;
};

} // namespace testworld
