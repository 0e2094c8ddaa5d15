/*
 * Spawns an animal beside the clicked face, with the stack's aux value choosing the mob type, icon
 * and name. useOn works out the position and spawnMobAt creates, checks and adds the mob.
 */
#include "world/item/MonsterPlacerItem.h"

#include "client/I18n.h"
#include "world/Facing.h"
#include "world/entity/EntityMaker.h"
#include "world/entity/Mob.h"
#include "world/entity/player/Player.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/level/MobSpawner.h"
#include "world/tile/Tile.h"

MonsterPlacerItem::MonsterPlacerItem(int number) : Item(number) {
    stackedByData = true;
    maxDamage = 0;
    // Icons are fetched once here because getIcon returns pointers into this array.
    for (int i = 0; i < 4; i++) icons[i] = getTextureUVCoordinateSet("spawn_egg", i);
}

const TextureUVCoordinateSet* MonsterPlacerItem::getIcon(int aux, int, bool) const {
    switch (aux) {
    case 11: return &icons[1];
    case 12: return &icons[2];
    case 13: return &icons[3];
    // Aux values without a picture of their own share the first icon.
    default: return &icons[0];
    }
}

std::string MonsterPlacerItem::getName(const ItemInstance* stack) const {
    // A null stack is named as aux 0.
    const int aux = stack != nullptr ? stack->getAuxValue() : 0;
    return I18n::get(getDescriptionId(stack) + ".name") + " " +
           I18n::get(EntityMaker::mobNameId(aux) + ".name");
}

bool MonsterPlacerItem::useOn(ItemInstance* stack, Player* player, Level* level, int x, int y,
                              int z, int face, float, float, float) {
    // The client reports success without checks; spawning and the count change happen on the
    // server side.
    if (level->isClientSide) return true;
    // A face from outside the six is refused before it indexes the steps.
    if (face < 0 || face > 5) return false;
    const int tile = level->getTile(x, y, z);
    // The tile must be read before the step below moves x, y and z. On top of a fence at y 64 the
    // mob starts at 65.5, elsewhere at 65.
    const float offset =
        face == 1 && Tile::fence != nullptr && tile == Tile::fence->id ? 0.5f : 0.0f;
    Facing::step(face, x, y, z);
    Mob* mob = spawnMobAt(level, stack->getAuxValue(), (float)x + 0.5f, (float)y + offset,
                          (float)z + 0.5f);
    // A failed spawn costs nothing, nor does one by a player with instabuild.
    if (mob != nullptr && !player->abilities.instabuild) stack->count--;
    return true;
}

Mob* MonsterPlacerItem::spawnMobAt(Level* level, int mobType, float x, float y, float z) {
    Mob* mob = EntityMaker::get()->createMob(mobType, level);
    if (mob == nullptr) return nullptr;
    if (mob->getCreatureBaseType() != 2) { // only animals
        delete mob;
        return nullptr;
    }
    mob->moveTo(x, y, z, level->random.nextFloat() * 360.0f, 0.0f);
    // An animal from an egg may hatch as a baby.
    MobSpawner::finalizeMobSettings(mob, level, 0, 0, 0);
    // Until the level accepts the mob, this method owns it and must delete it.
    if (!level->addEntity(mob)) {
        delete mob;
        return nullptr;
    }
    return mob;
}
