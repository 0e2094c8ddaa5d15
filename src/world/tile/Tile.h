/*
 * Declares the base class through which a level's plain ids get behaviour. Code takes an id from a
 * cell, looks it up in the static tables and, where a flag is not enough, calls a virtual method
 * on the object in that slot with the cell's position. Subclasses override single answers, and the
 * defaults describe a full, opaque, inert cube that drops itself. Since one object serves all
 * cells of its kind, nothing that belongs to a single cell may be kept in its fields between
 * calls.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "client/renderer/texture/TextureAtlas.h"
#include "client/renderer/texture/TextureAtlasTextureItem.h"
#include "client/renderer/texture/TextureUVCoordinateSet.h"
#include "math/AABB.h"
#include "math/HitResult.h"

// Pointers and references are all this header needs of these types, so forward declarations do and
// keep include cycles away. AABB and TextureUVCoordinateSet are members held by value and need
// their full headers.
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
        // Derives both sounds from one name: "wood" gives "step.wood" for breaking and for
        // stepping.
        SoundType(const std::string& name, float volume, float pitch);
        SoundType(const std::string& breakSound, const std::string& name, float volume,
                  float pitch);

        float volume;
        float pitch;
        // A complete sound name; it has the "step." prefix only if the constructor used or the
        // caller's string put it there.
        std::string breakSound;
        std::string stepSound;
    };

    // Ids fit in one byte. This is the size of the per-id tables, so an id must be checked against
    // it before it is used as an index.
    static constexpr int NUM_TILES = 256;

    // The material is kept as a pointer and must outlive the tile. Constructing does not register
    // anything; that is left to init.
    Tile(int id, const Material* material);
    Tile(int id, TextureUVCoordinateSet tex, const Material* material);
    // Takes UV set 0 of the terrain-atlas entry of that name; no slot check.
    Tile(int id, std::string textureName, const Material* material);
    // The registry and the destructor identify a tile by its address, and a copy would be a second
    // object claiming the same id.
    Tile(const Tile&) = delete;
    Tile& operator=(const Tile&) = delete;
    // Must stay virtual, because registered subclasses are deleted through Tile pointers.
    virtual ~Tile();

    virtual int getTileType();
    virtual bool onFertilized(Level* level, int x, int y, int z);
    virtual bool isCubeShaped();
    virtual int getRenderShape();
    // Bounds are in cell units, with 0 and 1 at the cell borders. init calls it again with the
    // current bounds, so an override must give the same result when repeated.
    virtual void setShape(float minX, float minY, float minZ, float maxX, float maxY, float maxZ);
    // Sets the bounds for one particular cell, usually from its data or neighbours. Call it before
    // reading the shape of such a kind; the result holds until the next shape change on this
    // object.
    virtual void updateShape(LevelSource* source, int x, int y, int z);
    // Sets bounds that do not depend on a level. The base leaves the current ones in place.
    virtual void updateDefaultShape();
    virtual void addLights(Level* level, int x, int y, int z);
    virtual float getBrightness(LevelSource* source, int x, int y, int z);
    // Faces are numbered 0 for low y, 1 for high y, 2 for low z, 3 for high z, 4 for low x and 5
    // for high x. Pass the position of the cell that the face looks into.
    virtual bool shouldRenderFace(LevelSource* source, int x, int y, int z, int face);
    // Textures are references into the tile (or an atlas entry it keeps);
    // callers copy them.
    virtual const TextureUVCoordinateSet& getTexture(int face);
    virtual const TextureUVCoordinateSet& getTexture(int face, int data);
    virtual const TextureUVCoordinateSet& getTexture(LevelSource* source, int x, int y, int z,
                                                     int face);
    virtual const TextureUVCoordinateSet& getCarriedTexture(int face, int data);
    // The result points into the tile or is null. Copy it before asking the same kind again, and
    // do not free it.
    virtual AABB* getAABB(Level* level, int x, int y, int z);
    // Appends to out without clearing it, so one list can collect boxes over many cells. box is
    // the queried region in level coordinates; if it is null, nothing is added.
    virtual void addAABBs(Level* level, int x, int y, int z, const AABB* box,
                          std::vector<AABB>& out);
    virtual AABB getTileAABB(Level* level, int x, int y, int z);
    // Says whether the tile fills its cell and hides what lies behind it. It answers true by
    // default, so a partial or see-through kind has to override it, or its neighbours lose the
    // faces next to it. init copies the answer into the tables, so it should not change later.
    virtual bool isSolidRender();
    virtual bool isPathfindable(LevelSource* source, int x, int y, int z);
    virtual bool isUnbreakable();
    virtual bool isLiquidTile();
    virtual int getTileEntityType();
    virtual bool mayPick();
    virtual bool mayPick(int data, bool liquid);
    // The face is an extra hint that the base does not use.
    virtual bool mayPlace(Level* level, int x, int y, int z, unsigned char face);
    virtual bool mayPlace(Level* level, int x, int y, int z);
    virtual int getTickDelay();
    virtual void tick(Level* level, int x, int y, int z, Random* random);
    // Whether a tick run at the place now could change anything; ticks that
    // could not are left out of the level's queue. Most tiles cannot tell,
    // so the base answers yes.
    virtual bool canTickChange(Level* level, int x, int y, int z);
    virtual void animateTick(Level* level, int x, int y, int z, Random* random);
    virtual void destroy(Level* level, int x, int y, int z, int data);
    virtual void playerWillDestroy(Level* level, int x, int y, int z, int data, Player* player);
    // The from position is the cell that changed, and x, y, z is this tile's own cell. An override
    // that does not call the base keeps the cell's tile entity from hearing about the change.
    virtual void neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY,
                                 int fromZ, int changedId);
    virtual void onPlace(Level* level, int x, int y, int z);
    virtual void onRemove(Level* level, int x, int y, int z);
    virtual void onGraphicsModeChanged(bool fancy);
    // Returns the id to drop; 0 or less means nothing. It is called once for each item that passes
    // the chance roll.
    virtual int getResource(int data, Random* random);
    virtual int getResourceCount(Random* random);
    // Returns 0 for a tile that cannot be broken; a larger value means faster breaking.
    virtual float getDestroyProgress(Player* player);
    virtual void spawnResources(Level* level, int x, int y, int z, int data);
    // The chance applies to each item, not to the whole drop: 1.0 keeps the full count from
    // getResourceCount.
    virtual void spawnResources(Level* level, int x, int y, int z, int data, float chance);
    virtual bool spawnBurnResources(Level* level, float x, float y, float z);
    virtual float getExplosionResistance(Entity* source);
    // from and to are level coordinates. A miss returns a default-constructed HitResult. The call
    // changes the tile's bounds through updateShape.
    virtual HitResult clip(Level* level, int x, int y, int z, const Vec3& from, const Vec3& to);
    virtual void wasExploded(Level* level, int x, int y, int z);
    virtual int getRenderLayer();
    virtual bool use(Level* level, int x, int y, int z, Player* player);
    virtual void stepOn(Level* level, int x, int y, int z, Entity* entity);
    virtual void fallOn(Level* level, int x, int y, int z, Entity* entity, float fallDistance);
    // The base hands itemValue back unchanged; oriented kinds can use the face, the hit point or
    // the placer instead.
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
    // The setters return the object as a Tile pointer so that calls can be chained. A method that
    // exists only in a subclass cannot follow them in the chain without a cast.
    virtual Tile* setDescriptionId(const std::string& name);
    virtual void triggerEvent(Level* level, int x, int y, int z, int b0, int b1);
    virtual const TextureUVCoordinateSet& getTextureNum(int i);
    virtual Tile* setSoundType(const SoundType& sound);
    // Call it after init, which resets the entry to 255 or 0.
    virtual Tile* setLightBlock(int n);
    // Expects a fraction from 0 to 1, stored as a level from 0 to 15.
    virtual Tile* setLightEmission(float f);
    virtual Tile* setExplodeable(float f);
    // Also lifts the explosion resistance to at least five times t. A negative t makes the tile
    // unbreakable.
    virtual Tile* setDestroyTime(float t);
    virtual Tile* setTicking(bool ticking);
    virtual int getSpawnResourcesAuxValue(int data);
    // Call once the object is fully built and its shape is set. It needs a non-null material, and
    // an id outside the tables makes it return without registering.
    virtual Tile* init();

    // Returns nothing, unlike the setters above, so it can only end a chain.
    void setCategory(int creative, int crafting);
    // The terrain-atlas entry of that name; the default item while no atlas
    // is set.
    static const TextureAtlasTextureItem& getTextureItem(const std::string& name);
    static TextureUVCoordinateSet getTextureUVCoordinateSet(const std::string& name, int index);
    void popResource(Level* level, int x, int y, int z, const ItemInstance& stack);
    // The three tests serve clip. Each takes a point in cell coordinates on a plane of the named
    // axis and checks the other two axes against the current bounds.
    bool containsX(const Vec3& v) const;
    bool containsY(const Vec3& v) const;
    bool containsZ(const Vec3& v) const;
    bool isFaceVisible(Level* level, int x, int y, int z, int face);

    // Builds every tile kind and its item once per process; the caller keeps
    // it from running twice.
    static void initTiles(std::shared_ptr<TextureAtlas> terrainAtlas);
    // Frees every registered tile and undoes what the registry set: the
    // named statics, the per-id tables and the terrain atlas (tests build
    // the registry more than once per process).
    static void teardownTiles();
    // Sets every named static of the registry table back to null.
    static void forgetNamedTiles();
    // Turns an id that has no tile into one that can be looked up. Without a position, every
    // unknown id gives the same placeholder; the overload below alternates between two by
    // position.
    static int transformToValidBlockId(int id);
    static int transformToValidBlockId(int id, int x, int y, int z);
    static int getIDByName(const std::string& name, bool);

    // The terrain atlas every texture-name lookup uses; set by the registry
    // before any tile is built.
    static std::shared_ptr<TextureAtlas> _terrainTextureAtlas;

    // Per-id tables read in hot loops without a virtual call.
    static Tile* tiles[NUM_TILES];
    // Holds 255 for solid kinds and 0 for others after init, unless setLightBlock changes it.
    static unsigned char lightBlock[NUM_TILES];
    static unsigned char lightEmission[NUM_TILES];
    // A copy of isSolidRender taken at init. ThinFenceTile reads it to decide where a pane
    // connects.
    static bool solid[NUM_TILES];
    static bool translucent[NUM_TILES];
    // Written by setTicking and not touched by init; false unless a kind asks for ticks.
    static bool shouldTick[NUM_TILES];
    // Gates the tile entity lookup in neighborChanged. init does not set it, so a kind whose
    // entity must hear of neighbour changes needs its entry set separately.
    static bool isEntityTile[NUM_TILES];

    // Tiles store the address of one of these, so changing a constant affects each kind that uses
    // it.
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

    // The named tiles, one per registered kind, by id; all null until the
    // tile registry fills them. Some names differ from what the tile is
    // (stoneBrick is cobblestone, rock is stone).
    static Tile* rock;                        // 1
    static Tile* grass;                       // 2
    static Tile* dirt;                        // 3
    static Tile* stoneBrick;                  // 4
    static Tile* wood;                        // 5
    static Tile* sapling;                     // 6
    static Tile* unbreakable;                 // 7
    static Tile* water;                       // 8
    static Tile* calmWater;                   // 9
    static Tile* lava;                        // 10
    static Tile* calmLava;                    // 11
    static Tile* sand;                        // 12
    static Tile* gravel;                      // 13
    static Tile* goldOre;                     // 14
    static Tile* ironOre;                     // 15
    static Tile* coalOre;                     // 16
    static Tile* treeTrunk;                   // 17
    static Tile* leaves;                      // 18
    static Tile* sponge;                      // 19
    // ThinFenceTile compares against this tile's id, and has to cope with null while the registry
    // is still being filled.
    static Tile* glass;                       // 20
    static Tile* lapisOre;                    // 21
    static Tile* lapisBlock;                  // 22
    static Tile* sandStone;                   // 24
    static Tile* bed;                         // 26
    static Tile* goldenRail;                  // 27
    static Tile* web;                         // 30
    static Tile* tallgrass;                   // 31
    static Tile* deadBush;                    // 32
    static Tile* cloth;                       // 35
    static Tile* flower;                      // 37
    static Tile* rose;                        // 38
    static Tile* mushroom1;                   // 39
    static Tile* mushroom2;                   // 40
    static Tile* goldBlock;                   // 41
    static Tile* ironBlock;                   // 42
    static Tile* stoneSlab;                   // 43
    static Tile* stoneSlabHalf;               // 44
    static Tile* redBrick;                    // 45
    static Tile* tnt;                         // 46
    static Tile* bookshelf;                   // 47
    static Tile* mossStone;                   // 48
    static Tile* obsidian;                    // 49
    static Tile* torch;                       // 50
    static Tile* fire;                        // 51
    static Tile* stairs_wood;                 // 53
    static Tile* chest;                       // 54
    static Tile* emeraldOre;                  // 56
    static Tile* emeraldBlock;                // 57
    static Tile* workBench;                   // 58
    static Tile* crops;                       // 59
    static Tile* farmland;                    // 60
    static Tile* furnace;                     // 61
    static Tile* furnace_lit;                 // 62
    static Tile* sign;                        // 63
    static Tile* door_wood;                   // 64
    static Tile* ladder;                      // 65
    static Tile* rail;                        // 66
    static Tile* stairs_stone;                // 67
    static Tile* wallSign;                    // 68
    static Tile* door_iron;                   // 71
    static Tile* redStoneOre;                 // 73
    static Tile* redStoneOre_lit;             // 74
    // shouldRenderFace compares the cell above with this pointer and hides the top face beneath
    // it.
    static Tile* topSnow;                     // 78
    static Tile* ice;                         // 79
    static Tile* snow;                        // 80
    static Tile* cactus;                      // 81
    static Tile* clay;                        // 82
    static Tile* reeds;                       // 83
    static Tile* fence;                       // 85
    static Tile* pumpkin;                     // 86
    static Tile* netherrack;                  // 87
    static Tile* lightGem;                    // 89
    static Tile* litPumpkin;                  // 91
    static Tile* cake;                        // 92
    static Tile* invisible_bedrock;           // 95
    static Tile* trapdoor;                    // 96
    static Tile* stoneBrickSmooth;            // 98
    static Tile* ironFence;                   // 101
    static Tile* thinGlass;                   // 102
    static Tile* melon;                       // 103
    static Tile* pumpkinStem;                 // 104
    static Tile* melonStem;                   // 105
    static Tile* fenceGate;                   // 107
    static Tile* stairs_brick;                // 108
    static Tile* stairs_stoneBrickSmooth;     // 109
    static Tile* netherBrick;                 // 112
    static Tile* stairs_netherBricks;         // 114
    static Tile* activatorRail;               // 126
    static Tile* stairs_sandStone;            // 128
    static Tile* woodStairsDark;              // 134
    static Tile* woodStairsBirch;             // 135
    static Tile* woodStairsJungle;            // 136
    static Tile* cobbleWall;                  // 139
    static Tile* carrots;                     // 141
    static Tile* potatoes;                    // 142
    static Tile* quartzBlock;                 // 155
    static Tile* stairs_quartz;               // 156
    static Tile* woodSlab;                    // 157
    static Tile* woodSlabHalf;                // 158
    static Tile* hayBlock;                    // 170
    static Tile* woolCarpet;                  // 171
    static Tile* coalBlock;                   // 173
    static Tile* beetroot;                    // 244
    static Tile* stonecutterBench;            // 245
    static Tile* glowingObsidian;             // 246
    static Tile* netherReactor;               // 247
    // Stands in for unknown ids at positions where x + y + z is odd.
    static Tile* info_updateGame1;            // 248
    // Stands in for unknown ids at even positions, and for all of them when no position is given.
    static Tile* info_updateGame2;            // 249
    static Tile* info_reserved6;              // 255

    // The default texture for all faces and data values; getTexture returns a reference to it, so
    // it must stay in place while callers read.
    TextureUVCoordinateSet tex;
    // Fixed for the object's life, because the slot and the table entries are found through it.
    const int id;
    // The current shape in cell units, a full cube at first. The last setShape wins, whichever
    // cell it was meant for.
    float minX = 0, minY = 0, minZ = 0, maxX = 1, maxY = 1, maxZ = 1;
    // Not owned, and not null after construction: the constructors point it at SOUND_NORMAL.
    const SoundType* soundType;
    float particleGravity = 1.0f;
    // Not owned. init, mayPlace and isPathfindable use it without a null check.
    const Material* material;
    float friction = 0.6f;
    // Negative means unbreakable. Otherwise it divides the player's destroy speed, so 4 takes
    // twice as long as 2.
    float destroyTime = 0.0f;
    // Kept in setter units; getExplosionResistance returns a fifth of it.
    float explosionResistance = 0.0f;
    int craftingMask = -1;
    int creativeCategory = 0;
    bool fancyGraphics = false;
    int randomizedFaces = 0;
    // Scratch space for getAABB. It is stale after setShape, so read the box through the method.
    AABB aabb;
    bool replaceable = false;
    // The full key with its "tile." prefix, empty until setDescriptionId is called.
    std::string descriptionId;
};
