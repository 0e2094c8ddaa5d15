/*
 * Moves a sign's four text lines between memory and the tag keys Text1 to Text4. Lines are cut to
 * 15 characters on the way in, from a save or from received data, and either path ends editing.
 */
#include "world/tile/entity/SignTileEntity.h"

#include "nbt/CompoundTag.h"
#include "util/Util.h"
#include "world/tile/Tile.h"

namespace {
const char* const LINE_KEYS[SignTileEntity::NUM_LINES] = {"Text1", "Text2", "Text3", "Text4"};
}

SignTileEntity::SignTileEntity() : TileEntity(4) { rendererId = 2; }

bool SignTileEntity::shouldSave() { return true; }

bool SignTileEntity::save(CompoundTag* tag) {
    if (!TileEntity::save(tag)) return false;
    for (int i = 0; i < NUM_LINES; i++) tag->putString(LINE_KEYS[i], lines[i]);
    return true;
}

void SignTileEntity::load(CompoundTag* tag) {
    editable = false;
    TileEntity::load(tag);
    readLines(tag);
}

void SignTileEntity::onUpdatePacket(CompoundTag* tag) {
    editable = false;
    readLines(tag);
}

void SignTileEntity::readLines(CompoundTag* tag) {
    for (int i = 0; i < NUM_LINES; i++) {
        lines[i] = tag->getString(LINE_KEYS[i]);
        if (Util::utf8len(lines[i]) > MAX_LINE_LENGTH) {
            lines[i] = Util::utf8substring(lines[i], 0, MAX_LINE_LENGTH);
        }
    }
}

float SignTileEntity::getShadowRadius() {
    // The null check comes first because getTile() gives null for air, so a null Tile::sign would
    // compare equal and cast a 0.2 shadow.
    return Tile::sign != nullptr && getTile() == Tile::sign ? 0.2f : 0.0f;
}

void SignTileEntity::setLevelAndPos(Level* lvl, int px, int py, int pz) {
    TileEntity::setLevelAndPos(lvl, px, py, pz);
    if (getTile() == nullptr || getTile() != Tile::sign) setRemoved();
}
