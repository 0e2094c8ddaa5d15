/*
 * Switches one ore between two tiles: use, stepOn and attack all go through interact, which
 * replaces the dark tile with the lit one, and tick puts the dark one back. Since lit belongs to
 * the tile object and not to a cell, changing state means writing another tile id into the level.
 */
#include "world/tile/RedStoneOreTile.h"

#include "math/Random.h"
#include "world/item/Item.h"
#include "world/level/Level.h"
#include "world/material/Material.h"
#include "world/tile/ObsidianTile.h"

RedStoneOreTile::RedStoneOreTile(int id, const std::string& texture, bool isLit)
    : Tile(id, texture, Material::stone), lit(isLit ? 1 : 0) {
    // The dark tile needs no ticks, as tick acts only when lit is set.
    if (isLit) setTicking(true);
}

int RedStoneOreTile::getTickDelay() { return 30; }

void RedStoneOreTile::tick(Level* level, int x, int y, int z, Random*) {
    if (lit != 0 && Tile::redStoneOre != nullptr) level->setTile(x, y, z, Tile::redStoneOre->id, 2);
}

void RedStoneOreTile::animateTick(Level* level, int x, int y, int z, Random*) {
    if (lit != 0) poofParticles(level, x, y, z);
}

int RedStoneOreTile::getResource(int, Random*) {
    return Item::redStone != nullptr ? Item::redStone->id : 0;
}

int RedStoneOreTile::getResourceCount(Random* random) {
    return 4 + (int)(random->genrand_int32() & 1u);
}

bool RedStoneOreTile::use(Level* level, int x, int y, int z, Player* player) {
    interact(level, x, y, z);
    // Lighting the ore doesn't decide the result; the base class does.
    return Tile::use(level, x, y, z, player);
}

void RedStoneOreTile::stepOn(Level* level, int x, int y, int z, Entity*) {
    interact(level, x, y, z);
}

void RedStoneOreTile::attack(Level* level, int x, int y, int z, Player*) {
    interact(level, x, y, z);
}

void RedStoneOreTile::interact(Level* level, int x, int y, int z) {
    poofParticles(level, x, y, z);
    // Touching an ore that is already lit still shows dust but writes nothing to the level.
    if (lit == 0 && Tile::redStoneOre_lit != nullptr) {
        level->setTile(x, y, z, Tile::redStoneOre_lit->id, 2);
    }
}

void RedStoneOreTile::poofParticles(Level* level, int x, int y, int z) {
    ObsidianTile::poofParticles(level, x, y, z);
}
