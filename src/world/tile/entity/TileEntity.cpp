/*
 * Holds what every tile entity shares: a position, a box, the level it is attached to, and cached
 * copies of its tile and data. Two static maps translate between type numbers and saved names, and
 * initTileEntities() has to fill them before save() or loadStatic() can succeed. A loaded entity
 * knows only its position until setLevelAndPos() attaches it.
 */
#include "world/tile/entity/TileEntity.h"

#include "nbt/CompoundTag.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/TileEntityFactory.h"

int TileEntity::_runningId = 0;
std::map<std::string, int> TileEntity::idClassMap;
std::map<int, std::string> TileEntity::classIdMap;

// Numbers start at 1 and count up with each construction; setRemoved() hands this number to the
// players to say which tile entity went away.
TileEntity::TileEntity(int t) : bb(0, 0, 0, 1, 1, 1), type(t), runId(++_runningId) {}

TileEntity::~TileEntity() = default;

void TileEntity::load(CompoundTag* tag) {
    x = tag->getInt("x");
    y = tag->getInt("y");
    z = tag->getInt("z");
    resetBox();
}

bool TileEntity::save(CompoundTag* tag) {
    auto it = classIdMap.find(type);
    if (it == classIdMap.end()) return false;
    tag->putString("id", it->second);
    tag->putInt("x", x);
    tag->putInt("y", y);
    tag->putInt("z", z);
    return true;
}

void TileEntity::tick() {}

bool TileEntity::isFinished() { return false; }

void TileEntity::resetBox() {
    const float fx = (float)x, fy = (float)y, fz = (float)z;
    bb = AABB(fx, fy, fz, fx + 1.0f, fy + 1.0f, fz + 1.0f);
}

void TileEntity::setLevelAndPos(Level* lvl, int px, int py, int pz) {
    level = lvl;
    x = px;
    y = py;
    z = pz;
    resetBox();
    if (level != nullptr) {
        const int id = level->getTile(x, y, z);
        // The range check keeps the index inside Tile::tiles. Id 0 gives null, which getTile()
        // reads as not cached and looks up again.
        tile = id > 0 && id < Tile::NUM_TILES ? Tile::tiles[id] : nullptr;
    }
}

Packet* TileEntity::getUpdatePacket() { return nullptr; }

void TileEntity::onUpdatePacket(CompoundTag*) {}

void TileEntity::setRemoved() {
    // Players are told once per removal; clearRemoved() arms the notice again.
    if (removed) return;
    removed = true;
    // Menus open on this tile entity close; a client only mirrors.
    if (level != nullptr && !level->isClientSide) {
        for (Player* player : level->players) player->tileEntityDestroyed(runId);
    }
}

void TileEntity::triggerEvent(int, int) {}

void TileEntity::clearCache() {
    tile = nullptr;
    data = -1;
}

void TileEntity::onNeighborChanged(int, int, int) {}

float TileEntity::getShadowRadius() { return 0.0f; }

int TileEntity::getData() {
    // While detached there is nothing to read, so the caller gets -1.
    if (data == -1 && level != nullptr) data = level->getData(x, y, z);
    return data;
}

void TileEntity::setData(int value) {
    data = value;
    if (level != nullptr) level->setData(x, y, z, value, 3);
}

Tile* TileEntity::getTile() {
    if (tile == nullptr && level != nullptr) {
        const int id = level->getTile(x, y, z);
        tile = id > 0 && id < Tile::NUM_TILES ? Tile::tiles[id] : nullptr;
    }
    return tile;
}

void TileEntity::setChanged() {
    if (level == nullptr) return;
    data = level->getData(x, y, z);
    level->tileEntityChanged(x, y, z, this);
}

float TileEntity::distanceToSqr(float px, float py, float pz) const {
    // Measured from the middle of the cell: for the cell at 0, 0, 0 the point 0.5, 0.5, 2.5 gives
    // 4, the square of 2.
    const float dx = (float)x + 0.5f - px;
    const float dy = (float)y + 0.5f - py;
    const float dz = (float)z + 0.5f - pz;
    return dx * dx + dy * dy + dz * dz;
}

float TileEntity::getBrightness(float) {
    return level != nullptr ? level->getBrightness(x, y, z) : 0.0f;
}

void TileEntity::setId(int t, const std::string& name) {
    // The first number given to a name stays, so running initTileEntities() twice changes nothing.
    if (idClassMap.count(name) != 0) return;
    idClassMap[name] = t;
    classIdMap.emplace(t, name); // an id already present keeps its first name
}

void TileEntity::initTileEntities() {
    setId(1, "Furnace");
    setId(2, "Chest");
    setId(3, "NetherReactor");
    setId(4, "Sign");
}

void TileEntity::teardownTileEntities() {}

std::unique_ptr<TileEntity> TileEntity::loadStatic(CompoundTag* tag) {
    if (tag == nullptr) return nullptr;
    const std::string name = tag->contains("id", 8) ? tag->getString("id") : std::string();
    auto it = idClassMap.find(name);
    if (it == idClassMap.end()) return nullptr;
    std::unique_ptr<TileEntity> te = TileEntityFactory::createTileEntity(it->second);
    // load() is virtual, so the subclass reads its own fields as well; level is still null at this
    // point.
    if (te != nullptr) te->load(tag);
    return te;
}
