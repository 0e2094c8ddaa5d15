/*
 * Adds a picture to the hanging entity and lets it decide the size. The picture must be chosen
 * before setDir runs, since the base class asks getWidth and getHeight for the box. Placement,
 * lookup by name and loading all keep to that order.
 */
#include "world/entity/decoration/Painting.h"

#include <vector>

#include "nbt/CompoundTag.h"
#include "world/entity/decoration/Motive.h"
#include "world/item/Item.h"
#include "world/level/Level.h"

Painting::Painting(Level* level) : HangingEntity(level) { rendererId = RENDERER_ID; }

Painting::Painting(Level* level, int x, int y, int z, int d) : HangingEntity(level, x, y, z, d) {
    rendererId = RENDERER_ID;
    setRandomMotive(d);
}

Painting::Painting(Level* level, int x, int y, int z, int d, std::string const& motiveName)
    : HangingEntity(level, x, y, z, d) {
    rendererId = RENDERER_ID;
    motive = Motive::getMotiveByName(motiveName);
    setDir(d);
}

void Painting::setRandomMotive(int d) {
    std::vector<Motive const*> fitting;
    for (Motive const* m : Motive::getAllMotivesAsList()) {
        if (!m->selectable) continue;
        // Tries the picture on for real: setDir builds its box and survives tests it against the
        // wall.
        motive = m;
        setDir(d);
        if (survives()) fitting.push_back(m);
    }
    if (fitting.empty()) {
        // With no fit the default picture is used, which also avoids a remainder by zero below.
        motive = Motive::DefaultImage;
    } else {
        motive = fitting[sharedRandom().genrand_int32() % (unsigned)fitting.size()];
    }
    // The loop left the box of the last picture tried, so it is rebuilt for the chosen one.
    setDir(d);
}

int Painting::getWidth() { return (motive != nullptr ? motive : Motive::DefaultImage)->width; }
int Painting::getHeight() { return (motive != nullptr ? motive : Motive::DefaultImage)->height; }

void Painting::dropItem() {
    if (level == nullptr || level->getLevelData()->getGameType() == 1) return;
    if (Item::painting != nullptr) spawnAtLocation(Item::painting->id, 1);
}

int Painting::getEntityTypeId() const { return TYPE_ID; }
float Painting::getShadowRadius() { return 0.0f; }
bool Painting::isPickable() { return true; }

void Painting::addAdditonalSaveData(CompoundTag* tag) {
    if (motive != nullptr) tag->putString("Motive", motive->name);
    HangingEntity::addAdditonalSaveData(tag);
}

void Painting::readAdditionalSaveData(CompoundTag* tag) {
    // Read before the base data, because the base ends in setDir and needs the size.
    motive = Motive::getMotiveByName(tag->getString("Motive"));
    HangingEntity::readAdditionalSaveData(tag);
}
