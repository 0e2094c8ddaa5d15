/*
 * Supplies the default behaviour of a tile kind and owns the tables indexed by tile id. A tile is
 * constructed, then init puts it in its slot and derives the table entries from its virtual
 * answers; chained setters adjust fields and entries. Shape queries, ray tests and collision all
 * read the six bounds last written by setShape, so position-dependent kinds must refresh them
 * first. Drops run from playerDestroy through spawnResources to dropAt. teardownTiles deletes the
 * registered objects and puts the tables back to their starting values.
 */
#include "world/tile/Tile.h"

#include <cstdio>

#include "math/Random.h"
#include "math/Vec3.h"
#include "world/entity/item/ItemEntity.h"
#include "world/entity/player/Player.h"
#include "world/item/ItemInstance.h"
#include "world/level/Level.h"
#include "world/level/LevelSource.h"
#include "world/material/Material.h"
#include "world/tile/entity/TileEntity.h"

// A null slot means that no tile is registered for the id, so lookups must check for null as well
// as for the range.
Tile* Tile::tiles[Tile::NUM_TILES] = {};
unsigned char Tile::lightBlock[Tile::NUM_TILES] = {};
unsigned char Tile::lightEmission[Tile::NUM_TILES] = {};
bool Tile::solid[Tile::NUM_TILES] = {};
// Whether light passes a tile kind (ambient occlusion reads it): the empty
// cell does, opaque kinds do not.
bool Tile::translucent[Tile::NUM_TILES] = {true};
bool Tile::shouldTick[Tile::NUM_TILES] = {};
bool Tile::isEntityTile[Tile::NUM_TILES] = {};
std::shared_ptr<TextureAtlas> Tile::_terrainTextureAtlas;

const Tile::SoundType Tile::SOUND_NORMAL("stone", 1.0f, 1.0f);
const Tile::SoundType Tile::SOUND_WOOD("wood", 1.0f, 1.0f);
const Tile::SoundType Tile::SOUND_GRAVEL("gravel", 1.0f, 1.0f);
const Tile::SoundType Tile::SOUND_GRASS("grass", 0.5f, 1.0f);
const Tile::SoundType Tile::SOUND_STONE("stone", 1.0f, 1.0f);
const Tile::SoundType Tile::SOUND_METAL("stone", 1.0f, 1.5f);
// The two-name constructor uses the break name as it stands, so this breaks with "random.glass"
// and steps with "step.stone".
const Tile::SoundType Tile::SOUND_GLASS("random.glass", "stone", 1.0f, 1.0f);
const Tile::SoundType Tile::SOUND_CLOTH("cloth", 1.0f, 1.0f);
// The break name carries its own "step." prefix here because this constructor adds one to the
// second name alone.
const Tile::SoundType Tile::SOUND_SAND("step.gravel", "sand", 1.0f, 1.0f);
const Tile::SoundType Tile::SOUND_SILENT("", 0.0f, 0.0f);
const std::string Tile::WOOD_NAMES[4] = {"oak", "spruce", "birch", "jungle"};
const std::string Tile::TILE_DESCRIPTION_PREFIX = "tile.";

// These pointers are aliases. Deletion goes through the tiles array, so nothing should be deleted
// through a named pointer.
Tile* Tile::rock = nullptr;
Tile* Tile::grass = nullptr;
Tile* Tile::dirt = nullptr;
Tile* Tile::stoneBrick = nullptr;
Tile* Tile::wood = nullptr;
Tile* Tile::sapling = nullptr;
Tile* Tile::unbreakable = nullptr;
Tile* Tile::water = nullptr;
Tile* Tile::calmWater = nullptr;
Tile* Tile::lava = nullptr;
Tile* Tile::calmLava = nullptr;
Tile* Tile::sand = nullptr;
Tile* Tile::gravel = nullptr;
Tile* Tile::goldOre = nullptr;
Tile* Tile::ironOre = nullptr;
Tile* Tile::coalOre = nullptr;
Tile* Tile::treeTrunk = nullptr;
Tile* Tile::leaves = nullptr;
Tile* Tile::sponge = nullptr;
Tile* Tile::glass = nullptr;
Tile* Tile::lapisOre = nullptr;
Tile* Tile::lapisBlock = nullptr;
Tile* Tile::sandStone = nullptr;
Tile* Tile::bed = nullptr;
Tile* Tile::goldenRail = nullptr;
Tile* Tile::web = nullptr;
Tile* Tile::tallgrass = nullptr;
Tile* Tile::deadBush = nullptr;
Tile* Tile::cloth = nullptr;
Tile* Tile::flower = nullptr;
Tile* Tile::rose = nullptr;
Tile* Tile::mushroom1 = nullptr;
Tile* Tile::mushroom2 = nullptr;
Tile* Tile::goldBlock = nullptr;
Tile* Tile::ironBlock = nullptr;
Tile* Tile::stoneSlab = nullptr;
Tile* Tile::stoneSlabHalf = nullptr;
Tile* Tile::redBrick = nullptr;
Tile* Tile::tnt = nullptr;
Tile* Tile::bookshelf = nullptr;
Tile* Tile::mossStone = nullptr;
Tile* Tile::obsidian = nullptr;
Tile* Tile::torch = nullptr;
Tile* Tile::fire = nullptr;
Tile* Tile::stairs_wood = nullptr;
Tile* Tile::chest = nullptr;
Tile* Tile::emeraldOre = nullptr;
Tile* Tile::emeraldBlock = nullptr;
Tile* Tile::workBench = nullptr;
Tile* Tile::crops = nullptr;
Tile* Tile::farmland = nullptr;
Tile* Tile::furnace = nullptr;
Tile* Tile::furnace_lit = nullptr;
Tile* Tile::sign = nullptr;
Tile* Tile::door_wood = nullptr;
Tile* Tile::ladder = nullptr;
Tile* Tile::rail = nullptr;
Tile* Tile::stairs_stone = nullptr;
Tile* Tile::wallSign = nullptr;
Tile* Tile::door_iron = nullptr;
Tile* Tile::redStoneOre = nullptr;
Tile* Tile::redStoneOre_lit = nullptr;
Tile* Tile::topSnow = nullptr;
Tile* Tile::ice = nullptr;
Tile* Tile::snow = nullptr;
Tile* Tile::cactus = nullptr;
Tile* Tile::clay = nullptr;
Tile* Tile::reeds = nullptr;
Tile* Tile::fence = nullptr;
Tile* Tile::pumpkin = nullptr;
Tile* Tile::netherrack = nullptr;
Tile* Tile::lightGem = nullptr;
Tile* Tile::litPumpkin = nullptr;
Tile* Tile::cake = nullptr;
Tile* Tile::invisible_bedrock = nullptr;
Tile* Tile::trapdoor = nullptr;
Tile* Tile::stoneBrickSmooth = nullptr;
Tile* Tile::ironFence = nullptr;
Tile* Tile::thinGlass = nullptr;
Tile* Tile::melon = nullptr;
Tile* Tile::pumpkinStem = nullptr;
Tile* Tile::melonStem = nullptr;
Tile* Tile::fenceGate = nullptr;
Tile* Tile::stairs_brick = nullptr;
Tile* Tile::stairs_stoneBrickSmooth = nullptr;
Tile* Tile::netherBrick = nullptr;
Tile* Tile::stairs_netherBricks = nullptr;
Tile* Tile::activatorRail = nullptr;
Tile* Tile::stairs_sandStone = nullptr;
Tile* Tile::woodStairsDark = nullptr;
Tile* Tile::woodStairsBirch = nullptr;
Tile* Tile::woodStairsJungle = nullptr;
Tile* Tile::cobbleWall = nullptr;
Tile* Tile::carrots = nullptr;
Tile* Tile::potatoes = nullptr;
Tile* Tile::quartzBlock = nullptr;
Tile* Tile::stairs_quartz = nullptr;
Tile* Tile::woodSlab = nullptr;
Tile* Tile::woodSlabHalf = nullptr;
Tile* Tile::hayBlock = nullptr;
Tile* Tile::woolCarpet = nullptr;
Tile* Tile::coalBlock = nullptr;
Tile* Tile::beetroot = nullptr;
Tile* Tile::stonecutterBench = nullptr;
Tile* Tile::glowingObsidian = nullptr;
Tile* Tile::netherReactor = nullptr;
Tile* Tile::info_updateGame1 = nullptr;
Tile* Tile::info_updateGame2 = nullptr;
Tile* Tile::info_reserved6 = nullptr;

namespace {

// Guards each use of an id as a table index; a tile may be built with an id outside the tables,
// and the setters then skip the table write.
bool validId(int id) { return id >= 0 && id < Tile::NUM_TILES; }

// Scatters a dropped stack inside the cell, 0.15..0.85 on every axis.
void dropAt(Level* level, int x, int y, int z, const ItemInstance& stack) {
    // The draws are separate statements because C++ leaves the evaluation order of constructor
    // arguments open. This way x, y and z take the first, second and third number of the level's
    // random sequence. A draw of 0.5 lands at 0.5 * 0.7 + 0.15 = 0.5, the middle of the cell.
    const float a = level->random.nextFloat();
    const float b = level->random.nextFloat();
    const float c = level->random.nextFloat();
    auto* e = new ItemEntity(level, (float)x + (float)(a * 0.7 + 0.15),
                             (float)y + (float)(b * 0.7 + 0.15), (float)z + (float)(c * 0.7 + 0.15),
                             stack);
    e->pickupDelay = 10;
    level->addEntity(e);
}

} // namespace

Tile::SoundType::SoundType(const std::string& name, float vol, float pit)
    : volume(vol), pitch(pit), breakSound("step." + name), stepSound("step." + name) {}

Tile::SoundType::SoundType(const std::string& breakName, const std::string& name, float vol,
                           float pit)
    : volume(vol), pitch(pit), breakSound(breakName), stepSound("step." + name) {}

// An occupied slot is only reported. Construction goes on and the slot keeps its old pointer until
// init replaces it.
Tile::Tile(int tileId, const Material* mat)
    : id(tileId), soundType(&SOUND_NORMAL), material(mat), aabb(0, 0, 0, 1, 1, 1) {
    if (validId(id) && tiles[id] != nullptr) {
        std::printf("Slot %d is already occupied by %p when adding %p\n", id, (void*)tiles[id],
                    (void*)this);
    }
}

// Delegating keeps the slot report for this form too; tex is assigned afterwards because a
// delegating constructor cannot also initialise members.
Tile::Tile(int tileId, TextureUVCoordinateSet texture, const Material* mat) : Tile(tileId, mat) {
    tex = texture;
}

// The name is looked up during construction, so the atlas has to be set by then; otherwise tex
// comes from the default texture item.
Tile::Tile(int tileId, std::string textureName, const Material* mat)
    : tex(getTextureUVCoordinateSet(textureName, 0)), id(tileId), soundType(&SOUND_NORMAL),
      material(mat), aabb(0, 0, 0, 1, 1, 1) {}

Tile::~Tile() {
    // The comparison matters when another tile has taken over the slot, or when teardownTiles has
    // already emptied it: this destructor must not clear an entry that is not its own.
    if (validId(id) && tiles[id] == this) tiles[id] = nullptr;
}

int Tile::getTileType() { return 0; }

bool Tile::onFertilized(Level*, int, int, int) { return false; }

bool Tile::isCubeShaped() { return true; }

int Tile::getRenderShape() { return 0; }

// Changes the bounds but not the aabb member, which keeps its old box until the next getAABB.
void Tile::setShape(float x0, float y0, float z0, float x1, float y1, float z1) {
    minX = x0;
    minY = y0;
    minZ = z0;
    maxX = x1;
    maxY = y1;
    maxZ = z1;
}

void Tile::updateShape(LevelSource*, int, int, int) {}

void Tile::updateDefaultShape() {}

void Tile::addLights(Level*, int, int, int) {}

float Tile::getBrightness(LevelSource* source, int x, int y, int z) {
    return source->getBrightness(x, y, z);
}

const TextureUVCoordinateSet& Tile::getTexture(int) { return tex; }

const TextureUVCoordinateSet& Tile::getTexture(int face, int) { return getTexture(face); }

// The overloads form a chain: this one reads the cell's data value and calls the face-and-data
// form, which drops the data and calls the face form. Overriding the narrowest form that suffices
// therefore reaches the wider ones. In C++ an override in a subclass hides its sibling overloads
// from calls made through the subclass type, unless a using declaration brings them back.
const TextureUVCoordinateSet& Tile::getTexture(LevelSource* source, int x, int y, int z,
                                               int face) {
    return getTexture(face, source->getData(x, y, z));
}

const TextureUVCoordinateSet& Tile::getCarriedTexture(int face, int data) {
    return getTexture(face, data);
}

const TextureUVCoordinateSet& Tile::getTextureNum(int) { return tex; }

const TextureAtlasTextureItem& Tile::getTextureItem(const std::string& name) {
    // Static, so that the returned reference stays valid after the call.
    static const TextureAtlasTextureItem none;
    if (_terrainTextureAtlas == nullptr) return none;
    return _terrainTextureAtlas->getTextureItem(name);
}

TextureUVCoordinateSet Tile::getTextureUVCoordinateSet(const std::string& name, int index) {
    return getTextureItem(name).getUV(index);
}

// The position is that of the cell on the other side of the face, not of the tile itself; the
// bounds are the tile's own and must be current.
bool Tile::shouldRenderFace(LevelSource* source, int x, int y, int z, int face) {
    // The cast turns negative coordinates into huge values, so one comparison per axis rejects
    // both ends: -1 becomes 4294967295, and 256 fails as well.
    if ((unsigned)x > 255u || (unsigned)y > 255u || (unsigned)z > 255u) return false;
    // A face set back from the cell border cannot be covered by the neighbour, so it is drawn
    // without a lookup. A half-height tile with maxY 0.5 shows its top whatever lies above.
    if (face == 0 && minY > 0) return true;
    if (face == 1 && maxY < 1) return true;
    if (face == 2 && minZ > 0) return true;
    if (face == 3 && maxZ < 1) return true;
    if (face == 4 && minX > 0) return true;
    if (face == 5 && maxX < 1) return true;
    const int neighbourId = source->getTile(x, y, z);
    Tile* neighbour = validId(neighbourId) ? tiles[neighbourId] : nullptr;
    // This check has to precede the topSnow comparison: while topSnow is null, an empty neighbour
    // would otherwise match it and hide the top face.
    if (neighbour == nullptr) return true;
    if (face == 1 && neighbour == topSnow) return false;
    return !neighbour->isSolidRender();
}

// Returns the address of the member box, which the next call on the same kind overwrites, even for
// another cell. At x = 10 with minX 0.4375, the box starts at 10.4375.
AABB* Tile::getAABB(Level*, int x, int y, int z) {
    aabb = AABB((float)x + minX, (float)y + minY, (float)z + minZ, (float)x + maxX,
                (float)y + maxY, (float)z + maxZ);
    return &aabb;
}

void Tile::addAABBs(Level* level, int x, int y, int z, const AABB* box, std::vector<AABB>& out) {
    const AABB* t = getAABB(level, x, y, z);
    // An override of getAABB can return null to contribute no box.
    if (t == nullptr || box == nullptr) return;
    // Strict on every axis: boxes that only touch do not overlap.
    if (t->maxX > box->minX && t->minX < box->maxX && t->maxY > box->minY && t->minY < box->maxY &&
        t->maxZ > box->minZ && t->minZ < box->maxZ) {
        // Pushes a copy, so the list stays valid when the shared box is refilled for the next slab
        // or cell.
        out.push_back(*t);
    }
}

// Returns the box by value and leaves the shared aabb alone, so a pointer obtained from getAABB
// keeps its contents.
AABB Tile::getTileAABB(Level*, int x, int y, int z) {
    return AABB((float)x + minX, (float)y + minY, (float)z + minZ, (float)x + maxX,
                (float)y + maxY, (float)z + maxZ);
}

bool Tile::isSolidRender() { return true; }

// Depends on the material alone, not on the shape; a kind that can be open or closed needs its own
// override.
bool Tile::isPathfindable(LevelSource*, int, int, int) { return !material->blocksMotion(); }

bool Tile::isUnbreakable() { return destroyTime < 0; }

bool Tile::isLiquidTile() { return false; }

int Tile::getTileEntityType() { return 0; }

bool Tile::mayPick() { return true; }

bool Tile::mayPick(int, bool) { return mayPick(); }

// Ignores the face and forwards, so overriding the position-only form covers both.
bool Tile::mayPlace(Level* level, int x, int y, int z, unsigned char) {
    return mayPlace(level, x, y, z);
}

// A cell counts as free if its id is air, out of range or unregistered, or if its tile has a
// replaceable material.
bool Tile::mayPlace(Level* level, int x, int y, int z) {
    const int there = level->getTile(x, y, z);
    Tile* tile = validId(there) ? tiles[there] : nullptr;
    return tile == nullptr || tile->material->isReplaceable();
}

int Tile::getTickDelay() { return 10; }

void Tile::tick(Level*, int, int, int, Random*) {}

bool Tile::canTickChange(Level*, int, int, int) { return true; }

void Tile::animateTick(Level*, int, int, int, Random*) {}

void Tile::destroy(Level*, int, int, int, int) {}

void Tile::playerWillDestroy(Level*, int, int, int, int, Player*) {}

void Tile::neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY, int fromZ,
                           int) {
    // Only an entity tile's cell can hold a live tile entity; skipping the
    // lookup elsewhere keeps neighbour updates cheap.
    if (!validId(id) || !isEntityTile[id]) return;
    TileEntity* te = level->getTileEntity(x, y, z);
    if (te != nullptr) te->onNeighborChanged(fromX, fromY, fromZ);
}

void Tile::onPlace(Level*, int, int, int) {}

void Tile::onRemove(Level*, int, int, int) {}

void Tile::onGraphicsModeChanged(bool fancy) { fancyGraphics = fancy; }

int Tile::getResource(int, Random*) { return id; }

int Tile::getResourceCount(Random*) { return 1; }

// Gives a rate that falls as destroyTime grows. With destroyTime 2, a player who can destroy the
// tile at speed 1 gets 1 / 2 / 30, about 0.0167; one who cannot, or a null player, gets 1 / 2 /
// 100 = 0.005. The negative case must return first, or the result would turn negative.
float Tile::getDestroyProgress(Player* player) {
    if (destroyTime < 0) return 0.0f;
    if (player == nullptr || !player->canDestroy(this)) return 1.0f / destroyTime / 100.0f;
    return player->getDestroySpeed(this) / destroyTime / 30.0f;
}

void Tile::spawnResources(Level* level, int x, int y, int z, int data) {
    spawnResources(level, x, y, z, data, 1.0f);
}

// Rolls for each item separately, so a count of 3 can give up to three entities holding one item
// each. With chance 0.25, a roll of 0.3 skips that item and a roll of 0.2 keeps it.
void Tile::spawnResources(Level* level, int x, int y, int z, int data, float chance) {
    // Client levels create no drops, and they leave the level's random sequence untouched here.
    if (level->isClientSide) return;
    const int n = getResourceCount(&level->random);
    for (int i = 0; i < n; i++) {
        if (level->random.nextFloat() > chance) continue;
        // Asked once per item and after the chance roll, so a kind with random drops can give
        // different ids within one call.
        const int dropId = getResource(data, &level->random);
        if (dropId <= 0) continue;
        dropAt(level, x, y, z, ItemInstance(dropId, 1, getSpawnResourcesAuxValue(data)));
    }
}

bool Tile::spawnBurnResources(Level*, float, float, float) { return false; }

// Undoes part of the scaling in the setters: setExplodeable(10) stores 30, which reads back here
// as 6, and setDestroyTime(1.5) alone stores 7.5, which reads as 1.5.
float Tile::getExplosionResistance(Entity*) { return explosionResistance / 5.0f; }

// Moves the segment into cell coordinates, tests it against the six planes of the shape and keeps
// the hit nearest to the start. For a full cube at the origin, a segment from (-1, 0.5, 0.5) to
// (2, 0.5, 0.5) meets minX at squared distance 1 and maxX at 4, so the result is face 4.
HitResult Tile::clip(Level* level, int x, int y, int z, const Vec3& from, const Vec3& to) {
    // The bounds may still describe another cell of this kind, or one slab left by a collision
    // query, so they are refreshed before any plane is tested.
    updateShape(level, x, y, z);
    const Vec3 a(from.x - (float)x, from.y - (float)y, from.z - (float)z);
    const Vec3 b(to.x - (float)x, to.y - (float)y, to.z - (float)z);

    // Candidates in the order minX, maxX, minY, maxY, minZ, maxZ; on equal
    // distances the earlier one stays.
    static const int FACES[6] = {4, 5, 0, 1, 2, 3};
    Vec3 hits[6];
    bool found[6];
    // The && order matters: hits[0] is examined only after clipX has reported a crossing.
    found[0] = a.clipX(b, minX, hits[0]) && containsX(hits[0]);
    found[1] = a.clipX(b, maxX, hits[1]) && containsX(hits[1]);
    found[2] = a.clipY(b, minY, hits[2]) && containsY(hits[2]);
    found[3] = a.clipY(b, maxY, hits[3]) && containsY(hits[3]);
    found[4] = a.clipZ(b, minZ, hits[4]) && containsZ(hits[4]);
    found[5] = a.clipZ(b, maxZ, hits[5]) && containsZ(hits[5]);

    int best = -1;
    for (int i = 0; i < 6; i++) {
        if (!found[i]) continue;
        if (best < 0 || a.distanceToSqr(hits[i]) < a.distanceToSqr(hits[best])) best = i;
    }
    if (best < 0) return HitResult();
    const Vec3& h = hits[best];
    // Translates the hit back by the cell's origin, since the caller works in level coordinates.
    return HitResult(x, y, z, FACES[best],
                     Vec3(h.x + (float)x, h.y + (float)y, h.z + (float)z));
}

void Tile::wasExploded(Level*, int, int, int) {}

int Tile::getRenderLayer() { return 0; }

bool Tile::use(Level*, int, int, int, Player*) { return false; }

void Tile::stepOn(Level*, int, int, int, Entity*) {}

void Tile::fallOn(Level*, int, int, int, Entity*, float) {}

int Tile::getPlacementDataValue(Level*, int, int, int, int, float, float, float, Mob*,
                                int itemValue) {
    return itemValue;
}

void Tile::prepareRender(Level*, int, int, int) {}

void Tile::attack(Level*, int, int, int, Player*) {}

void Tile::handleEntityInside(Level*, int, int, int, Entity*, Vec3&) {}

// This form returns -1, all 32 bits set, whereas the positional form returns 0xFFFFFF with the top
// byte clear. The two are not equal as integers.
int Tile::getColor(int) { return -1; }

int Tile::getColor(LevelSource*, int, int, int) { return 0xFFFFFF; }

float Tile::getThickness() { return 0.0f; }

bool Tile::isSignalSource() { return false; }

bool Tile::getSignal(LevelSource*, int, int, int) { return false; }

bool Tile::getSignal(LevelSource*, int, int, int, int) { return false; }

bool Tile::getDirectSignal(Level*, int, int, int, int) { return false; }

void Tile::entityInside(Level*, int, int, int, Entity*) {}

// The player is ignored, so drops do not depend on who broke the tile unless a subclass overrides
// this.
void Tile::playerDestroy(Level* level, Player*, int x, int y, int z, int data) {
    spawnResources(level, x, y, z, data);
}

bool Tile::canSurvive(Level*, int, int, int) { return true; }

std::string Tile::getDescriptionId() { return descriptionId; }

std::string Tile::getDescriptionId(const ItemInstance*) { return getDescriptionId(); }

std::string Tile::getTypeDescriptionId(int) { return std::string(); }

// Stores the prefixed form, so the argument must come without it: "dirt" becomes "tile.dirt".
Tile* Tile::setDescriptionId(const std::string& name) {
    descriptionId = TILE_DESCRIPTION_PREFIX + name;
    return this;
}

void Tile::triggerEvent(Level*, int, int, int, int, int) {}

Tile* Tile::setSoundType(const SoundType& sound) {
    // Keeps the address, not a copy, so the sound must outlive the tile; the static SOUND_
    // constants do until program exit, a temporary would not.
    soundType = &sound;
    return this;
}

Tile* Tile::setLightBlock(int n) {
    // init writes this entry too, so a custom value has to be set after init. The cast keeps the
    // low 8 bits: 255 stays 255, 256 becomes 0.
    if (validId(id)) lightBlock[id] = (unsigned char)n;
    return this;
}

Tile* Tile::setLightEmission(float f) {
    // The fraction is cut, not rounded: 0.5 gives 7.5 and is stored as 7, while 1.0 gives 15.
    if (validId(id)) lightEmission[id] = (unsigned char)(int)(15.0f * f);
    return this;
}

// Overwrites the resistance, even with a lower value, so the order of calls counts.
// setDestroyTime(2) followed by setExplodeable(1) ends at 3; in the reverse order the 3 is raised
// to 10.
Tile* Tile::setExplodeable(float f) {
    explosionResistance = 3.0f * f;
    return this;
}

Tile* Tile::setDestroyTime(float t) {
    destroyTime = t;
    // Only raises the resistance. A negative t, which marks the tile as unbreakable, gives a
    // negative bound and so leaves a resistance of 0 or more as it is.
    if (explosionResistance < t * 5.0f) explosionResistance = t * 5.0f;
    return this;
}

Tile* Tile::setTicking(bool ticking) {
    if (validId(id)) shouldTick[id] = ticking;
    return this;
}

int Tile::getSpawnResourcesAuxValue(int) { return 0; }

// A separate step after construction because virtual calls made in the Tile constructor would not
// reach a subclass override. The setters for emission and ticking may run before or after it,
// since it leaves those entries alone.
Tile* Tile::init() {
    if (!validId(id)) return this;
    // From here on, lookups by id find this object and teardownTiles will delete it, so it must
    // have been created with new.
    tiles[id] = this;
    // Kinds that derive state from their shape see it once more.
    setShape(minX, minY, minZ, maxX, maxY, maxZ);
    solid[id] = isSolidRender();
    // A full cube blocks all light by default, anything else none; kinds in between call
    // setLightBlock afterwards.
    lightBlock[id] = isSolidRender() ? 255 : 0;
    // Taken from the material, so it can differ from solid: a partial shape of a light-blocking
    // material is neither solid nor translucent.
    translucent[id] = !material->blocksLight();
    return this;
}

void Tile::setCategory(int creative, int crafting) {
    creativeCategory = creative;
    craftingMask = crafting;
}

// Drops a stack chosen by the caller, without the chance roll or getResource. Besides client
// levels it skips game type 1, a test spawnResources does not make.
void Tile::popResource(Level* level, int x, int y, int z, const ItemInstance& stack) {
    if (level->isClientSide || level->getLevelData()->getGameType() == 1) return;
    dropAt(level, x, y, z, stack);
}

// x is left out because clip has already placed the point on an x plane, where rounding could make
// a comparison fail. The bounds are inclusive, so a hit exactly on an edge counts.
bool Tile::containsX(const Vec3& v) const {
    return v.y >= minY && v.y <= maxY && v.z >= minZ && v.z <= maxZ;
}

bool Tile::containsY(const Vec3& v) const {
    return v.x >= minX && v.x <= maxX && v.z >= minZ && v.z <= maxZ;
}

bool Tile::containsZ(const Vec3& v) const {
    return v.x >= minX && v.x <= maxX && v.y >= minY && v.y <= maxY;
}

bool Tile::isFaceVisible(Level*, int, int, int, int) { return false; }

void Tile::teardownTiles() {
    // The reference is needed to clear the array entry itself. It is emptied before the delete, so
    // no destructor finds a pointer to a dying tile in its slot; deleting a null entry does
    // nothing.
    for (Tile*& slot : tiles) {
        Tile* tile = slot;
        slot = nullptr;
        delete tile;
    }
    for (int i = 0; i < NUM_TILES; i++) {
        lightBlock[i] = 0;
        lightEmission[i] = 0;
        solid[i] = false;
        // Restores the static initial state, in which id 0 alone lets light through.
        translucent[i] = i == 0;
        shouldTick[i] = false;
        isEntityTile[i] = false;
    }
    // The objects are gone by now, so the named pointers would dangle if they were not reset.
    forgetNamedTiles();
    _terrainTextureAtlas.reset();
}

// Air and registered ids pass through unchanged. Anything else, including negative ids and ids of
// 256 or more, becomes the placeholder's id.
int Tile::transformToValidBlockId(int tileId) {
    if (tileId == 0 || (validId(tileId) && tiles[tileId] != nullptr)) return tileId;
    // Without its placeholder tile an unknown id reads as air.
    return info_updateGame2 != nullptr ? info_updateGame2->id : 0;
}

int Tile::transformToValidBlockId(int tileId, int x, int y, int z) {
    if (tileId == 0 || (validId(tileId) && tiles[tileId] != nullptr)) return tileId;
    // Unknown blocks show as a checkerboard of the two placeholders.
    Tile* placeholder = ((x ^ y ^ z) & 1) != 0 ? info_updateGame1 : info_updateGame2;
    return placeholder != nullptr ? placeholder->id : 0;
}

int Tile::getIDByName(const std::string&, bool) {
    std::printf("Tile::getIDByName - not implemented\n");
    return 0;
}
