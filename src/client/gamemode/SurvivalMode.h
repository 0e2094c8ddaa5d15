#pragma once

#include "client/gamemode/GameMode.h"

// Tiles break gradually by their destroy progress and drop what they yield;
// tools wear; the player can be hurt.
class SurvivalMode : public GameMode {
public:
    explicit SurvivalMode(Cubeshire* game);

    void startDestroyBlock(int x, int y, int z, int face) override;
    bool destroyBlock(int x, int y, int z, int face) override;
    void continueDestroyBlock(int x, int y, int z, int face) override;
    void stopDestroyBlock() override;
    bool canHurtPlayer() override { return true; }
    bool isSurvivalType() override { return true; }
    void initAbilities(Abilities& abilities) override;

    // The tile being broken.
    int xDestroyBlock = -1, yDestroyBlock = -1, zDestroyBlock = -1;
};
