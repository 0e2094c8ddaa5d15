#pragma once

#include <string>
#include <vector>

#include "math/AABB.h"
#include "math/HitResult.h"

class Entity;
class ItemInstance;
class Level;
class LevelSource;
class Material;
class Mob;
class Player;
class Random;
class Vec3;

// The type of every block kind: one shared object per tile id (1..255; id 0
// is air and has no object). The level stores ids and data values and asks
// the shared object for behaviour, passing the level and the position.
//
// Tile objects hold scratch state (the shape, the box that getAABB fills),
// so tile code runs on one thread at a time.
class Tile {
public:
    // The sounds of a tile kind.
    class SoundType {
    public:
        SoundType(const std::string& name, float volume, float pitch);
        SoundType(const std::string& breakSound, const std::string& name, float volume,
                  float pitch);

        float volume;
        float pitch;
        std::string breakSound;
        std::string stepSound;
    };

    static constexpr int NUM_TILES = 256;

    Tile(int id, const Material* material);
    Tile(const Tile&) = delete;
    Tile& operator=(const Tile&) = delete;
    virtual ~Tile();

    virtual int getTileType();
    virtual bool onFertilized(Level* level, int x, int y, int z);
    virtual bool isCubeShaped();
    virtual int getRenderShape();
    virtual void setShape(float minX, float minY, float minZ, float maxX, float maxY, float maxZ);
    virtual void updateShape(LevelSource* source, int x, int y, int z);
    virtual void updateDefaultShape();
    virtual void addLights(Level* level, int x, int y, int z);
    virtual float getBrightness(LevelSource* source, int x, int y, int z);
    virtual bool shouldRenderFace(LevelSource* source, int x, int y, int z, int face);
    virtual AABB* getAABB(Level* level, int x, int y, int z);
    virtual void addAABBs(Level* level, int x, int y, int z, const AABB* box,
                          std::vector<AABB>& out);
    virtual AABB getTileAABB(Level* level, int x, int y, int z);
    virtual bool isSolidRender();
    virtual bool isPathfindable(LevelSource* source, int x, int y, int z);
    virtual bool isUnbreakable();
    virtual bool isLiquidTile();
    virtual int getTileEntityType();
    virtual bool mayPick();
    virtual bool mayPick(int data, bool liquid);
    virtual bool mayPlace(Level* level, int x, int y, int z, unsigned char face);
    virtual bool mayPlace(Level* level, int x, int y, int z);
    virtual int getTickDelay();
    virtual void tick(Level* level, int x, int y, int z, Random* random);
    virtual void animateTick(Level* level, int x, int y, int z, Random* random);
    virtual void destroy(Level* level, int x, int y, int z, int data);
    virtual void playerWillDestroy(Level* level, int x, int y, int z, int data, Player* player);
    virtual void neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY,
                                 int fromZ, int changedId);
    virtual void onPlace(Level* level, int x, int y, int z);
    virtual void onRemove(Level* level, int x, int y, int z);
    virtual void onGraphicsModeChanged(bool fancy);
    virtual int getResource(int data, Random* random);
    virtual int getResourceCount(Random* random);
    virtual float getDestroyProgress(Player* player);
    virtual void spawnResources(Level* level, int x, int y, int z, int data);
    virtual void spawnResources(Level* level, int x, int y, int z, int data, float chance);
    virtual bool spawnBurnResources(Level* level, float x, float y, float z);
    virtual float getExplosionResistance(Entity* source);
    virtual HitResult clip(Level* level, int x, int y, int z, const Vec3& from, const Vec3& to);
    virtual void wasExploded(Level* level, int x, int y, int z);
    virtual int getRenderLayer();
    virtual bool use(Level* level, int x, int y, int z, Player* player);
    virtual void stepOn(Level* level, int x, int y, int z, Entity* entity);
    virtual void fallOn(Level* level, int x, int y, int z, Entity* entity, float fallDistance);
    virtual int getPlacementDataValue(Level* level, int x, int y, int z, int face, float hitX,
                                      float hitY, float hitZ, Mob* placer, int itemValue);
    virtual void prepareRender(Level* level, int x, int y, int z);
    virtual void attack(Level* level, int x, int y, int z, Player* player);
    virtual void handleEntityInside(Level* level, int x, int y, int z, Entity* entity, Vec3& flow);
    virtual int getColor(int data);
    virtual int getColor(LevelSource* source, int x, int y, int z);
    virtual float getThickness();
    virtual bool isSignalSource();
    virtual bool getSignal(LevelSource* source, int x, int y, int z);
    virtual bool getSignal(LevelSource* source, int x, int y, int z, int dir);
    virtual bool getDirectSignal(Level* level, int x, int y, int z, int dir);
    virtual void entityInside(Level* level, int x, int y, int z, Entity* entity);
    virtual void playerDestroy(Level* level, Player* player, int x, int y, int z, int data);
    virtual bool canSurvive(Level* level, int x, int y, int z);
    virtual std::string getDescriptionId();
    virtual std::string getDescriptionId(const ItemInstance* stack);
    virtual std::string getTypeDescriptionId(int data);
    virtual Tile* setDescriptionId(const std::string& name);
    virtual void triggerEvent(Level* level, int x, int y, int z, int b0, int b1);
    virtual Tile* setSoundType(const SoundType& sound);
    virtual Tile* setLightBlock(int n);
    virtual Tile* setLightEmission(float f);
    virtual Tile* setExplodeable(float f);
    virtual Tile* setDestroyTime(float t);
    virtual Tile* setTicking(bool ticking);
    virtual int getSpawnResourcesAuxValue(int data);
    virtual Tile* init();

    void setCategory(int creative, int crafting);
    void popResource(Level* level, int x, int y, int z, const ItemInstance& stack);
    bool containsX(const Vec3& v) const;
    bool containsY(const Vec3& v) const;
    bool containsZ(const Vec3& v) const;
    bool isFaceVisible(Level* level, int x, int y, int z, int face);

    static void teardownTiles();
    static int transformToValidBlockId(int id);
    static int transformToValidBlockId(int id, int x, int y, int z);
    static int getIDByName(const std::string& name, bool);

    // Per-id tables read in hot loops without a virtual call.
    static Tile* tiles[NUM_TILES];
    static unsigned char lightBlock[NUM_TILES];
    static unsigned char lightEmission[NUM_TILES];
    static bool solid[NUM_TILES];
    static bool translucent[NUM_TILES];
    static bool shouldTick[NUM_TILES];
    static bool isEntityTile[NUM_TILES];

    static const SoundType SOUND_NORMAL;
    static const SoundType SOUND_WOOD;
    static const SoundType SOUND_GRAVEL;
    static const SoundType SOUND_GRASS;
    static const SoundType SOUND_STONE;
    static const SoundType SOUND_METAL;
    static const SoundType SOUND_GLASS;
    static const SoundType SOUND_CLOTH;
    static const SoundType SOUND_SAND;
    static const SoundType SOUND_SILENT;
    static const std::string WOOD_NAMES[4];
    static const std::string TILE_DESCRIPTION_PREFIX;

    // Named tiles the world code refers to; set by the tile registry.
    static Tile* invisible_bedrock;
    static Tile* fire;
    static Tile* topSnow;
    static Tile* farmland;
    static Tile* stoneSlabHalf;
    static Tile* cloth;
    static Tile* fenceGate;
    static Tile* woodSlabHalf;
    static Tile* info_updateGame1;
    static Tile* info_updateGame2;

    const int id;
    float minX = 0, minY = 0, minZ = 0, maxX = 1, maxY = 1, maxZ = 1;
    const SoundType* soundType;
    float particleGravity = 1.0f;
    const Material* material;
    float friction = 0.6f;
    float destroyTime = 0.0f;
    float explosionResistance = 0.0f;
    int craftingMask = -1;
    int creativeCategory = 0;
    bool fancyGraphics = false;
    int randomizedFaces = 0;
    AABB aabb;
    bool replaceable = false;
    std::string descriptionId;
};
