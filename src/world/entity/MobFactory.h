#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

class Level;
class Mob;

// Makes mobs by their saved type id (10 chicken, 11 cow, 12 pig, 13 sheep,
// 32 zombie, 33 creeper, 34 skeleton, 35 spider, 36 pig zombie), names
// their kinds, and keeps one test mob per id for spawn-position checks.
class MobFactory {
public:
    using Maker = std::function<Mob*(int typeId, Level* level)>;

    // A new mob at full health owned by the caller, or null for an id
    // whose kind this program cannot make.
    static Mob* CreateMob(int typeId, Level* level);
    // The translation key of the kind ("entity.Zombie"), empty for others.
    static std::string GetMobNameID(int typeId);
    // A cached mob of the kind for spawn tests, owned by the cache (null
    // for unknown ids, and that null is cached too). A call with another
    // level than the previous one first empties the cache; (0, null)
    // empties it and returns null.
    static Mob* getStaticTestMob(int typeId, Level* level);
    // Replaces the table by a maker of the caller's (null restores the
    // table) and empties the cache; for tests that need stand-in kinds.
    static void setMaker(Maker maker);

private:
    static Maker& maker();
    static std::map<int, std::unique_ptr<Mob>>& cache();
    static Level*& cacheLevel();
};
