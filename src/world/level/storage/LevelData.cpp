/*
 * Holds a world's header and converts it to and from two stored forms, a compound of named tags
 * and a flat binary record. The createTag methods build a root and hand it to setTagData, and
 * getTagData reads the same names back. The player's state travels along as a tag that this class
 * owns, so copying a header clones it.
 */
#include "world/level/storage/LevelData.h"

#include "nbt/CompoundTag.h"
#include "util/BitStream.h"
#include "util/Clock.h"
#include "world/entity/player/Player.h"
#include "world/level/storage/LevelSettings.h"

namespace {
std::unique_ptr<CompoundTag> deepCopy(const CompoundTag* tag) {
    if (tag == nullptr) return nullptr;
    // Copying a compound yields a compound, which the cast relies on.
    std::unique_ptr<Tag> copy = tag->copy();
    return std::unique_ptr<CompoundTag>(static_cast<CompoundTag*>(copy.release()));
}

// Long tags hold 64 bits; the header keeps the low 32.
int low32(long long v) { return static_cast<int>(static_cast<unsigned long long>(v) & 0xffffffffu); }
} // namespace

LevelData::LevelData() = default;

LevelData::LevelData(const LevelSettings& settings, const std::string& name, int version)
    : levelName(name), seed(settings.seed), gameType(settings.gameType),
      generatorVersion(version < 0 ? 0 : version) {
    // Game type 0 has mobs and a running day. Other types start without mobs and with the time of
    // day held at 5000.
    if (gameType == 0) {
        spawnMobs = true;
        dayCycleStopTime = -1;
    } else {
        spawnMobs = false;
        dayCycleStopTime = 5000;
    }
}

LevelData::LevelData(CompoundTag* tag) { getTagData(tag); }

LevelData::LevelData(const LevelData& other) {
    copyFrom(other);
    sizeOnDisk = 0;
}

LevelData& LevelData::operator=(const LevelData& other) {
    if (this != &other) copyFrom(other);
    return *this;
}

// Deleting the held tag needs the full CompoundTag type, which the header only declares.
LevelData::~LevelData() = default;

// Leaves out sizeOnDisk on purpose of both callers. A new field must be added here, or copies lose
// it.
void LevelData::copyFrom(const LevelData& other) {
    playerData = other.playerData;
    playerDataVersion = other.playerDataVersion;
    levelName = other.levelName;
    seed = other.seed;
    xSpawn = other.xSpawn;
    ySpawn = other.ySpawn;
    zSpawn = other.zSpawn;
    time = other.time;
    lastPlayed = other.lastPlayed;
    loadedPlayerTag = deepCopy(other.loadedPlayerTag.get());
    dimension = other.dimension;
    gameType = other.gameType;
    storageVersion = other.storageVersion;
    spawnMobs = other.spawnMobs;
    dayCycleStopTime = other.dayCycleStopTime;
    generatorVersion = other.generatorVersion;
}

// The tag must not be the one already held, as reset would delete it. setPlayerTag can take that
// one, because it copies before the old tag is freed.
void LevelData::setLoadedPlayerTag(CompoundTag* tag) { loadedPlayerTag.reset(tag); }

void LevelData::setPlayerTag(CompoundTag* tag) { loadedPlayerTag = deepCopy(tag); }

void LevelData::setLoadedPlayerTo(Player* player) {
    if (playerDataVersion == 1) playerData.loadPlayer(player);
}

CompoundTag* LevelData::createTag(const std::vector<Player*>& players) {
    auto* root = new CompoundTag();
    CompoundTag* playerTag = nullptr;
    // Only the first player is stored. With an empty list or a null first entry there is no
    // "Player" compound, and the held tag is not used in its place.
    if (!players.empty() && players[0] != nullptr) {
        playerTag = new CompoundTag();
        players[0]->saveWithoutId(playerTag);
    }
    setTagData(root, playerTag);
    return root;
}

CompoundTag* LevelData::createTag() {
    auto* root = new CompoundTag();
    setTagData(root, deepCopy(loadedPlayerTag.get()).release());
    return root;
}

void LevelData::setTagData(CompoundTag* root, CompoundTag* playerTag) {
    std::unique_ptr<CompoundTag> player(playerTag);
    root->putLong("RandomSeed", seed);
    root->putInt("GameType", gameType);
    root->putInt("SpawnX", xSpawn);
    root->putInt("SpawnY", ySpawn);
    root->putInt("SpawnZ", zSpawn);
    root->putLong("Time", time);
    root->putLong("SizeOnDisk", sizeOnDisk);
    // The moment of the save; the field keeps the time the world was read with.
    root->putLong("LastPlayed", getEpochTimeS());
    root->putString("LevelName", levelName);
    root->putInt("StorageVersion", storageVersion);
    root->putInt("Platform", 2);
    root->putInt("dayCycleStopTime", dayCycleStopTime);
    root->putByte("spawnMobs", spawnMobs ? 1 : 0);
    if (player != nullptr) root->put("Player", std::move(player));
}

void LevelData::getTagData(const CompoundTag* root) {
    if (root == nullptr) return;
    // Seed -1 is stored as a long with all bits set; its low 32 bits give -1 again.
    seed = low32(root->getLong("RandomSeed"));
    gameType = root->getInt("GameType");
    xSpawn = root->getInt("SpawnX");
    ySpawn = root->getInt("SpawnY");
    zSpawn = root->getInt("SpawnZ");
    time = low32(root->getLong("Time"));
    lastPlayed = low32(root->getLong("LastPlayed"));
    sizeOnDisk = low32(root->getLong("SizeOnDisk"));
    levelName = root->getString("LevelName");
    storageVersion = root->getInt("StorageVersion");
    // Only game type 1 takes these two from the tags; for other types stored values are ignored.
    // The check for presence matters because a missing stop time would read as 0 and not as 5000.
    if (gameType == 1) {
        dayCycleStopTime = root->contains("dayCycleStopTime") ? root->getInt("dayCycleStopTime")
                                                               : 5000;
        spawnMobs = root->contains("spawnMobs", Tag::TAG_Byte) && root->getByte("spawnMobs") != 0;
    } else {
        dayCycleStopTime = -1;
        spawnMobs = true;
    }
    Tag* player = root->get("Player");
    // Without a compound here, a player tag held from before stays.
    if (player != nullptr && player->getId() == Tag::TAG_Compound) {
        loadedPlayerTag = deepCopy(static_cast<const CompoundTag*>(player));
    }
}

// Seven 32-bit numbers, then the name's length and bytes: "abc" makes 28 + 2 + 3 = 33 bytes.
// v1_read must keep this order.
void LevelData::v1_write(BitStream& stream) {
    stream.writeInt32(seed);
    stream.writeInt32(xSpawn);
    stream.writeInt32(ySpawn);
    stream.writeInt32(zSpawn);
    stream.writeInt32(time);
    stream.writeInt32(sizeOnDisk);
    stream.writeInt32(getEpochTimeS());
    // A longer name would not fit the 16-bit length; it is cut, never wrapped.
    const size_t n = levelName.size() > 0xffff ? 0xffff : levelName.size();
    stream.writeUInt16(static_cast<uint16_t>(n));
    stream.writeBytes(levelName.data(), n);
}

void LevelData::v1_read(BitStream& stream, int version) {
    // The record does not hold its version, so the caller supplies it.
    storageVersion = version;
    // Each read leaves its field as it was when the stream has run out.
    stream.readInt32(seed);
    stream.readInt32(xSpawn);
    stream.readInt32(ySpawn);
    stream.readInt32(zSpawn);
    stream.readInt32(time);
    stream.readInt32(sizeOnDisk);
    stream.readInt32(lastPlayed);
    uint16_t n = 0;
    std::string name;
    if (stream.readUInt16(n)) {
        name.resize(n);
        // A name cut short becomes empty. Unlike the numbers, the old name is replaced in any
        // case.
        if (n > 0 && !stream.readBytes(name.data(), n)) name.clear();
    }
    levelName = name;
}
