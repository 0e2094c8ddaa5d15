/*
 * Runs particles through a cycle of spawning, ticking, drawing and reuse. instance takes a pooled
 * object or creates one, starts it with _init and files it in the list of its atlas; tick advances
 * the lists and moves removed particles into the pool of their type. render sets the camera state
 * once and then draws one batch per non-empty atlas. Pointers handed out stay owned by the engine,
 * so callers must not delete them or keep them past the particle's life.
 */
#include "client/particle/ParticleEngine.h"

#include <cmath>
#include <epoxy/gl.h>

#include "client/particle/BreakingItemParticle.h"
#include "client/particle/BubbleParticle.h"
#include "client/particle/CritParticle2.h"
#include "client/particle/ExplodeParticle.h"
#include "client/particle/FlameParticle.h"
#include "client/particle/HeartParticle.h"
#include "client/particle/LavaParticle.h"
#include "client/particle/MobFlameParticle.h"
#include "client/particle/RedDustParticle.h"
#include "client/particle/SmokeParticle.h"
#include "client/particle/TerrainParticle.h"
#include "client/renderer/DisableState.h"
#include "client/renderer/EnableState.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/texture/Textures.h"
#include "world/entity/Mob.h"
#include "world/item/Item.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

namespace {
// Must match the TerrainParticle case in create.
constexpr ParticleType TERRAIN = ParticleType(15);
}

ParticleEngine::ParticleEngine(Level* level, Textures* textures) : level(level), textures(textures) {
    if (textures != nullptr) textures->loadTexture(Particle::PARTICLE_ATLAS, true, false);
}

// Defined here because deleting through unique_ptr needs the complete Particle type, which the
// header only forward-declares.
ParticleEngine::~ParticleEngine() { clear(); }

// The result has not been through _init and is in no list; instance does both. A type without a
// case gives null.
std::unique_ptr<Particle> ParticleEngine::create(ParticleType type) {
    const std::string& atlas = Particle::PARTICLE_ATLAS;
    switch (static_cast<int>(type)) {
    case 1: return std::make_unique<BubbleParticle>(level, type, atlas);
    case 2: return std::make_unique<CritParticle2>(level, type, atlas);
    case 3: return std::make_unique<SmokeParticle>(level, type, atlas);
    case 4: return std::make_unique<ExplodeParticle>(level, type, atlas);
    case 5: return std::make_unique<FlameParticle>(level, type, atlas);
    case 6: return std::make_unique<LavaParticle>(level, type, atlas);
    case 8: return std::make_unique<RedDustParticle>(level, type, atlas);
    // Item crumbs are cut from the item icons, so they are filed (and drawn)
    // under the items atlas.
    case 9: return std::make_unique<BreakingItemParticle>(level, type, Particle::ITEMS_ATLAS);
    case 10: return std::make_unique<BreakingItemParticle>(level, type, Particle::ITEMS_ATLAS, Item::snowBall);
    case 13: return std::make_unique<MobFlameParticle>(level, type, MobFlameParticle::FLAME_ATLAS);
    case 14: return std::make_unique<HeartParticle>(level, type, atlas);
    case 15: return std::make_unique<TerrainParticle>(level, type, Particle::TERRAIN_ATLAS);
    default: return nullptr;
    }
}

// Takes from the back of the pool. The particle still carries the state of its last life until
// _init runs.
std::unique_ptr<Particle> ParticleEngine::_get(ParticleType type) {
    const int t = static_cast<int>(type);
    if (t < 0 || t >= TYPE_COUNT || pools[t].empty()) return nullptr;
    // Moved out before pop_back, which would otherwise destroy the particle with its slot.
    std::unique_ptr<Particle> p = std::move(pools[t].back());
    pools[t].pop_back();
    return p;
}

void ParticleEngine::_release(std::unique_ptr<Particle> p) {
    if (!p) return;
    const int t = static_cast<int>(p->particleType);
    // A particle whose type is out of range is not pooled and is destroyed when p goes out of
    // scope.
    if (t >= 0 && t < TYPE_COUNT) pools[t].push_back(std::move(p));
}

// Adds an empty list the first time an atlas is named. That can reallocate the vector, so
// references to earlier lists must not be held across a call.
ParticleEngine::AtlasList& ParticleEngine::listFor(const std::string& atlasName) {
    for (AtlasList& list : lists)
        if (list.name == atlasName) return list;
    lists.push_back(AtlasList{atlasName, {}});
    return lists.back();
}

const ParticleEngine::AtlasList* ParticleEngine::findList(const std::string& atlasName) const {
    for (const AtlasList& list : lists)
        if (list.name == atlasName) return &list;
    return nullptr;
}

Particle* ParticleEngine::addLive(std::unique_ptr<Particle> p) {
    // Taken before the move, which leaves p empty.
    Particle* raw = p.get();
    listFor(raw->atlasName).particles.push_back(std::move(p));
    return raw;
}

// Returns null only when the pool is empty and create has no kind for the type. The particle has
// already ticked once on return and may even be marked removed, as a bubble outside water is; it
// is listed all the same and pooled by the next tick.
Particle* ParticleEngine::instance(ParticleType type, float x, float y, float z, float xa, float ya, float za,
                                   int data) {
    std::unique_ptr<Particle> p = _get(type);
    if (!p) p = create(type);
    if (!p) return nullptr;
    // A pooled particle may come from a level since left.
    p->level = level;
    // The level has to be set first, since the tick inside _init may read it.
    p->_init(x, y, z, xa, ya, za, data);
    return addLive(std::move(p));
}

Particle* ParticleEngine::terrain(float x, float y, float z, float xa, float ya, float za, int tileData) {
    return instance(TERRAIN, x, y, z, xa, ya, za, tileData);
}

void ParticleEngine::crack(int x, int y, int z, int face) {
    if (level == nullptr) return;
    const int id = level->getTile(x, y, z);
    Tile* tile = id > 0 && id < Tile::NUM_TILES ? Tile::tiles[id] : nullptr;
    if (tile == nullptr) return;
    const int d = level->getData(x, y, z);
    const float r1 = random.nextFloat();
    const float r2 = random.nextFloat();
    const float r3 = random.nextFloat();
    float px = x + r1 * (tile->maxX - tile->minX - 0.2f) + 0.1f + tile->minX;
    float py = y + r2 * (tile->maxY - tile->minY - 0.2f) + 0.1f + tile->minY;
    float pz = z + r3 * (tile->maxZ - tile->minZ - 0.2f) + 0.1f + tile->minZ;
    switch (face) {
    case 0: py = y + tile->minY - 0.1f; break;
    case 1: py = y + tile->maxY + 0.1f; break;
    case 2: pz = z + tile->minZ - 0.1f; break;
    case 3: pz = z + tile->maxZ + 0.1f; break;
    case 4: px = x + tile->minX - 0.1f; break;
    case 5: px = x + tile->maxX + 0.1f; break;
    default: break;
    }
    // Tile id and data share one int: id 1 with data 2 becomes 131073. The result is not null,
    // because create has a case for TERRAIN.
    Particle* p = terrain(px, py, pz, 0, 0, 0, id | d << 16);
    // Applied after spawning, since _init resets motion, size and box.
    p->setPower(0.2f);
    p->scale(0.6f);
}

// Three by three columns of two layers each; the bottom layer stays empty.
void ParticleEngine::destroy(int x, int y, int z) {
    if (level == nullptr) return;
    const int id = level->getTile(x, y, z);
    if (id <= 0 || id >= Tile::NUM_TILES || Tile::tiles[id] == nullptr) return;
    const int d = level->getData(x, y, z);
    for (int i = 0; i < 3; i++)
        for (int k = 1; k < 3; k++)
            for (int j = 0; j < 3; j++) {
                // Offsets are the centres of a 3 by 3 by 3 grid: 1/6, 1/2 and 5/6.
                const float fx = (i + 0.5f) / 3, fy = (k + 0.5f) / 3, fz = (j + 0.5f) / 3;
                // The motion points away from the tile's centre: an offset of 1/6 gives about
                // -0.67, 1/2 gives 0 and 5/6 gives about 0.67.
                terrain(x + fx, y + fy, z + fz, (fx - 0.5f) * 2, (fy - 0.5f) * 2, (fz - 0.5f) * 2, id | d << 16);
            }
}

// Walks by index: a ticking particle may spawn another (lava pops smoke),
// which joins the end of a list and is ticked in this same pass.
void ParticleEngine::tick() {
    for (size_t l = 0; l < lists.size(); l++) {
        // Survivors are packed to the front in order. If the second of three dies, the third moves
        // from slot 2 to slot 1 and the list shrinks to two.
        size_t kept = 0;
        for (size_t i = 0; i < lists[l].particles.size(); i++) {
            Particle* p = lists[l].particles[i].get();
            p->tick();
            // Fetched after the tick, because a spawn during it may have reallocated either
            // vector; the particle itself does not move, so p stays valid.
            std::vector<std::unique_ptr<Particle>>& live = lists[l].particles;
            if (p->removed)
                _release(std::move(live[i]));
            else if (kept != i)
                live[kept++] = std::move(live[i]);
            else
                kept++;
        }
        // The slots from kept onwards have been moved from, so only empty pointers are dropped.
        lists[l].particles.resize(kept);
    }
}

// Writes the statics that emitQuad reads, so it must run before tesselate in a frame. A camera
// that is not a mob gets a zero view direction, which cancels viewDirOffset.
ParticleEngine::CameraAxes ParticleEngine::setCamera(Entity* camera, float a) {
    Particle::playerViewDir =
        camera->isMob() ? static_cast<Mob*>(camera)->getViewVector(a) : Vec3(0, 0, 0);
    const float yaw = camera->yaw * 3.1416f / 180.0f;
    const float pitch = camera->pitch * 3.1416f / 180.0f;
    Particle::xOff = camera->prevX + (camera->x - camera->prevX) * a;
    Particle::yOff = camera->prevY + (camera->y - camera->prevY) * a;
    Particle::zOff = camera->prevZ + (camera->z - camera->prevZ) * a;
    CameraAxes axes;
    // (xa, 0, za) is the sideways axis and (xa2, ya, za2) the upward one. At yaw 0 and pitch 0
    // they are x and y; at pitch 90 the upward axis becomes z and the squares lie flat.
    axes.xa = std::cos(yaw);
    axes.ya = std::cos(pitch);
    axes.za = std::sin(yaw);
    axes.xa2 = -std::sin(yaw) * std::sin(pitch);
    axes.za2 = std::cos(yaw) * std::sin(pitch);
    return axes;
}

// Expects t to have an open batch; an atlas without a list adds nothing.
void ParticleEngine::tesselate(const std::string& atlasName, Tesselator& t, float a, const CameraAxes& axes) {
    const AtlasList* list = findList(atlasName);
    if (list == nullptr) return;
    for (const std::unique_ptr<Particle>& p : list->particles)
        p->render(t, a, axes.xa, axes.ya, axes.za, axes.xa2, axes.za2);
}

void ParticleEngine::render(Entity* camera, float a) {
    if (camera == nullptr) return;
    const CameraAxes axes = setCamera(camera, a);
    // Alpha testing cuts the sprites out instead of blending them.
    EnableState alphaTest(GL_ALPHA_TEST);
    DisableState blend(GL_BLEND);
    Tesselator& t = Tesselator::instance;
    for (const AtlasList& list : lists) {
        // Lists outlive their particles, so an empty one is skipped before its texture is bound.
        if (list.particles.empty()) continue;
        if (textures != nullptr) textures->loadAndBindTexture(list.name);
        t.begin(static_cast<int>(list.particles.size() / 4 * 4));
        tesselate(list.name, t, a, axes);
        t.draw(true);
    }
}

// Destroys live and pooled particles but keeps the named lists. Pointers from instance or liveList
// dangle afterwards, and a particle's own tick must not lead here, as the engine's tick still
// reads that particle.
void ParticleEngine::clear() {
    for (AtlasList& list : lists) list.particles.clear();
    for (auto& pool : pools) pool.clear();
}

// Live particles point to the level they were spawned in, so they are dropped with it.
void ParticleEngine::setLevel(Level* newLevel) {
    level = newLevel;
    clear();
}

// Counts live particles only, not pooled ones.
std::string ParticleEngine::countParticles() const {
    size_t n = 0;
    for (const AtlasList& list : lists) n += list.particles.size();
    return std::to_string(n);
}

int ParticleEngine::liveCount(const std::string& atlasName) const {
    const AtlasList* list = findList(atlasName);
    return list != nullptr ? static_cast<int>(list->particles.size()) : 0;
}

int ParticleEngine::pooledCount(ParticleType type) const {
    const int t = static_cast<int>(type);
    return t >= 0 && t < TYPE_COUNT ? static_cast<int>(pools[t].size()) : 0;
}

// Copies the pointers in list order. After the next tick a particle may be pooled or already
// reused, so the result is only good for immediate reading.
std::vector<Particle*> ParticleEngine::liveList(const std::string& atlasName) const {
    std::vector<Particle*> out;
    if (const AtlasList* list = findList(atlasName))
        for (const std::unique_ptr<Particle>& p : list->particles) out.push_back(p.get());
    return out;
}
