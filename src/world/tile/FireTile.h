#pragma once

#include "world/tile/Tile.h"

// Fire: ages through its data, spreads to and consumes flammable tiles by two
// per-id odds tables, and goes out without ground or fuel.
class FireTile : public Tile {
public:
    // Reads the ids of the flammable tiles from their statics, so it is
    // built after them.
    FireTile(int id, const std::string& texture);

    bool isCubeShaped() override;
    int getRenderShape() override;
    AABB* getAABB(Level* level, int x, int y, int z) override;
    bool isSolidRender() override;
    using Tile::mayPick;
    bool mayPick() override;
    using Tile::mayPlace;
    bool mayPlace(Level* level, int x, int y, int z) override;
    int getTickDelay() override;
    void tick(Level* level, int x, int y, int z, Random* random) override;
    void animateTick(Level* level, int x, int y, int z, Random* random) override;
    void neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                         int changedId) override;
    void onPlace(Level* level, int x, int y, int z) override;
    int getResourceCount(Random* random) override;
    int getRenderLayer() override;

    bool canBurn(LevelSource* source, int x, int y, int z);
    bool isValidFireLocation(Level* level, int x, int y, int z);
    int getFireOdds(Level* level, int x, int y, int z);
    int getFlammability(Level* level, int x, int y, int z, int odds);
    void checkBurn(Level* level, int x, int y, int z, int chance, Random* random);

    int flameOdds[NUM_TILES] = {};
    int burnOdds[NUM_TILES] = {};

private:
    void setFlammable(const Tile* tile, int flame, int burn);
    void burnAll(Level* level, int x, int y, int z, Random* random);
    void spread(Level* level, int x, int y, int z, int age, Random* random);
    int oddsAt(LevelSource* source, int x, int y, int z);
};
