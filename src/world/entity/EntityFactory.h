#pragma once

class CompoundTag;
class Entity;
class Level;

// Turns a saved compound, or a bare type id from a peer, back into an entity
// of the right kind. Everything returned is new, owned by the caller and not
// yet in a level; ids nobody knows give null.
class EntityFactory {
public:
    // The kinds other than mobs: 64 dropped item, 65 primed explosive,
    // 66 falling tile; the kinds not built give null too.
    static Entity* CreateEntity(int typeId, Level* level);
    // By the int "id": above 63 through CreateEntity, otherwise the mob
    // factory. Null for a negative or unknown id, and for a dropped item
    // whose stack did not load.
    static Entity* loadEntity(CompoundTag* tag, Level* level);
    // Follows the "Riding" compounds of a loaded entity's tag: each mount is
    // loaded, added to the level and ridden by the entity before it. Returns
    // the number of mounts added.
    static int loadMounts(Entity* rider, CompoundTag* tag, Level* level);
};
