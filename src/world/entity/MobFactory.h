#pragma once

#include <functional>
#include <map>
#include <memory>

class Level;
class Mob;

// Makes mobs by their saved type id. The mob kinds register their maker
// here; an id without a maker gives null.
class MobFactory {
public:
    using Maker = std::function<Mob*(int typeId, Level* level)>;

    // A new mob owned by the caller, or null for an unknown id.
    static Mob* CreateMob(int typeId, Level* level);
    // A kept sample of the kind for spawn tests, not owned by the caller,
    // or null for an unknown id. It is moved into `level` on every call.
    static Mob* getStaticTestMob(int typeId, Level* level);
    // Replaces the maker and drops the kept samples.
    static void setMaker(Maker maker);

private:
    static Maker& maker();
    static std::map<int, std::unique_ptr<Mob>>& samples();
};
