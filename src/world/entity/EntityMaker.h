#pragma once

#include <string>

class Entity;
class Level;
class Mob;
class Player;

// Makes the entities that items and tile entities put into a level
// (projectiles, minecarts, paintings, mobs, the tripod camera). The base
// makes the arrows, thrown things, minecarts, paintings, tripod cameras and
// (through the mob factory) mobs; kinds it cannot make (null) are treated
// by a caller like one that does not fit. Tests
// install a maker of their own.
// Whatever a maker returns is owned by the caller.
class EntityMaker {
public:
    virtual ~EntityMaker() = default;

    virtual Entity* createArrow(Level* level, Mob* shooter, float power, bool critical);
    virtual Entity* createSnowball(Level* level, Mob* thrower);
    virtual Entity* createThrownEgg(Level* level, Mob* thrower);
    virtual Entity* createMinecart(Level* level, float x, float y, float z, int type);
    // A painting hanging on the tile at x, y, z, facing dir (0..3).
    virtual Entity* createPainting(Level* level, int x, int y, int z, int dir);
    // Whether a hanging entity fits where it was made.
    virtual bool survives(Entity* hanging);
    // A mob of the saved type id (10 chicken .. 36 pig zombie), or null;
    // the base asks the mob factory.
    virtual Mob* createMob(int typeId, Level* level);
    virtual Entity* createTripodCamera(Level* level, Player* owner, float x, float y, float z);

    // The name key of a mob type ("entity.Chicken" ..), "entity.Unknown"
    // for other ids.
    static std::string mobNameId(int typeId);

    // The maker in use; never null.
    static EntityMaker* get();
    // Installs a maker (not owned); null puts the base back.
    static void set(EntityMaker* maker);
};
