/*
 * Works out which tiles an explosion breaks and whom it hurts, then applies the damage to the
 * level. Rays collect cells through addToBlow(), and finalizeExplosion() later walks them in that
 * same order. The radius is shared by both halves: it scales the ray power and the particle speed,
 * and is doubled only while entities are being hurt. Tile removal runs on host and client alike,
 * while drops and the tiles' own reactions are left to the host.
 */
#include "world/level/Explosion.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "math/AABB.h"
#include "math/Mth.h"
#include "math/Vec3.h"
#include "world/entity/Entity.h"
#include "world/level/Level.h"
#include "world/level/ParticleType.h"
#include "world/tile/Tile.h"

namespace {

constexpr int RAYS_PER_EDGE = 16;
constexpr ParticleType SMOKE = (ParticleType)3;
constexpr ParticleType EXPLODE = (ParticleType)4;

// 1 / sqrt(v) from one Newton step on the bit-level first guess.
float fastInverseSqrt(float v) {
    const int32_t bits = std::bit_cast<int32_t>(v);
    const float guess = std::bit_cast<float>(0x5F3759DF - (bits >> 1));
    return guess * (1.5f - 0.5f * v * guess * guess);
}

// Null stands for id 0 and for ids outside the table, so callers test the result before using it.
Tile* tileOf(int id) { return id > 0 && id < Tile::NUM_TILES ? Tile::tiles[id] : nullptr; }

} // namespace

Explosion::Explosion(Level* lvl, Entity* src, float px, float py, float pz, float r)
    : x(px), y(py), z(pz), radius(r), source(src), level(lvl) {}

// Cells must enter through here: one inserted straight into toBlow would be absent from blowOrder,
// which is the list the later steps walk.
void Explosion::addToBlow(const TilePos& pos) {
    if (toBlow.insert(pos).second) blowOrder.push_back(pos);
}

void Explosion::explode() {
    castRays();
    hurtEntities();
    if (fire) lightFires();
}

void Explosion::castRays() {
    const int last = RAYS_PER_EDGE - 1;
    for (int i = 0; i < RAYS_PER_EDGE; i++) {
        for (int j = 0; j < RAYS_PER_EDGE; j++) {
            for (int k = 0; k < RAYS_PER_EDGE; k++) {
                // Keeps only the shell of the cube: 16 * 16 * 16 points less the 14 * 14 * 14
                // inside leaves 1,352 directions.
                if (i != 0 && i != last && j != 0 && j != last && k != 0 && k != last) continue;
                float dx = (float)i / (float)last * 2.0f - 1.0f;
                float dy = (float)j / (float)last * 2.0f - 1.0f;
                float dz = (float)k / (float)last * 2.0f - 1.0f;
                const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
                dx /= length;
                dy /= length;
                dz /= length;

                // Each ray draws its own strength, which makes the crater uneven. With radius 4, a
                // draw of 0.5 gives (0.7 + 0.3) * 4 = 4.
                float power = (float)((0.7 + (double)level->random.nextFloat() * 0.6) * radius);
                if (power <= 0) continue;
                float px = x, py = y, pz = z;
                while (power > 0) {
                    const TilePos cell(Mth::floor(px), Mth::floor(py), Mth::floor(pz));
                    const int id = level->getTile(cell.x, cell.y, cell.z);
                    bool reached = true;
                    if (id > 0) {
                        Tile* tile = tileOf(id);
                        const float resistance = tile != nullptr ? tile->getExplosionResistance(source) : 0;
                        // Resistance 6 costs (6 + 0.3) * 0.3 = 1.89 per step. Steps are shorter
                        // than a tile, so one tile can charge the same ray several times.
                        power = (float)(power - ((double)resistance + 0.3) * 0.3);
                        reached = power > 0;
                    }
                    // A tile that uses up the ray's last power is not added and stays standing.
                    // Empty cells are added too.
                    if (reached) addToBlow(cell);
                    // This loss applies in empty space as well and ends every ray: power 4 lasts
                    // 18 steps of 0.3 if no tile is met.
                    power = (float)(power - 0.225);
                    px = (float)(px + dx * 0.3);
                    py = (float)(py + dy * 0.3);
                    pz = (float)(pz + dz * 0.3);
                }
            }
        }
    }
}

void Explosion::hurtEntities() {
    const float original = radius;
    // Entities are reached at twice the blast radius. The old value is put back at the end because
    // finalizeExplosion() uses it for particle speed.
    radius *= 2.0f;
    const float r = radius;
    const AABB box((float)Mth::floor(x - r - 1.0f), (float)Mth::floor(y - r - 1.0f),
                   (float)Mth::floor(z - r - 1.0f), (float)Mth::floor(x + r + 1.0f),
                   (float)Mth::floor(y + r + 1.0f), (float)Mth::floor(z + r + 1.0f));
    // A copy: hurting an entity may run level queries that reuse the buffer.
    const std::vector<Entity*> hit = *level->getEntities(source, box);
    const Vec3 centre(x, y, z);
    for (Entity* e : hit) {
        const float dist = e->distanceTo(x, y, z) / r;
        if (dist > 1.0f) continue;
        const float dx = e->x - x;
        const float dy = e->y - y;
        const float dz = e->z - z;
        // For an entity exactly at the centre the estimate is huge but finite, so multiplying it
        // by the zero offsets gives no push; 1 / sqrt(0) would turn the motion into NaN.
        const float inv = fastInverseSqrt(dx * dx + dy * dy + dz * dz);
        const float seen = level->getSeenPercent(centre, e->box);
        const float impact = (1.0f - dist) * seen;
        // For radius 4, r is 8: impact 1 gives 65 damage, impact 0.5 gives 25, and impact 0 still
        // gives 1.
        e->hurt(source, (int)((impact * impact + impact) * 0.5f * 8.0f * r + 1.0f));
        e->motionX += dx * inv * impact;
        e->motionY += dy * inv * impact;
        e->motionZ += dz * inv * impact;
    }
    radius = original;
}

void Explosion::lightFires() {
    if (Tile::fire == nullptr) return;
    for (const TilePos& c : blowOrder) {
        const int id = level->getTile(c.x, c.y, c.z);
        const int below = level->getTile(c.x, c.y - 1, c.z);
        if (id == 0 && Tile::solid[below] && random.genrand_int32() % 3u == 0) {
            level->setTileNoUpdate(c.x, c.y, c.z, Tile::fire->id);
        }
    }
}

void Explosion::finalizeExplosion() {
    // Separate statements fix the order of the two draws, which C++ leaves open within one
    // expression. Equal draws give pitch 0.7.
    const float a = level->random.nextFloat();
    const float b = level->random.nextFloat();
    level->playSound(x, y, z, "random.explode", 4.0f, (1.0f + (a - b) * 0.2f) * 0.7f);

    const bool host = !level->isClientSide;
    const bool drops = host && level->getLevelData()->getGameType() != 1;
    int n = 0;
    for (const TilePos& c : blowOrder) {
        const int id = level->getTile(c.x, c.y, c.z);
        // One burst for every eighth cell, empty ones included, so 20 cells make three.
        if (n % 8 == 0) {
            const float qx = (float)c.x + level->random.nextFloat();
            const float qy = (float)c.y + level->random.nextFloat();
            const float qz = (float)c.z + level->random.nextFloat();
            float vx = qx - x;
            float vy = qy - y;
            float vz = qz - z;
            const float length = std::sqrt(vx * vx + vy * vy + vz * vz);
            const float inv = 1.0f / length;
            const float f1 = level->random.nextFloat();
            const float f2 = level->random.nextFloat();
            const float speed = 0.5f / (radius * length + 0.1f) * (f1 * f2 + 0.3f);
            vx *= inv * speed;
            vy *= inv * speed;
            vz *= inv * speed;
            level->addParticle(EXPLODE, (qx + x) / 2.0f, (qy + y) / 2.0f, (qz + z) / 2.0f, vx, vy,
                               vz, 0);
            level->addParticle(SMOKE, qx, qy, qz, vx, vy, vz, 0);
        }
        if (id != 0) {
            Tile* tile = tileOf(id);
            if (drops && tile != nullptr) {
                // Has to run before the cell is cleared, since it reads the tile's data value from
                // the level.
                tile->spawnResources(level, c.x, c.y, c.z, level->getData(c.x, c.y, c.z), 0.3f);
            }
            if (level->setTileNoUpdate(c.x, c.y, c.z, 0)) level->updateNeighborsAt(c.x, c.y, c.z, 0);
            level->setTileDirty(c.x, c.y, c.z);
            // Called once the cell has been set to 0, using the tile looked up beforehand.
            if (host && tile != nullptr) tile->wasExploded(level, c.x, c.y, c.z);
        }
        n++;
    }
}
