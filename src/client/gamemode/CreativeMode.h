#pragma once

#include "client/gamemode/GameMode.h"

// Tiles break at once and, while the input is held, one every 10 ticks;
// placed and used items stay intact; the player may fly and is not hurt.
class CreativeMode : public GameMode {
public:
    // Ticks between two breaks while the destroy input is held.
    static constexpr int REPEAT_TICKS = 10;

    explicit CreativeMode(Cubeshire* game);

    void startDestroyBlock(int x, int y, int z, int face) override;
    void continueDestroyBlock(int x, int y, int z, int face) override;
    bool isCreativeType() override { return true; }
    void initAbilities(Abilities& abilities) override;
    void releaseUsingItem(Player* player) override;

    // Puts out a fire on the face, then breaks the tile.
    void creativeDestroyBlock(int x, int y, int z, int face);
};
