#pragma once

class Abilities;
class Cubeshire;
class Entity;
class ItemInstance;
class Level;
class LocalPlayer;
class Player;
class Tile;
class Vec3;

// The rules by which the local player breaks tiles, uses items and fights.
// The main game object owns one at a time and calls it from its tick and
// its build actions; the host's network handler calls it for remote players.
// It carries the destroy progress that the cracks on a tile show.
class GameMode {
public:
    explicit GameMode(Cubeshire* game);
    virtual ~GameMode() = default;

    virtual void initLevel(Level* /*level*/) {}
    // The bow rule, then the tile breaks at once.
    virtual void startDestroyBlock(int x, int y, int z, int face);
    // Breaks the tile for the local player; false when nothing was removed.
    virtual bool destroyBlock(int x, int y, int z, int face);
    // Once per tick while the destroy input is held on a tile.
    virtual void continueDestroyBlock(int x, int y, int z, int face) = 0;
    virtual void stopDestroyBlock() {}
    virtual void tick();
    // Hands the cracks to draw (interpolated by alpha) to the level renderer.
    virtual void render(float alpha);
    virtual float getPickRange() { return 5.0f; }
    virtual bool useItem(Player* player, Level* level, ItemInstance* item);
    virtual bool useItemOn(Player* player, Level* level, ItemInstance* item, int x, int y, int z, int face,
                           const Vec3& hit);
    virtual LocalPlayer* createPlayer(Level* level);
    virtual void initPlayer(Player* player);
    virtual void adjustPlayer(Player* /*player*/) {}
    virtual bool canHurtPlayer() { return false; }
    virtual void interact(Player* player, Entity* entity);
    virtual void attack(Player* player, Entity* entity);
    virtual bool handleInventoryMouseClick(int, int, int, Player*) { return false; }
    virtual void handleCloseInventory(int, Player*) {}
    virtual bool isCreativeType() { return false; }
    virtual bool isSurvivalType() { return false; }
    virtual void initAbilities(Abilities& /*abilities*/) {}
    virtual void releaseUsingItem(Player* player);

    // The progress shown by the last render (0 while nothing is dug).
    float getShownDestroyProgress() const { return shownDestroyProgress; }

    Cubeshire* game; // not owned
    float oDestroyProgress = 0;
    float destroyProgress = 0;
    int destroyTicks = 0;
    int destroyDelay = 0;

protected:
    // The tile at x, y, z, or null for air and unknown ids.
    Tile* tileAt(int x, int y, int z) const;
    // A held bow draws instead of digging.
    bool carriesBow() const;
    void playTileSound(Tile* tile, bool breaking, int x, int y, int z);

private:
    float shownDestroyProgress = 0;
};
