/*
 * Turns a numeric type id into a new mob, through a fixed table or a replacement maker set at run
 * time. CreateMob gives mobs from both sources their postInit, and getStaticTestMob builds on it
 * to keep one result per id for the level last asked about. The maker, the cache and the cached
 * level are function-local statics shared by all callers.
 */
#include "world/entity/MobFactory.h"

#include "world/entity/Mob.h"
#include "world/entity/animal/Chicken.h"
#include "world/entity/animal/Cow.h"
#include "world/entity/animal/Pig.h"
#include "world/entity/animal/Sheep.h"
#include "world/entity/monster/Creeper.h"
#include "world/entity/monster/PigZombie.h"
#include "world/entity/monster/Skeleton.h"
#include "world/entity/monster/Spider.h"
#include "world/entity/monster/Zombie.h"

namespace {

struct MobKind {
    int typeId;
    const char* nameId;
    Mob* (*make)(Level* level); // null while the kind is not built
};

Mob* makeChicken(Level* level) { return new Chicken(level); }
Mob* makeCow(Level* level) { return new Cow(level); }
Mob* makePig(Level* level) { return new Pig(level); }
Mob* makeSheep(Level* level) { return new Sheep(level); }
Mob* makeZombie(Level* level) { return new Zombie(level); }
Mob* makeCreeper(Level* level) { return new Creeper(level); }
Mob* makeSkeleton(Level* level) { return new Skeleton(level); }
Mob* makeSpider(Level* level) { return new Spider(level); }
Mob* makePigZombie(Level* level) { return new PigZombie(level); }

const MobKind KINDS[] = {
    {10, "entity.Chicken", makeChicken},    {11, "entity.Cow", makeCow},
    {12, "entity.Pig", makePig},            {13, "entity.Sheep", makeSheep},
    {32, "entity.Zombie", makeZombie},      {33, "entity.Creeper", makeCreeper},
    {34, "entity.Skeleton", makeSkeleton},  {35, "entity.Spider", makeSpider},
    {36, "entity.PigZombie", makePigZombie},
};

// The result points into the static table, so it stays valid and nobody frees it.
const MobKind* findKind(int typeId) {
    for (const MobKind& kind : KINDS) {
        if (kind.typeId == typeId) return &kind;
    }
    return nullptr;
}

} // namespace

MobFactory::Maker& MobFactory::maker() {
    static Maker current;
    return current;
}

std::map<int, std::unique_ptr<Mob>>& MobFactory::cache() {
    static std::map<int, std::unique_ptr<Mob>> kept;
    return kept;
}

Level*& MobFactory::cacheLevel() {
    static Level* last = nullptr;
    return last;
}

Mob* MobFactory::CreateMob(int typeId, Level* level) {
    Mob* made = nullptr;
    // A set maker replaces the table completely: if it returns null, the table is not tried.
    if (maker()) {
        made = maker()(typeId, level);
    } else if (const MobKind* kind = findKind(typeId); kind != nullptr && kind->make != nullptr) {
        made = kind->make(level);
    }
    // postInit is virtual, so it has to wait until the whole object is constructed; called from
    // Mob's constructor it would not reach an override.
    if (made != nullptr) made->postInit();
    return made;
}

std::string MobFactory::GetMobNameID(int typeId) {
    const MobKind* kind = findKind(typeId);
    return kind != nullptr ? kind->nameId : "";
}

Mob* MobFactory::getStaticTestMob(int typeId, Level* level) {
    auto& kept = cache();
    if (typeId == 0 && level == nullptr) {
        kept.clear();
        cacheLevel() = nullptr;
        return nullptr;
    }
    // Cached mobs were built with the old level. Clearing deletes them, so pointers returned
    // earlier end here.
    if (level != cacheLevel()) kept.clear();
    cacheLevel() = level;
    auto found = kept.find(typeId);
    if (found == kept.end()) {
        found = kept.emplace(typeId, std::unique_ptr<Mob>(CreateMob(typeId, level))).first;
    }
    return found->second.get();
}

void MobFactory::setMaker(Maker m) {
    // Mobs from the previous maker must not be returned under the new one.
    cache().clear();
    cacheLevel() = nullptr;
    maker() = std::move(m);
}
