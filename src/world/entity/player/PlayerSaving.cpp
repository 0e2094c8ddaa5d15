#include <algorithm>
#include <cmath>
#include <memory>

#include "nbt/CompoundTag.h"
#include "nbt/ListTag.h"
#include "world/entity/player/Player.h"
#include "world/inventory/Inventory.h"
#include "world/level/Level.h"

// A player's own tags in its saved compound, after the mob's.

namespace {

// Worlds are 256 x 256 columns of 128 tiles.
constexpr int MAX_XZ = 255;

const char* const BED_TAGS[3] = {"BedPositionX", "BedPositionY", "BedPositionZ"};
const char* const SPAWN_TAGS[3] = {"SpawnX", "SpawnY", "SpawnZ"};

bool hasAll(const CompoundTag* tag, const char* const (&names)[3]) {
    return std::all_of(std::begin(names), std::end(names), [tag](const char* n) { return tag->contains(n); });
}

// A saved position pulled into the world, so that a broken file cannot send
// the player outside it; a y below 0 stays below 0 ("no position").
Pos clampedPos(const CompoundTag* tag, const char* const (&names)[3], int minY) {
    return Pos(std::clamp(tag->getInt(names[0]), 0, MAX_XZ), std::clamp(tag->getInt(names[1]), minY, Level::MAX_Y),
               std::clamp(tag->getInt(names[2]), 0, MAX_XZ));
}

bool hasFinitePosition(CompoundTag* tag) {
    ListTag* pos = tag->getList("Pos");
    return std::isfinite(pos->getFloat(0)) && std::isfinite(pos->getFloat(1)) &&
           std::isfinite(pos->getFloat(2));
}

} // namespace

void Player::addAdditonalSaveData(CompoundTag* tag) {
    Mob::addAdditonalSaveData(tag);
    auto items = std::make_unique<ListTag>();
    inventory->save(items.get());
    tag->put("Inventory", std::move(items));

    auto worn = std::make_unique<ListTag>();
    for (const ItemInstance& stack : armor) {
        auto element = std::make_unique<CompoundTag>();
        stack.save(element.get());
        worn->add(std::move(element));
    }
    tag->put("Armor", std::move(worn));

    tag->putInt("Dimension", dimension);
    tag->putBoolean("Sleeping", isSleeping());
    tag->putShort("SleepTimer", static_cast<short>(sleepTimer));
    tag->putInt(BED_TAGS[0], bedPosition.x);
    tag->putInt(BED_TAGS[1], bedPosition.y);
    tag->putInt(BED_TAGS[2], bedPosition.z);
    tag->putInt(SPAWN_TAGS[0], respawnPosition.x);
    tag->putInt(SPAWN_TAGS[1], respawnPosition.y);
    tag->putInt(SPAWN_TAGS[2], respawnPosition.z);
    abilities.addSaveData(tag);
}

void Player::readAdditionalSaveData(CompoundTag* tag) {
    Mob::readAdditionalSaveData(tag);
    // A position that is not a number (a broken file) would leave the
    // player at y 0 inside the bedrock: it stands at the world's spawn.
    if (level != nullptr && !hasFinitePosition(tag)) {
        const Pos spawn = level->getSharedSpawnPos();
        setPos((float)spawn.x + 0.5f, (float)spawn.y + 1.0f, (float)spawn.z + 0.5f);
        prevX = lastTickX = x;
        prevY = lastTickY = y;
        prevZ = lastTickZ = z;
    }
    if (tag->contains("Inventory", Tag::TAG_List)) inventory->load(tag->getList("Inventory"));
    if (tag->contains("Armor", Tag::TAG_List)) {
        ListTag* worn = tag->getList("Armor");
        const int n = std::min(4, worn->size());
        for (int s = 0; s < n; s++) {
            Tag* element = worn->get(s);
            if (element == nullptr || element->getId() != Tag::TAG_Compound) continue;
            ItemInstance stack;
            stack.load(static_cast<CompoundTag*>(element));
            armor[s] = stack.item != nullptr && stack.count > 0 ? stack : ItemInstance();
        }
    }
    dimension = tag->getInt("Dimension");

    sleeping = false;
    if (tag->contains("Sleeping") && tag->contains("SleepTimer") && hasAll(tag, BED_TAGS)) {
        const bool savedAsleep = tag->getByte("Sleeping") != 0;
        sleepTimer = std::clamp<int>(tag->getShort("SleepTimer"), 0, 109);
        bedPosition = clampedPos(tag, BED_TAGS, 0);
        // Back to bed only when the bed is still there; the bed's checks
        // decide, and a refusal leaves the player awake with the flag clear
        // (a set flag would make every tick ask again).
        if (savedAsleep && checkBed()) startSleepInBed(bedPosition.x, bedPosition.y, bedPosition.z);
        // Saved lying down but left awake: the position is that of a sleeper's
        // small box; the feet stay where they lay instead of sinking into
        // the floor under the standing box (and stay in the range a load
        // keeps y in, or its save would load back elsewhere).
        if (savedAsleep && !sleeping) setPos(x, clampLoadedY(y - SLEEPING_HEIGHT + positionHeight), z);
    } else {
        bedPosition = Pos();
    }
    setPlayerFlag(PLAYER_SLEEP_FLAG, sleeping);
    setSynchedBedPosition(bedPosition);

    if (hasAll(tag, SPAWN_TAGS)) respawnPosition = clampedPos(tag, SPAWN_TAGS, -1);
    respawnPositionSet = respawnPosition.y >= 0;
    abilities.loadSaveData(tag);
}
