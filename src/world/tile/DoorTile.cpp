/*
 * Runs a two-tile door whose state is split between its halves. getCompositeData joins both data
 * values into one, and texture, shape and open state are read from that, so either half gives the
 * same answer. Use, attack and signals all end in toggle, which writes only the lower half.
 * neighborChanged keeps the pair together and is where a signal moves the door. The bounds sit on
 * the shared tile object, so they must be set again for a position before they are read.
 */
#include "world/tile/DoorTile.h"

#include <utility>

#include "world/entity/player/Player.h"
#include "world/item/Item.h"
#include "world/level/Level.h"
#include "world/material/Material.h"

namespace {

// Panel thickness as a fraction of a cell, 3/16.
constexpr float T = 0.1875f;

// Takes the set by value, so the caller's texture keeps its own u order.
TextureUVCoordinateSet mirrored(TextureUVCoordinateSet set) {
    std::swap(set.u0, set.u1);
    return set;
}

} // namespace

DoorTile::DoorTile(int tileId, const Material* mat) : Tile(tileId, mat) {
    const TextureAtlasTextureItem& item = getTextureItem("door");
    woodUpperTexture = item.getUV(1);
    woodLowerTexture = item.getUV(0);
    ironUpperTexture = item.getUV(3);
    ironLowerTexture = item.getUV(2);
    woodUpperMirrored = mirrored(woodUpperTexture);
    woodLowerMirrored = mirrored(woodLowerTexture);
    ironUpperMirrored = mirrored(ironUpperTexture);
    ironLowerMirrored = mirrored(ironLowerTexture);
    // isIron reads the material, which the Tile constructor has already set.
    tex = isIron() ? ironUpperTexture : woodUpperTexture;
    setShape(0, 0, 0, 1, 1, 1);
}

const TextureUVCoordinateSet& DoorTile::getTexture(LevelSource* source, int x, int y, int z,
                                                   int face) {
    if (face < 2 || face > 5) return tex;
    const int c = getCompositeData(source, x, y, z);
    const bool upper = (c & 8) != 0;
    const bool mirror = isMirrored(c, face);
    if (isIron()) {
        if (upper) return mirror ? ironUpperMirrored : ironUpperTexture;
        return mirror ? ironLowerMirrored : ironLowerTexture;
    }
    if (upper) return mirror ? woodUpperMirrored : woodUpperTexture;
    return mirror ? woodLowerMirrored : woodLowerTexture;
}

bool DoorTile::isIron() const { return material == Material::metal; }

// Composite layout: facing in bits 0-1, open 4, upper half 8, hinge 16. With lower data 6 and
// upper data 9, the lower half gives 6 + 16 = 22 and the upper 8 + 6 + 16 = 30. Only the 8 differs
// between halves.
int DoorTile::getCompositeData(LevelSource* source, int x, int y, int z) {
    const int data = source->getData(x, y, z);
    if ((data & 8) == 0) {
        const int above = source->getData(x, y + 1, z);
        return (data & 15) | ((above & 1) != 0 ? 16 : 0);
    }
    const int below = source->getData(x, y - 1, z);
    return 8 | (below & 7) | ((data & 1) != 0 ? 16 : 0);
}

int DoorTile::getDir(LevelSource* source, int x, int y, int z) {
    return getCompositeData(source, x, y, z) & 3;
}

bool DoorTile::isOpen(LevelSource* source, int x, int y, int z) {
    return (getCompositeData(source, x, y, z) & 4) != 0;
}

bool DoorTile::isMirrored(int c, int face) {
    if (face < 2 || face > 5) return false;
    const int facing = c & 3;
    // An open door mirrors one face per facing, whatever the hinge flag says.
    if ((c & 4) != 0) {
        return (facing == 0 && face == 2) || (facing == 1 && face == 5) ||
               (facing == 2 && face == 3) || (facing == 3 && face == 4);
    }
    const bool closedMirror = (facing == 0 && face == 5) || (facing == 1 && face == 3) ||
                              (facing == 2 && face == 4) || (facing == 3 && face == 2);
    // The hinge flag inverts the choice for all four sides: at facing 0, face 5 alone is mirrored
    // without it, and faces 2, 3 and 4 with it.
    return closedMirror != ((c & 16) != 0);
}

// Puts the thin panel against one side of the cell. At facing 0 a closed panel lies at low x;
// opening swings it to low z, or to high z when the hinge flag is set.
void DoorTile::setPanelShape(int c) {
    const int facing = c & 3;
    const bool open = (c & 4) != 0;
    const bool hinge = (c & 16) != 0;
    // Each panel spans the whole cell on the other horizontal axis.
    auto xSlab = [&](float a, float b) { setShape(a, 0, 0, b, 1, 1); };
    auto zSlab = [&](float a, float b) { setShape(0, 0, a, 1, 1, b); };
    switch (facing) {
    case 0:
        if (!open) xSlab(0, T);
        else if (!hinge) zSlab(0, T);
        else zSlab(1 - T, 1);
        break;
    case 1:
        if (!open) zSlab(0, T);
        else if (!hinge) xSlab(1 - T, 1);
        else xSlab(0, T);
        break;
    case 2:
        if (!open) xSlab(1 - T, 1);
        else if (!hinge) zSlab(1 - T, 1);
        else zSlab(0, T);
        break;
    default:
        if (!open) zSlab(1 - T, 1);
        else if (!hinge) xSlab(0, T);
        else xSlab(1 - T, 1);
        break;
    }
}

bool DoorTile::isCubeShaped() { return false; }

int DoorTile::getRenderShape() { return 7; }

// Writes the bounds into the tile shared by all doors of this id, so they hold only until the next
// call for another position.
void DoorTile::updateShape(LevelSource* source, int x, int y, int z) {
    setShape(0, 0, 0, 1, 2, 1);
    setPanelShape(getCompositeData(source, x, y, z));
}

// Refreshes the bounds first; otherwise the base would use those of the last door asked about.
AABB* DoorTile::getAABB(Level* level, int x, int y, int z) {
    updateShape(level, x, y, z);
    return Tile::getAABB(level, x, y, z);
}

AABB DoorTile::getTileAABB(Level* level, int x, int y, int z) {
    updateShape(level, x, y, z);
    return Tile::getTileAABB(level, x, y, z);
}

bool DoorTile::isSolidRender() { return false; }

bool DoorTile::mayPlace(Level* level, int x, int y, int z) {
    // The upper half goes to y + 1, so y stops at 126 and both cells must pass the base check.
    return y <= 126 && level->isSolidBlockingTile(x, y - 1, z) && Tile::mayPlace(level, x, y, z) &&
           Tile::mayPlace(level, x, y + 1, z);
}

void DoorTile::playerWillDestroy(Level* level, int x, int y, int z, int data, Player* player) {
    // When an instabuild player breaks the upper half, the lower one is removed here, because
    // neighborChanged would spawn a drop for a lower half left alone.
    if (player != nullptr && player->abilities.instabuild && (data & 8) != 0 &&
        level->getTile(x, y - 1, z) == id) {
        level->removeTile(x, y - 1, z);
    }
}

void DoorTile::neighborChanged(Level* level, int x, int y, int z, int fromX, int fromY,
                               int fromZ, int changedId) {
    // Read before any setTile below, since the drop still needs the old data.
    const int data = level->getData(x, y, z);
    if ((data & 8) != 0) {
        if (level->getTile(x, y - 1, z) != id) level->setTile(x, y, z, 0, 3);
        // The upper half passes changes of other tiles down, so the lower half alone decides on
        // support and signals.
        if (changedId > 0 && changedId != id)
            neighborChanged(level, x, y - 1, z, fromX, fromY, fromZ, changedId);
        return;
    }
    bool broken = false;
    if (level->getTile(x, y + 1, z) != id) {
        level->setTile(x, y, z, 0, 3);
        broken = true;
    }
    if (!level->isSolidBlockingTile(x, y - 1, z)) {
        level->setTile(x, y, z, 0, 3);
        broken = true;
        // Without support both halves go; the upper one is cleared here too.
        if (level->getTile(x, y + 1, z) == id) level->setTile(x, y + 1, z, 0, 3);
    }
    if (broken) {
        if (!level->isClientSide) spawnResources(level, x, y, z, data, 1.0f);
        return;
    }
    // A signal at either half counts for the whole door.
    const bool signal = level->hasNeighborSignal(x, y, z) || level->hasNeighborSignal(x, y + 1, z);
    // Changes from the door's own id, such as its other half, must not set the open state.
    if (changedId == id) return;
    const bool fromSignalSource = changedId > 0 && changedId < NUM_TILES &&
                                  Tile::tiles[changedId] != nullptr &&
                                  Tile::tiles[changedId]->isSignalSource();
    // Id 0 is included so that a removed signal source can close the door. Other plain tiles
    // change nothing unless a signal is present, so a door opened by hand stays open.
    if (signal || changedId == 0 || fromSignalSource) setOpen(level, x, y, z, signal);
}

int DoorTile::getResource(int data, Random*) {
    // Only the lower half names an item, so a door does not drop twice.
    if ((data & 8) != 0) return 0;
    Item* item = isIron() ? Item::door_iron : Item::door_wood;
    return item != nullptr ? item->id : 0;
}

HitResult DoorTile::clip(Level* level, int x, int y, int z, const Vec3& from, const Vec3& to) {
    updateShape(level, x, y, z);
    return Tile::clip(level, x, y, z, from, to);
}

int DoorTile::getRenderLayer() { return 1; }

void DoorTile::toggle(Level* level, int x, int y, int z, Player* player) {
    const int c = getCompositeData(level, x, y, z);
    const int lowerY = (c & 8) != 0 ? y - 1 : y;
    // Drops the 8 and 16 flags and flips the open bit: composite 30 stores 2 in the lower half.
    // The upper half's hinge data stays untouched.
    level->setData(x, lowerY, z, (c & 7) ^ 4, 2);
    level->setTilesDirty(x, lowerY, z, x, y, z);
    level->levelEvent(player, 1003, x, y, z, 0);
}

bool DoorTile::use(Level* level, int x, int y, int z, Player* player) {
    // Iron doors report the click as handled but do not move.
    if (isIron()) return true;
    toggle(level, x, y, z, player);
    return true;
}

void DoorTile::attack(Level* level, int x, int y, int z, Player* player) {
    use(level, x, y, z, player);
}

void DoorTile::setOpen(Level* level, int x, int y, int z, bool open) {
    // toggle only flips, so this check keeps repeated signals from reversing the door or repeating
    // its event.
    if (isOpen(level, x, y, z) == open) return;
    toggle(level, x, y, z, nullptr);
}
