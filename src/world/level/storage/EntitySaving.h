#pragma once

class CompoundTag;
class Entity;
class Level;
class Player;

// How the storage turns entities into tagged data and back: the one place
// that knows the entity classes' save and load calls.
class EntitySaving {
public:
    // The key under which a rider's compound holds its mount.
    static const char* const RIDING_TAG;

    // Fills tag with the entity's state and its type id; false when the
    // entity is not saved (removed, a player, a mount saved by its rider).
    static bool saveEntity(Entity* entity, CompoundTag* tag);
    // A player's state without a type id.
    static void savePlayer(Player* player, CompoundTag* tag);
    // Loads saved state into an existing entity.
    static void loadInto(Entity* entity, CompoundTag* tag);
    // A new entity of the saved type (owned by the caller), or null when the
    // type is unknown.
    static Entity* createEntity(CompoundTag* tag, Level* level);
};
