// The level's entities and tile entities: adding, ticking, unlinking and
// deleting them, the entity queries and the storage entry points.

#include <algorithm>
#include <cstdio>

#include "math/Mth.h"
#include "util/Clock.h"
#include "util/_TickPtr.h"
#include "nbt/CompoundTag.h"
#include "world/entity/DistanceEntitySorter.h"
#include "world/entity/EntityFactory.h"
#include "world/entity/Entity.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/level/LevelBroadcaster.h"
#include "world/level/LevelListener.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/storage/LevelStorage.h"
#include "world/tile/entity/TileEntity.h"

namespace {

// Keeps entities and tile entities in step across the level's lists, the id map, the chunks and
// the listeners. Removing an entity takes two stages: it is first marked, then tickEntityList
// unlinks it and a later tickEntities frees it, so its pointer outlives the tick in which it left.
// tickEntities fixes the order of these stages. Tile entities set while their list is being walked
// wait in a pending list that is merged after the walk. Box queries go through the chunks, id
// lookups through the map, and counts and player searches through the lists. The save calls do
// nothing without a storage.
bool outsideHeight(int y) { return y < 0 || y > Level::MAX_Y; }

} // namespace

// ---- adding and removing ----

bool Level::addEntity(Entity* e) {
    // An older entity under the same id is unhooked through removeEntity, but its place in the
    // entity list lasts until the next pass of tickEntityList.
    auto known = entityIdMap.find(e->entityId);
    if (known != entityIdMap.end() && known->second != e) removeEntity(known->second);

    // 0.0625 is 1/16, the width of a chunk. The floor matters below zero: x = -1 gives -0.0625 and
    // so chunk -1, where a plain cast would give chunk 0.
    const int cx = Mth::floor(e->x * 0.0625f);
    const int cz = Mth::floor(e->z * 0.0625f);
    if (e->isPlayer()) {
        auto* player = static_cast<Player*>(e);
        // removePlayer erases a single entry, so a player that is added again must not be listed
        // twice.
        if (std::find(players.begin(), players.end(), player) == players.end()) {
            players.push_back(player);
        }
    }
    LevelChunk* c = getChunk(cx, cz);
    // Without a chunk the entity is still listed and known by id; updateEntitySection files it
    // once its chunk is there.
    if (c != nullptr) c->addEntity(e);
    entities.push_back(e);
    // A new entity over a known runtime id takes the id's entry, so the id
    // finds the entity that is in play.
    entityIdMap[e->entityId] = e;
    entityAdded(e);
    return true;
}

// Breaks the riding links in both directions before the entity is marked. The list, chunk and id
// entries stay until tickEntityList meets the removed entity. A player that has not left the game
// also keeps its place among the players.
void Level::removeEntity(Entity* e) {
    if (e->rider != nullptr) e->rider->ride(nullptr);
    if (e->mount != nullptr) e->ride(nullptr);
    e->remove();
    if (e->isPlayer() && e->leftGame) removePlayer(static_cast<Player*>(e));
}

void Level::removePlayer(Player* p) {
    auto it = std::find(players.begin(), players.end(), p);
    if (it != players.end()) players.erase(it);
}

void Level::entityAdded(Entity* e) {
    // The count is taken once, so a listener added during the calls does not hear of this event;
    // the second test keeps the index in range if one is taken out. The other listener loops work
    // the same way.
    const size_t n = listeners.size();
    for (size_t i = 0; i < n && i < listeners.size(); i++) listeners[i]->entityAdded(e);
}

void Level::entityRemoved(Entity* e) {
    if (e->rider != nullptr) e->rider->ride(nullptr);
    if (e->mount != nullptr) e->ride(nullptr);
    const size_t n = listeners.size();
    for (size_t i = 0; i < n && i < listeners.size(); i++) listeners[i]->entityRemoved(e);
}

// ---- ticking ----

void Level::tick(Entity* e, bool actual) {
    // No chunk is loaded that far out; held there, the box around a lost
    // entity stays inside the int range.
    constexpr int FAR = 1 << 30;
    const int xf = std::clamp(Mth::floor(e->x), -FAR, FAR);
    const int zf = std::clamp(Mth::floor(e->z), -FAR, FAR);
    // An entity at x = 100 needs the chunks from 68 to 132. Until they are loaded it stands still
    // and none of its state below changes.
    if (actual && !hasChunksAt(xf - 32, 0, zf - 32, xf + 32, 0, zf + 32)) return;

    // Taken before the entity moves, so the difference to the current values is this tick's
    // movement.
    e->lastTickX = e->x;
    e->lastTickY = e->y;
    e->lastTickZ = e->z;
    e->prevYaw = e->yaw;
    e->prevPitch = e->pitch;
    // An entity that is in no chunk skips its own tick but still reaches updateEntitySection,
    // which files it, so it can run from the next tick on.
    if (actual && e->inChunk) {
        if (e->mount != nullptr) {
            e->rideTick();
        } else {
            e->tick();
        }
    }
    // Comes after the movement, so the chunk lists match the new position before the rider is
    // ticked.
    updateEntitySection(e);
    if (actual && e->inChunk && e->rider != nullptr) {
        Entity* rider = e->rider;
        // The link must hold from both ends before it is followed; a half-broken one is cleared. A
        // sound one ticks the rider right after its mount, and by recursion a stack of riders runs
        // from the bottom up. tickEntityList skips riders for this reason.
        if (rider->removed || rider->mount != e) {
            rider->mount = nullptr;
            e->rider = nullptr;
        } else {
            tick(rider, true);
        }
    }
    saveLevelDataPeriodically();
}

void Level::updateEntitySection(Entity* e) {
    const int cx = Mth::floor(e->x * 0.0625f);
    const int cy = Mth::floor(e->y * 0.0625f);
    const int cz = Mth::floor(e->z * 0.0625f);
    // Entities are filed by cubes of 16 tiles, so a step from y = 15.9 to 16.0 refiles the entity
    // although its chunk column is the same.
    if (e->inChunk && e->xChunk == cx && e->yChunk == cy && e->zChunk == cz) return;
    if (e->inChunk && hasChunk(e->xChunk, e->zChunk)) {
        // Uses the stored chunk coordinates, since the position has already moved on and would
        // name the wrong section.
        getChunk(e->xChunk, e->zChunk)->removeEntity(e, e->yChunk);
    }
    if (hasChunk(cx, cz)) {
        getChunk(cx, cz)->addEntity(e);
    } else {
        e->inChunk = false;
    }
}

void Level::saveLevelDataPeriodically() {
    if (levelStorage == nullptr) return;
    const double now = getTimeS();
    // Reached from every entity tick that gets past the chunk test, so this check has to be cheap.
    // The 30 seconds count from the last write made here; saveGame and saveLevelData do not
    // restart them.
    if (now < lastSaveTime + 30.0) return;
    // Written behind the game where the storage can: a frame never waits
    // for the disk.
    levelStorage->saveLevelDataBehind(levelData, &players);
    lastSaveTime = now;
}

// The order matters. Temporary pointers are invalidated before anything is freed, and entities
// unlinked by the previous call are deleted before this one unlinks more. Pending tile entities
// join last, once the walk over their list is over, and first tick in the next call.
void Level::tickEntities() {
    tickTemporaryPointers();
    deleteUnlinkedEntities();
    tickEntityList();
    tickPendingPlayerRemovals();
    tickTileEntities();
    addPendingTileEntities();
}

void Level::deleteUnlinkedEntities() {
    for (Entity* e : entitiesToDelete) {
        if (e->isPlayer()) {
            // Players are freed later than other entities. tickPendingPlayerRemovals runs further
            // on in the same tickEntities call and already takes 16 down to 15, so the delete
            // comes 15 calls after this one.
            pendingPlayerRemovals.push_back(PRInfo{static_cast<Player*>(e), 16});
        } else {
            delete e;
        }
    }
    entitiesToDelete.clear();
}

void Level::tickEntityList() {
    // Walks by index and reads the size anew each round, because a tick may add entities and move
    // the vector. Those added are reached in the same pass.
    for (size_t i = 0; i < entities.size();) {
        Entity* e = entities[i];
        if (e->mount != nullptr) {
            if (!e->mount->removed && e->mount->rider == e) {
                i++;
                continue; // the mount ticks it
            }
            // The mount is removed or no longer names this rider. The rider is placed once more,
            // both ends are cleared, and it then ticks on its own below.
            e->mount->positionRider(false);
            e->mount->rider = nullptr;
            e->mount = nullptr;
        }
        if (!e->removed) tick(e, true);
        // Tested after the tick, since the entity may have been removed during it. A removed
        // player stays listed until leftGame is set. The index does not advance after the erase,
        // as the next entity has moved into this slot.
        if (e->removed && (!e->isPlayer() || e->leftGame)) {
            unlinkEntity(e);
            entities.erase(entities.begin() + (long)i);
            continue;
        }
        i++;
    }
}

void Level::unlinkEntity(Entity* e) {
    if (e->inChunk && hasChunk(e->xChunk, e->zChunk)) getChunk(e->xChunk, e->zChunk)->removeEntity(e);
    auto known = entityIdMap.find(e->entityId);
    // addEntity may have given the id to a newer entity; that entry must survive the old one's
    // unlinking.
    if (known != entityIdMap.end() && known->second == e) entityIdMap.erase(known);
    if (e->rider != nullptr) e->rider->ride(nullptr);
    if (e->mount != nullptr) e->ride(nullptr);
    entityRemoved(e);
    // Not deleted here, because code further up in this tick may still hold the pointer;
    // deleteUnlinkedEntities takes it in the next tickEntities.
    entitiesToDelete.push_back(e);
}

void Level::tickPendingPlayerRemovals() {
    // Runs backwards so that an erase shifts only entries already counted down in this call.
    for (size_t i = pendingPlayerRemovals.size(); i-- > 0;) {
        PRInfo& info = pendingPlayerRemovals[i];
        if (--info.ticks > 0) continue;
        // Copied out first, because the erase below ends the validity of the reference.
        Player* p = info.player;
        pendingPlayerRemovals.erase(pendingPlayerRemovals.begin() + (long)i);
        // A player may stand in the list twice; it is deleted once.
        for (PRInfo& other : pendingPlayerRemovals) {
            if (other.player == p) other.player = nullptr;
        }
        delete p;
    }
    pendingPlayerRemovals.erase(std::remove_if(pendingPlayerRemovals.begin(),
                                               pendingPlayerRemovals.end(),
                                               [](const PRInfo& r) { return r.player == nullptr; }),
                                pendingPlayerRemovals.end());
}

void Level::tickTileEntities() {
    // While this is set, setTileEntity puts new tile entities in the pending list instead of
    // growing the list being walked.
    updatingTileEntities = true;
    for (size_t i = 0; i < tileEntityList.size();) {
        TileEntity* te = tileEntityList[i];
        if (!te->isRemoved() && te->level != nullptr && !outsideHeight(te->y) &&
            hasChunk(te->x >> 4, te->z >> 4)) {
            te->tick();
        }
        // Checked after the tick, so a tile entity that removes itself goes at once. The chunk's
        // slot is cleared before the delete so that it keeps no dangling pointer.
        if (te->isRemoved()) {
            tileEntityList.erase(tileEntityList.begin() + (long)i);
            if (hasChunk(te->x >> 4, te->z >> 4)) {
                getChunk(te->x >> 4, te->z >> 4)->removeTileEntity(te->x & 15, te->y, te->z & 15);
            }
            delete te;
            continue;
        }
        i++;
    }
    updatingTileEntities = false;
}

void Level::addPendingTileEntities() {
    if (pendingTileEntities.empty()) return;
    for (TileEntity* te : pendingTileEntities) {
        if (te->isRemoved()) continue;
        LevelChunk* c = outsideHeight(te->y) || !hasChunk(te->x >> 4, te->z >> 4)
                            ? nullptr
                            : getChunk(te->x >> 4, te->z >> 4);
        // There are three outcomes: a tile entity already in the main list just has its chunk slot
        // set again, one whose cell is already taken is deleted in favour of the one in place, and
        // the rest enter both the list and the chunk.
        const bool listed =
            std::find(tileEntityList.begin(), tileEntityList.end(), te) != tileEntityList.end();
        if (listed) {
            if (c != nullptr) c->setTileEntity(te->x & 15, te->y, te->z & 15, te);
        } else if (c != nullptr && c->hasTileEntityAt(te->x & 15, te->y, te->z & 15)) {
            delete te;
            continue;
        } else {
            tileEntityList.push_back(te);
            if (c != nullptr) c->setTileEntity(te->x & 15, te->y, te->z & 15, te);
        }
        tellTileChanged(te->x, te->y, te->z);
    }
    pendingTileEntities.clear();
}

void Level::registerTemporaryPointer(_TickPtr* p) { temporaryPointers.insert(p); }

void Level::unregisterTemporaryPointer(_TickPtr* p) { temporaryPointers.erase(p); }

void Level::tickTemporaryPointers() {
    // The set is walked directly, so invalidate() must not unregister a pointer.
    for (_TickPtr* p : temporaryPointers) p->invalidate();
}

// ---- queries ----

namespace {

// Calls f with every loaded chunk that an entity touching the box can stand
// in: entities are filed by their position, so the box grows by two tiles.
template <class F>
void forEachChunkNear(Level& level, const AABB& box, F&& f) {
    // A box from x = 10 to 14 grows to 8 and 16, which gives chunks 0 and 1: an entity filed just
    // over the border is still found.
    const int cx0 = Mth::floor((box.minX - 2.0f) * 0.0625f);
    const int cx1 = Mth::floor((box.maxX + 2.0f) * 0.0625f);
    const int cz0 = Mth::floor((box.minZ - 2.0f) * 0.0625f);
    const int cz1 = Mth::floor((box.maxZ + 2.0f) * 0.0625f);
    for (int cx = cx0; cx <= cx1; cx++) {
        for (int cz = cz0; cz <= cz1; cz++) {
            if (level.hasChunk(cx, cz)) f(level.getChunk(cx, cz));
        }
    }
}

} // namespace

Entity* Level::getEntity(int id) {
    auto it = entityIdMap.find(id);
    return it != entityIdMap.end() ? it->second : nullptr;
}

Mob* Level::getMob(int id) {
    Entity* e = getEntity(id);
    return e != nullptr && e->isMob() ? static_cast<Mob*>(e) : nullptr;
}

std::vector<Entity*>* Level::getEntities(Entity* except, const AABB& box) {
    // The result vector belongs to the level and is refilled by each call, isUnobstructed
    // included. A caller must finish with it, or copy it, before the next query.
    entityQueryResult.clear();
    forEachChunkNear(*this, box, [&](LevelChunk* chunk) {
        chunk->getEntities(except, box, entityQueryResult);
    });
    return &entityQueryResult;
}

void Level::getEntitiesOfClass(int baseType, const AABB& box, std::vector<Entity*>& out) {
    forEachChunkNear(*this, box,
                     [&](LevelChunk* chunk) { chunk->getEntitiesOfClass(baseType, box, out); });
}

void Level::getEntitiesOfType(int typeId, const AABB& box, std::vector<Entity*>& out) {
    forEachChunkNear(*this, box,
                     [&](LevelChunk* chunk) { chunk->getEntitiesOfType(typeId, box, out); });
}

int Level::countInstanceOfBaseType(int baseType) {
    // Base types run from 1 to 3; -1 sets a bad argument apart from a count of zero. Entities
    // marked removed are counted until they are unlinked.
    if (baseType < 1 || baseType > 3) return -1;
    return (int)std::count_if(entities.begin(), entities.end(), [baseType](Entity* e) {
        return e->getCreatureBaseType() == baseType;
    });
}

int Level::countInstanceOfType(int typeId) {
    return (int)std::count_if(entities.begin(), entities.end(),
                              [typeId](Entity* e) { return e->getEntityTypeId() == typeId; });
}

Player* Level::getNearestPlayer(Entity* e, float maxDist) {
    return getNearestPlayer(e->x, e->y, e->z, maxDist);
}

Player* Level::getNearestPlayer(float x, float y, float z, float maxDist) {
    Player* best = nullptr;
    float bestD = 0.0f;
    for (Player* p : players) {
        if (p->removed) continue;
        const float d = p->distanceToSqr(x, y, z);
        // A negative maxDist means no limit. Otherwise squares are compared and the limit is
        // exclusive: with maxDist 8 the square must be below 64, so a player exactly 8 away is
        // out.
        if (maxDist >= 0.0f && !(d < maxDist * maxDist)) continue;
        if (best == nullptr || d < bestD) {
            best = p;
            bestD = d;
        }
    }
    return best;
}

Player* Level::getPlayer(const std::string& name) {
    for (Player* p : players) {
        if (p->name == name) return p;
    }
    return nullptr;
}

std::string Level::getPlayerNames() {
    std::printf("Level::getPlayerNames - not implemented\n");
    return "";
}

bool Level::isUnobstructed(const AABB& box) {
    for (Entity* e : *getEntities(nullptr, box)) {
        // Removed entities stay filed in their chunk until they are unlinked, so they are passed
        // over here.
        if (!e->removed && e->blocksBuilding) return false;
    }
    return true;
}

void Level::dispatchEntityData(Entity* e) {
    if (isClientSide) return;
    dirtyEntityData.emplace(e->entityId, e);
}

void Level::broadcastEntityEvent(Entity* e, signed char event) {
    if (isClientSide || rakNetInstance == nullptr) return;
    rakNetInstance->sendEntityEvent(e->entityId, event);
}

// ---- tile entities ----

TileEntity* Level::getTileEntity(int x, int y, int z) {
    if (outsideHeight(y)) return nullptr;
    LevelChunk* c = getChunkAt(x, z);
    if (c == nullptr) return nullptr;
    TileEntity* te = c->getTileEntity(x & 15, y, z & 15);
    if (te != nullptr) return te;
    // A tile entity set during the tile entity tick is not in its chunk yet; searching here lets
    // it be found in the same tick.
    for (TileEntity* pending : pendingTileEntities) {
        if (!pending->isRemoved() && pending->x == x && pending->y == y && pending->z == z) {
            return pending;
        }
    }
    return nullptr;
}

void Level::setTileEntity(int x, int y, int z, TileEntity* te) {
    if (te == nullptr || te->isRemoved()) return;
    if (updatingTileEntities) {
        // addPendingTileEntities knows the cell only from these fields, so they are written before
        // the tile entity waits.
        te->x = x;
        te->y = y;
        te->z = z;
        pendingTileEntities.push_back(te);
        return;
    }
    tileEntityList.push_back(te);
    LevelChunk* c = outsideHeight(y) ? nullptr : getChunkAt(x, z);
    if (c != nullptr) c->setTileEntity(x & 15, y, z & 15, te);
}

void Level::removeTileEntity(int x, int y, int z) {
    TileEntity* te = getTileEntity(x, y, z);
    if (te == nullptr) return;
    // For one in the main list the mark is enough: the next tickTileEntities takes it out of the
    // list and the chunk and deletes it. A pending one is dealt with here.
    te->setRemoved();
    auto it = std::find(pendingTileEntities.begin(), pendingTileEntities.end(), te);
    if (it == pendingTileEntities.end()) return;
    pendingTileEntities.erase(it);
    // Out of the pending list nothing else holds it, unless the main list
    // does; otherwise it would be lost.
    if (std::find(tileEntityList.begin(), tileEntityList.end(), te) == tileEntityList.end()) {
        LevelChunk* c = getChunkAt(x, z);
        if (c != nullptr) c->removeTileEntity(te);
        delete te;
    }
}

void Level::tileEntityChanged(int x, int y, int z, TileEntity* te) {
    if (!outsideHeight(y) && hasChunk(x >> 4, z >> 4)) getChunk(x >> 4, z >> 4)->markUnsaved();
    const size_t n = listeners.size();
    for (size_t i = 0; i < n && i < listeners.size(); i++) {
        listeners[i]->tileEntityChanged(x, y, z, te);
    }
}

// ---- storage ----

void Level::loadPlayer(Player* player, bool addToLevel) {
    if (player == nullptr) return;
    // The saved tag is used once. It is cleared after loadMounts has read it, so a later call
    // takes the other branch.
    if (CompoundTag* saved = levelData.getLoadedPlayerTag()) {
        player->load(saved);
        // The mount the player rode comes back with it, into the level.
        EntityFactory::loadMounts(player, saved, this);
        levelData.setLoadedPlayerTag(nullptr);
    } else {
        levelData.setLoadedPlayerTo(player);
    }
    // Comes last because addEntity files the player by position and id, which loading may have
    // set.
    if (addToLevel) addEntity(player);
}

void Level::loadEntities() {
    if (levelStorage != nullptr) levelStorage->loadEntities(this, nullptr);
}

void Level::savePlayers() {
    if (isClientSide || levelStorage == nullptr) return;
    // The players are part of every whole save.
    if (levelStorage->savesWhole()) {
        levelStorage->saveGame(this);
        return;
    }
    for (Player* p : players) {
        if (!p->isLocalPlayer()) levelStorage->save(p);
    }
}

void Level::saveGame() {
    if (levelStorage == nullptr) return;
    levelStorage->saveGame(this);
    // A whole save wrote the level data with the rest.
    if (!levelStorage->savesWhole()) levelStorage->saveLevelDataBehind(levelData, &players);
}

void Level::saveLevelData() {
    if (levelStorage != nullptr) levelStorage->saveLevelDataBehind(levelData, &players);
}
