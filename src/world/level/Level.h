#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "math/AABB.h"
#include "math/ChunkPos.h"
#include "math/HitResult.h"
#include "math/Pos.h"
#include "math/Random.h"
#include "math/Vec3.h"
#include "util/Color4.h"
#include "world/level/AdventureSettings.h"
#include "world/level/ParticleType.h"
#include "world/level/biome/Biome.h"
#include "world/level/chunk/ChunkCache.h"
#include "world/level/LevelSource.h"
#include "world/level/LightUpdate.h"
#include "world/level/PRInfo.h"
#include "world/level/ParticleType.h"
#include "world/level/ScheduledTicks.h"
#include "world/level/SweepChunks.h"
#include "world/level/TickNextTickData.h"
#include "world/level/storage/LevelData.h"
#include "world/entity/pathfinder/NodePool.h"
#include "world/entity/pathfinder/Path.h"

class BiomeSource;
class ChunkSource;
class Dimension;
class Entity;
class LevelBroadcaster;
class LevelChunk;
class LevelListener;
class LevelSettings;
class LevelStorage;
class LightLayer;
class Material;
class MobCategory;
class Particle;
class Tile;
class TripodCamera;
class Mob;
class Player;
class TileEntity;
class _TickPtr;

// The world: a fixed square of 16 x 16 chunks, 128 tiles high (x and z
// 0..255, y 0..127). It owns its chunk source, dimension, entities and tile
// entities, and tells its listeners of every visible change.
//
// Threads: the level's tiles, light and entities are touched only by the
// thread that owns the level, the level-preparation thread while it runs
// and the main thread afterwards. Nothing here is locked.
//
// Shared query results (getCubes, getEntities) are buffers that the next
// call of the same query reuses; a caller that calls back into the level
// while it walks one copies it first.
class Level : public LevelSource {
public:
    static constexpr int MAX_Y = 127;
    static constexpr int DAY_LENGTH = 19200;
    static constexpr int NIGHT_START = 12000;
    // The clock runs modulo eight days.
    static constexpr int TIME_WRAP = 8 * DAY_LENGTH;
    static constexpr size_t MAX_PENDING_TICKS = 100;
    static constexpr int RANDOM_TICKS_PER_CHUNK = 20;

    // The level takes `dimension` (null: the default one) and keeps
    // `storage`, which the caller frees after the level.
    Level(LevelStorage* storage, const std::string& name, const LevelSettings& settings,
          bool isClientSide, int generatorVersion, Dimension* dimension);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    ~Level() override;

    // LevelSource
    int getTile(int x, int y, int z) override;
    bool isEmptyTile(int x, int y, int z) override;
    float getBrightness(int x, int y, int z) override;
    int getData(int x, int y, int z) override;
    const Material* getMaterial(int x, int y, int z) override;
    bool isSolidRenderTile(int x, int y, int z) override;
    bool isSolidBlockingTile(int x, int y, int z) override;
    Biome* getBiome(int x, int z) override;

    virtual void tick();
    virtual bool tickPendingTicks(bool force);
    virtual void addToTickNextTick(int x, int y, int z, int tileId, int delay);
    virtual void updateSleepingPlayerList();
    virtual ChunkSource* createChunkSource();
    virtual void tickTiles();

    // Time and ticks
    int getTime() const;
    // Stores the time wrapped into [0, TIME_WRAP), also from a file or a peer.
    void setTime(int t);
    static int normaliseTime(long long t);
    void setNightMode(bool on) { nightMode = on; }
    bool isNightMode() const { return nightMode; }
    void setDayCycleActive(bool active);
    void _syncTime(int time);
    void animateTick(int x, int y, int z);
    // Schedules the liquids of a chunk read back from storage that their
    // tick can still change.
    void rescheduleTicks(LevelChunk* chunk);
    int getPendingTickCount() { return (int)pendingTicks.size(); }
    // About `count` more ticks are about to be scheduled at once (new
    // terrain being decorated schedules many, most of which dropIdleTicks
    // drops): they are taken as a burst.
    void expectTicks(size_t count) { pendingTicks.expectBurst(count); }
    // The due time of the pending tick of the tile at a place, if any.
    std::optional<int> getPendingTickDue(int x, int y, int z, int tileId) {
        return pendingTicks.dueTime(x, y, z, tileId);
    }
    // How many chunks the last random-tick pass polled.
    int getPolledChunkCount() const { return (int)chunksToPoll.size(); }

    // Time of day for rendering
    float getTimeOfDay(float partialTick);
    float getSunAngle(float partialTick);
    Color4 getSkyColor(int x, int z, float partialTick);
    Color4 getSkyColor(Entity* e, float partialTick);
    Color4 getCloudColor(float partialTick);
    float getStarBrightness(float partialTick);
    Color4 getSunriseColor(float partialTick);
    Color4 getFogColor(float partialTick);
    Vec3 getSunlightDirection(float partialTick);
    float getSunIntensity(float partialTick, Mob* mob, float minimum);
    int getMoonPhase();

    // Chunks (cx, cz in chunk coordinates; x, z in tiles)
    LevelChunk* getChunk(int cx, int cz);
    LevelChunk* getChunkAt(int x, int z);
    bool hasChunk(int cx, int cz) {
        if (cache != nullptr) return cache->holds(cx, cz);
        return chunkSource != nullptr && chunkSource->hasChunk(cx, cz);
    }
    bool hasChunkAt(int x, int y, int z);
    bool hasChunksAt(int x, int y, int z, int r);
    bool hasChunksAt(int x0, int y0, int z0, int x1, int y1, int z1);
    bool inRange(int x, int y, int z) const;
    ChunkSource* getChunkSource() { return chunkSource.get(); }
    LevelData* getLevelData() { return &levelData; }
    LevelStorage* getLevelStorage() { return levelStorage; }
    BiomeSource* getBiomeSource();
    long long getSeed() const { return levelData.getSeed(); }
    int getSeaLevel() const { return 63; }
    // The last step of preparing a world for play: runs the chunk source
    // down and drops the scheduled ticks that could change nothing (the
    // generator leaves one under every gravel tile of its veins).
    void prepare();

    // Tiles
    bool setTile(int x, int y, int z, int id, int flags);
    bool setTileAndData(int x, int y, int z, int id, int data, int flags);
    bool removeTile(int x, int y, int z);
    bool setData(int x, int y, int z, int data, int flags);
    bool setDataAndUpdate(int x, int y, int z, int data);
    bool setTileNoUpdate(int x, int y, int z, int id);
    bool setTileAndDataNoUpdate(int x, int y, int z, int id, int data);
    bool setDataNoUpdate(int x, int y, int z, int data);
    void swap(int x0, int y0, int z0, int x1, int y1, int z1);
    bool extinguishFire(int x, int y, int z, int face);

    // Notification
    void updateNeighborsAt(int x, int y, int z, int id);
    void tileUpdated(int x, int y, int z, int id) { updateNeighborsAt(x, y, z, id); }
    void neighborChanged(int x, int y, int z, int sx, int sy, int sz, int id);
    void sendTileUpdated(int x, int y, int z);
    void setTileDirty(int x, int y, int z);
    void setTilesDirty(int x0, int y0, int z0, int x1, int y1, int z1);
    void addListener(LevelListener* l);
    void removeListener(LevelListener* l);

    // Light reads and the light engine's entry points
    int getBrightness(const LightLayer& layer, int x, int y, int z);
    int getRawBrightness(int x, int y, int z) { return getRawBrightness(x, y, z, true); }
    int getRawBrightness(int x, int y, int z, bool propagate);
    bool isSkyLit(int x, int y, int z);
    bool canSeeSky(int x, int y, int z);
    int getHeightmap(int x, int z);
    int getLightDepth(int x, int z);
    void setBrightness(const LightLayer& layer, int x, int y, int z, int value);
    void updateLight(const LightLayer& layer, int x0, int y0, int z0, int x1, int y1, int z1,
                     bool join);
    void updateLight(const LightLayer& layer, int x0, int y0, int z0, int x1, int y1, int z1);
    void updateLightIfOtherThan(const LightLayer& layer, int x, int y, int z, int expected);
    void lightColumnChanged(int x, int z, int y0, int y1);
    // Runs up to MAX_LIGHT_RUNS queued boxes, newest first; true when some
    // remain for the next call.
    bool updateLights();
    // Runs updateLights until nothing is left. When every chunk of the world
    // is due to be relit (a new world just decorated) and nobody listens, the
    // whole world's light is worked out at once on up to `threads` threads
    // instead: the same bytes, as the rule has only one settled state.
    void settleLights(unsigned threads);
    void setUpdateLights(bool on) { updateLightsEnabled = on; }
    bool isUpdatingLights() const { return updateLightsEnabled; }
    int getLightsToUpdate() const { return (int)lightUpdates.size(); }
    // The queued boxes, oldest first; the next updateLights runs the newest.
    const std::vector<LightUpdate>& getLightUpdates() const { return lightUpdates; }
    int getSkyDarken(float partialTick);
    bool updateSkyBrightness();
    void updateSkyDarken();
    bool isDay() const { return skyDarken < 4; }
    // A box the engine could not settle (queue overflow, too large, nested
    // too deep): logged, and its chunks are relit by the next updateLights.
    void lightBoxDropped(const LightUpdate& box, const char* why);
    int getChunksToRelight() const { return (int)chunksToRelight.size(); }

    static constexpr int MAX_LIGHT_RUNS = 499;
    static constexpr size_t MAX_LIGHT_QUEUE = 1000000;
    static constexpr int MAX_LIGHT_NESTING = 50;
    // Nesting of updateLight calls across every level of the process.
    static int lightQueueDepth;

    // Entities and tile entities
    bool addEntity(Entity* e);
    // Out of play now; unlinked by the next tickEntities, deleted after it.
    void removeEntity(Entity* e);
    void removePlayer(Player* p);
    void entityAdded(Entity* e);
    void entityRemoved(Entity* e);
    void tick(Entity* e) { tick(e, true); }
    void tick(Entity* e, bool actual);
    void tickEntities();
    Entity* getEntity(int id);
    Mob* getMob(int id);
    std::vector<Entity*>& getAllEntities() { return entities; }
    // A level-owned buffer that the next call overwrites.
    std::vector<Entity*>* getEntities(Entity* except, const AABB& box);
    void getEntitiesOfClass(int baseType, const AABB& box, std::vector<Entity*>& out);
    void getEntitiesOfType(int typeId, const AABB& box, std::vector<Entity*>& out);
    int countInstanceOfBaseType(int baseType);
    int countInstanceOfType(int typeId);
    // maxDist below 0: any distance.
    Player* getNearestPlayer(Entity* e, float maxDist);
    Player* getNearestPlayer(float x, float y, float z, float maxDist);
    Player* getPlayer(const std::string& name);

    // Path searches (LevelPaths.cpp): the path for the mover towards the
    // target's feet (the centre of the tile), or null when no reachable node
    // comes closer than the mover's own. The search reads a snapshot of the
    // chunks around the mover, maxDist + 16 (+ 8) tiles in every direction.
    std::unique_ptr<Path> findPath(Entity* mover, Entity* target, float maxDist,
                                   bool canPassDoors, bool canOpenDoors, bool avoidWater,
                                   bool canFloat);
    std::unique_ptr<Path> findPath(Entity* mover, int x, int y, int z, float maxDist,
                                   bool canPassDoors, bool canOpenDoors, bool avoidWater,
                                   bool canFloat);
    std::string getPlayerNames();
    bool isUnobstructed(const AABB& box);
    void registerTemporaryPointer(_TickPtr* p);
    void unregisterTemporaryPointer(_TickPtr* p);
    void tickTemporaryPointers();
    bool isTemporaryPointerRegistered(_TickPtr* p) const { return temporaryPointers.count(p) != 0; }
    int getTemporaryPointerCount() const { return (int)temporaryPointers.size(); }
    // Queues the entity's changed data for the end of the tick (host only).
    void dispatchEntityData(Entity* e);
    int getDirtyEntityDataCount() const { return (int)dirtyEntityData.size(); }
    // Removed players still waiting out their last ticks before deletion.
    int getPendingPlayerRemovalCount() const { return (int)pendingPlayerRemovals.size(); }
    void broadcastEntityEvent(Entity* e, signed char event);
    TileEntity* getTileEntity(int x, int y, int z);
    void setTileEntity(int x, int y, int z, TileEntity* te);
    void removeTileEntity(int x, int y, int z);
    void tileEntityChanged(int x, int y, int z, TileEntity* te);

    // Storage
    void loadPlayer(Player* player, bool addToLevel);
    void loadEntities();
    void savePlayers();
    void saveGame();
    void saveLevelData();

    // Boxes (in tile units)
    bool containsAnyLiquid(const AABB& box);
    bool containsLiquid(const AABB& box, const Material* material);
    bool containsMaterial(const AABB& box, const Material* material);
    bool containsFireTile(const AABB& box);
    // Pushes the entity along the flow of the material's tiles in the box.
    bool checkAndHandleWater(const AABB& box, const Material* material, Entity* e);

    // Columns and faces
    int getTopTile(int x, int z);
    int getTopTileY(int x, int z);
    int getTopSolidBlock(int x, int z);
    bool isTopSolidBlocking(int x, int y, int z);
    bool isTopSolidBlocking(Tile* tile, int data);
    bool getTileObstructsChests(int x, int y, int z);

    // Signals
    bool getDirectSignal(int x, int y, int z, int face);
    bool hasDirectSignal(int x, int y, int z);
    bool getSignal(int x, int y, int z, int face);
    bool hasNeighborSignal(int x, int y, int z);

    // Placement
    bool mayPlace(int tileId, int x, int y, int z, bool ignoreEntities, unsigned char face);
    bool mayInteract(Player*, int, int, int) { return true; }

    // Spawn. Both searches are bounded; a world without a fitting column
    // spawns on the highest solid column near the middle.
    void setInitialSpawn();
    void validateSpawn();
    Pos getSharedSpawnPos();
    void setSpawnPos(const Pos& p);
    void setSpawnSettings(bool, bool) {}
    Biome::MobSpawnerData getRandomMobSpawnAt(const MobCategory& category, int x, int y, int z);

    // Events, passed to every listener in order
    void playSound(Entity* e, const std::string& name, float volume, float pitch);
    void playSound(float x, float y, float z, const std::string& name, float volume, float pitch);
    // The first listener's particle; the later ones are not asked.
    Particle* addParticle(ParticleType type, float x, float y, float z, float dx, float dy,
                          float dz, int data);
    void levelEvent(Player* source, int type, int x, int y, int z, int data);
    void levelEvent(int type, int x, int y, int z, int data);
    void tileEvent(int x, int y, int z, int b0, int b1);
    void takePicture(TripodCamera* camera, Entity* owner);

    // Explosions. A host blows the tiles, hurts the entities and tells its
    // peers every blast cell; a client level does nothing.
    void explode(Entity* source, float x, float y, float z, float radius);
    void explode(Entity* source, float x, float y, float z, float radius, bool fire);

    // Collision and rays
    std::vector<AABB>& getCubes(const Entity* except, const AABB& box, float* thickness);
    std::vector<AABB> getTileCubes(const AABB& box);
    int getTileCubesCount(const AABB& box);
    HitResult clip(const Vec3& from, const Vec3& to, bool liquid, bool solidOnly);
    float getSeenPercent(const Vec3& centre, const AABB& box);

    std::vector<AABB> boxes;
    bool instaTick = false;
    bool isClientSide;
    int difficulty = 0;
    AdventureSettings adventureSettings;
    std::vector<Entity*> entities;
    std::map<int, Entity*> entityIdMap;
    std::vector<TileEntity*> tileEntityList;
    std::vector<TileEntity*> pendingTileEntities;
    bool updatingTileEntities = false;
    std::vector<Player*> players;
    int skyDarken = 0;
    std::unique_ptr<Dimension> dimension;
    LevelBroadcaster* rakNetInstance = nullptr; // not owned; null: nobody to tell
    // One spawning pass of the host; replaceable so a world can run without mobs.
    std::function<int(Level*, bool, bool)> mobSpawner;
    Random random;
    // What the level's entities draw from (splash, fizz, item bounces,
    // projectile scatter) and what seeds each new mob's own generator;
    // seeded from the world seed, so a world plays the same way every time.
    Random entityRandom;
    // Decides which spawned animals are babies, apart from the level's own
    // sequence.
    Random babyRandom{98495119};
    std::vector<LevelListener*> listeners;
    std::unique_ptr<ChunkSource> chunkSource;
    // The chunk source when it is the level's own cache, asked directly.
    ChunkCache* cache = nullptr;
    LevelStorage* levelStorage;
    LevelData levelData;
    bool spawnFriendlies = true;
    bool spawnEnemies = true;
    int randValue = 42184323;
    int addend = 1013904223;
    std::vector<Entity*> entityQueryResult;
    bool updateLightsEnabled = true; // light boxes are queued only while set
    int lightUpdateDepth = 0;
    bool isNew = false;
    bool nightMode = false;
    double lastSaveTime = 0.0;
    int lastTimeSync = 0;
    std::vector<Entity*> entitiesToDelete;
    std::set<ChunkPos> chunksToRelight;

    // Counts the host's ticks between spawning passes.
    int spawnTickCounter = 0;
    // The player the next enemy spawning pass is centred on.
    int spawnPlayerIndex = 0;

    // Counts every write of a tile or its data and every chunk that comes
    // in: what was worked out from the tiles (a path search's answers about
    // the cells it tested) still holds while the count stays the same.
    uint64_t getTileWrites() const { return tileWrites; }
    void tileWritten() { tileWrites++; }
    // What the light sweeps know of the chunks about each column.
    SweepChunks sweepChunks;

private:
    uint64_t tileWrites = 0;
    // Boxes waiting for updateLights, oldest first.
    std::vector<LightUpdate> lightUpdates;
    // Entities whose synchronised data changed this tick, sent in id order.
    std::map<int, Entity*> dirtyEntityData;
    // Removed players, kept a few ticks so late packets still find them.
    std::vector<PRInfo> pendingPlayerRemovals;
    // Every live TempEPtr of this level, invalidated at each entity pass.
    std::set<_TickPtr*> temporaryPointers;
    // The nodes of every path search of this level, kept between searches.
    NodePool pathNodes;
    ScheduledTicks pendingTicks;
    std::set<ChunkPos> chunksToPoll; // the chunks of the last random-tick pass
    void dropIdleTicks();
    void queueRelights();
    void tickMobSpawner();
    void tickClock();
    void sendDirtyEntityData();
    void broadcastTime(int time);
    void scheduleTick(int x, int y, int z, int tileId, int due);
    // The stop time while the day cycle is stopped, else the world time.
    int visibleTime() const;
    // The chunk holding a tile column, or null when the level has no chunk
    // source at all.
    LevelChunk* chunkFor(int x, int z);
    void tellTileChanged(int x, int y, int z);
    void updateEntitySection(Entity* e);
    Pos findFallbackSpawn();
    void saveLevelDataPeriodically();
    void deleteUnlinkedEntities();
    void tickEntityList();
    void unlinkEntity(Entity* e);
    void tickPendingPlayerRemovals();
    void tickTileEntities();
    void addPendingTileEntities();
    void addTileBoxes(int x0, int y0, int z0, int x1, int y1, int z1, const AABB& box,
                      float* thickness);
};
