#pragma once

#include "world/tile/Tile.h"

class FallingTile;

// A tile that falls when nothing holds it up (sand, gravel).
class HeavyTile : public Tile {
public:
    HeavyTile(int id, const std::string& texture);
    HeavyTile(int id, const std::string& texture, const Material* material);

    int getTickDelay() override;
    void tick(Level* level, int x, int y, int z, Random* random) override;
    // Only a tile with room below it can fall. Final: preparing a level
    // tests a heavy tile's idle tick by this rule straight from its chunk.
    bool canTickChange(Level* level, int x, int y, int z) final;
    void neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                         int changedId) override;
    void onPlace(Level* level, int x, int y, int z) override;
    // Called with the new falling entity just before it joins the level.
    virtual void falling(FallingTile* entity);
    virtual void onLand(Level* level, int x, int y, int z, int data);

    // Air, fire, water and lava let a heavy tile fall through.
    static bool isFree(Level* level, int x, int y, int z);
    static bool letsFall(int tileId);
    void checkSlide(Level* level, int x, int y, int z);

    // Set around chunk decoration: heavy tiles then drop in one step.
    static bool instaFall;
};
