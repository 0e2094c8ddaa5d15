/*
 * Passes a named sound at a position to each listener of a level, and does nothing without a
 * level.
 */
#include "world/item/ItemSound.h"

#include "world/level/Level.h"
#include "world/level/LevelListener.h"

void ItemSound::play(Level* level, float x, float y, float z, const std::string& name,
                     float volume, float pitch) {
    if (level == nullptr) return;
    for (LevelListener* listener : level->listeners) {
        listener->playSound(name, x, y, z, volume, pitch);
    }
}
