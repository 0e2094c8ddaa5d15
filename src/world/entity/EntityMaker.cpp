/*
 * Builds each entity directly and keeps the maker that get hands out in one file-level pointer.
 * Code that goes through get reaches the virtual create calls of whichever maker was last passed
 * to set, for the whole program.
 */
#include "world/entity/EntityMaker.h"

#include "world/entity/MobFactory.h"
#include "world/entity/TripodCamera.h"
#include "world/entity/decoration/HangingEntity.h"
#include "world/entity/decoration/Painting.h"
#include "world/entity/item/Minecart.h"
#include "world/entity/projectile/Arrow.h"
#include "world/entity/projectile/Snowball.h"
#include "world/entity/projectile/ThrownEgg.h"

namespace {
EntityMaker baseMaker;
// Starts at the base maker and set swaps null for it, so callers of get need no null check. An
// installed maker has to stay alive until set replaces it.
EntityMaker* current = &baseMaker;
} // namespace

Entity* EntityMaker::createArrow(Level* level, Mob* shooter, float power, bool critical) {
    if (shooter == nullptr) return nullptr;
    auto* arrow = new Arrow(level, shooter, power);
    arrow->critical = critical ? 1 : 0;
    return arrow;
}

Entity* EntityMaker::createSnowball(Level* level, Mob* thrower) {
    return thrower != nullptr ? new Snowball(level, thrower) : nullptr;
}

Entity* EntityMaker::createThrownEgg(Level* level, Mob* thrower) {
    return thrower != nullptr ? new ThrownEgg(level, thrower) : nullptr;
}

Entity* EntityMaker::createMinecart(Level* level, float x, float y, float z, int type) {
    return Minecart::createMinecart(level, x, y, z, type);
}

Entity* EntityMaker::createPainting(Level* level, int x, int y, int z, int dir) {
    // Only the direction is checked here. Whether the painting fits its wall is a separate
    // question, answered by survives once it exists.
    if (dir < 0 || dir > 3) return nullptr;
    return new Painting(level, x, y, z, dir);
}

bool EntityMaker::survives(Entity* hanging) {
    if (hanging == nullptr) return false;
    // Anything that does not hang has nothing to fit and passes. The test must come before the
    // cast, because static_cast does not check the type.
    if (!hanging->isHangingEntity()) return true;
    return static_cast<HangingEntity*>(hanging)->survives();
}

// Mobs come from the mob factory, which knows every kind that is built.
Mob* EntityMaker::createMob(int typeId, Level* level) { return MobFactory::CreateMob(typeId, level); }
Entity* EntityMaker::createTripodCamera(Level* level, Player* owner, float x, float y, float z) {
    return new TripodCamera(level, owner, x, y, z);
}

EntityMaker* EntityMaker::get() { return current; }

void EntityMaker::set(EntityMaker* maker) { current = maker != nullptr ? maker : &baseMaker; }

// Static, so an installed maker cannot change the names: ids between the two groups, such as 14,
// give the unknown key whatever that maker builds.
std::string EntityMaker::mobNameId(int typeId) {
    switch (typeId) {
    case 10: return "entity.Chicken";
    case 11: return "entity.Cow";
    case 12: return "entity.Pig";
    case 13: return "entity.Sheep";
    case 32: return "entity.Zombie";
    case 33: return "entity.Creeper";
    case 34: return "entity.Skeleton";
    case 35: return "entity.Spider";
    case 36: return "entity.PigZombie";
    default: return "entity.Unknown";
    }
}
