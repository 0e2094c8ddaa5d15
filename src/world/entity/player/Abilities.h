#pragma once

class CompoundTag;

// What the game mode allows the player, saved inside the player's tag data
// as the compound "abilities" of four bytes.
class Abilities {
public:
    void addSaveData(CompoundTag* tag) const;
    // Without an "abilities" compound the flags stay as they are.
    void loadSaveData(CompoundTag* tag);

    bool invulnerable = false;
    bool flying = false;
    bool mayfly = false;
    bool instabuild = false;
};
