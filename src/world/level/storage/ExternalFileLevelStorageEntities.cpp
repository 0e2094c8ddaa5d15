// The entity and player files of a world folder.
#include "world/level/storage/ExternalFileLevelStorage.h"

#include <cstdio>

#include "nbt/CompoundTag.h"
#include "nbt/ListTag.h"
#include "nbt/NbtIo.h"
#include "util/BitStream.h"
#include "util/FileUtil.h"
#include "util/RakDataInput.h"
#include "util/RakDataOutput.h"
#include "world/entity/Entity.h"
#include "world/entity/EntityFactory.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/storage/DiskCalls.h"
#include "world/level/storage/StorageFile.h"
#include "world/level/storage/StorageNotices.h"
#include "math/Random.h"
#include "world/inventory/Container.h"
#include "world/item/ItemInstance.h"
#include "world/tile/ChestTile.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/TileEntity.h"

namespace {
const char ENTITIES_MAGIC[4] = {'E', 'N', 'T', '\0'};
const char PLAYER_MAGIC[4] = {'P', 'L', 'R', '\0'};
constexpr int FILE_VERSION = 1;
constexpr size_t MAX_ENTITIES_FILE = 256u << 20;
constexpr size_t MAX_PLAYER_FILE = 16u << 20;

std::vector<uint8_t> namedTagBytes(CompoundTag* root) {
    BitStream stream;
    RakDataOutput out(&stream);
    Tag::writeNamedTag(root, &out);
    return std::vector<uint8_t>(stream.getData(), stream.getData() + stream.getNumberOfBytesUsed());
}

// The root compound of a framed file, or null.
std::unique_ptr<CompoundTag> readFramedRoot(const std::string& path, const char* magic,
                                            int version, size_t maxBytes) {
    std::vector<uint8_t> file;
    std::vector<uint8_t> payload;
    if (!StorageFile::read(path, file, maxBytes)) return nullptr;
    if (!StorageFile::unframe(file, magic, version, payload)) return nullptr;
    BitStream stream(payload.data(), payload.size());
    RakDataInput in(&stream);
    return NbtIo::read(&in);
}

// Moves a damaged file aside, to path + ".damaged" or, when an earlier one
// keeps that name, the first free ".damaged.N"; the name it got, or "" when
// it could not be moved.
std::string keepDamaged(const std::string& path) {
    constexpr int MAX_KEPT = 99;
    for (int n = 1; n <= MAX_KEPT; n++) {
        std::string kept = path + ".damaged";
        if (n > 1) {
            kept += '.';
            kept += std::to_string(n);
        }
        if (exists(kept.c_str())) continue;
        return DiskCalls::rename(path.c_str(), kept.c_str()) == 0 ? kept : "";
    }
    return "";
}

// The file holds every entity the world had. Chunks made again because
// their records were lost have placed fresh animals while the world opened;
// they give way to the saved ones, which would otherwise stand there twice.
void removeGeneratedEntities(Level* level) {
    for (Entity* e : level->getAllEntities()) {
        if (e != nullptr && !e->isPlayer() && !e->removed) level->removeEntity(e);
    }
}

// Puts what a container tile entity holds into the level as items at its
// place; true when it held anything.
bool dropContents(Level* level, TileEntity* te) {
    auto* container = dynamic_cast<Container*>(te);
    if (container == nullptr) return false;
    // Its own generator: the level's draws stay as they were.
    Random random((int)((unsigned)te->x * 3129871u ^ (unsigned)te->z * 116129781u ^ (unsigned)te->y));
    bool dropped = false;
    for (int i = 0; i < container->getContainerSize(); i++) {
        ItemInstance* stack = container->getItem(i);
        if (stack == nullptr || stack->isNull() || stack->count <= 0) continue;
        ChestTile::scatter(level, te->x, te->y, te->z, random, stack);
        dropped = true;
    }
    return dropped;
}

// Whether a loaded tile entity belongs where it says it stands.
bool fitsItsTile(Level* level, TileEntity* te) {
    const int id = level->getTile(te->x, te->y, te->z);
    if (id <= 0 || id >= Tile::NUM_TILES || Tile::tiles[id] == nullptr) return false;
    if (!Tile::isEntityTile[id]) return false;
    return te->isType(Tile::tiles[id]->getTileEntityType());
}
} // namespace

void ExternalFileLevelStorage::saveEntities(Level* lvl, LevelChunk*) {
    lastEntitySaveTick = tickCount;
    if (lvl == nullptr || !usable) return;
    if (!lvl->isClientSide) {
        saveWhole(lvl, {});
        return;
    }
    // A joined world's copy keeps its entities file as it goes, written
    // behind the game.
    placeBehind("entities.dat", entitiesFileBytes(lvl), "the entities");
}

std::vector<uint8_t> ExternalFileLevelStorage::entitiesFileBytes(Level* lvl) {
    auto entities = std::make_unique<ListTag>();
    for (Entity* e : lvl->getAllEntities()) {
        auto tag = std::make_unique<CompoundTag>();
        if (e != nullptr && e->save(tag.get())) entities->add(std::move(tag));
    }
    auto tileEntities = std::make_unique<ListTag>();
    for (TileEntity* te : lvl->tileEntityList) {
        if (te == nullptr) continue;
        auto tag = std::make_unique<CompoundTag>();
        if (te->save(tag.get())) tileEntities->add(std::move(tag));
    }
    CompoundTag root;
    root.put("Entities", std::move(entities));
    root.put("TileEntities", std::move(tileEntities));
    return StorageFile::frame(ENTITIES_MAGIC, FILE_VERSION, namedTagBytes(&root));
}

std::vector<uint8_t> ExternalFileLevelStorage::playerFileBytes(Player* player) {
    CompoundTag root;
    player->saveWithoutId(&root);
    return StorageFile::frame(PLAYER_MAGIC, FILE_VERSION, namedTagBytes(&root));
}

void ExternalFileLevelStorage::loadEntities(Level* lvl, LevelChunk*) {
    lastEntitySaveTick = tickCount;
    // Whatever it finds, from now on the level holds the world's entities.
    entitiesLoaded = true;
    if (lvl == nullptr || !usable) return;
    const std::string path = levelPath + "/entities.dat";
    if (!exists(path.c_str())) return;
    // Entities files of every version so far share one layout.
    std::unique_ptr<CompoundTag> root =
        readFramedRoot(path, ENTITIES_MAGIC, -1, MAX_ENTITIES_FILE);
    if (root == nullptr) {
        // The next entity save would write over what may still be mended.
        const std::string kept = keepDamaged(path);
        note(StorageNotices::entitiesKeptAside(kept.empty() ? "" : kept.substr(levelPath.size() + 1)));
        return;
    }
    removeGeneratedEntities(lvl);

    if (root->contains("Entities", Tag::TAG_List)) {
        ListTag* list = root->getList("Entities");
        for (int i = 0; i < list->size(); i++) {
            Tag* element = list->get(i);
            if (element == nullptr || element->getId() != Tag::TAG_Compound) continue;
            auto* tag = static_cast<CompoundTag*>(element);
            Entity* entity = EntityFactory::loadEntity(tag, lvl);
            if (entity == nullptr) continue;
            lvl->addEntity(entity);
            // A rider's compound holds its mount, and that one's its own.
            EntityFactory::loadMounts(entity, tag, lvl);
        }
    }

    int misplaced = 0;
    if (root->contains("TileEntities", Tag::TAG_List)) {
        ListTag* list = root->getList("TileEntities");
        for (int i = 0; i < list->size(); i++) {
            Tag* element = list->get(i);
            if (element == nullptr || element->getId() != Tag::TAG_Compound) continue;
            std::unique_ptr<TileEntity> te =
                TileEntity::loadStatic(static_cast<CompoundTag*>(element));
            if (te == nullptr || !lvl->hasChunkAt(te->x, te->y, te->z)) continue;
            if (!fitsItsTile(lvl, te.get())) {
                // Its block changed (or the chunk file is another save's):
                // what it held is not lost with it.
                if (dropContents(lvl, te.get())) misplaced++;
                continue;
            }
            LevelChunk* chunk = lvl->getChunkAt(te->x, te->z);
            if (chunk == nullptr || chunk->hasTileEntityAt(te.get())) continue;
            // The level owns it once its chunk holds it.
            chunk->addTileEntity(te.release());
        }
    }
    if (misplaced > 0) note(StorageNotices::tileEntitiesDropped(misplaced));
}

bool ExternalFileLevelStorage::save(Player* player) {
    if (player == nullptr || !usable) return false;
    const std::string path = playerFilePath(playerDir, player->name);
    if (path.empty()) return false;
    // A host's world saves its players with everything else.
    if (level != nullptr && !savesChunksAlone()) return saveWhole(level, {}, player);
    const std::vector<uint8_t> file = playerFileBytes(player);
    return StorageFile::replace(path, file.data(), file.size());
}

bool ExternalFileLevelStorage::load(Player* player) {
    if (player == nullptr || !usable) return false;
    const std::string path = playerFilePath(playerDir, player->name);
    if (path.empty()) return false;
    if (!exists(path.c_str())) return false;
    std::unique_ptr<CompoundTag> root = readFramedRoot(path, PLAYER_MAGIC, FILE_VERSION,
                                                       MAX_PLAYER_FILE);
    if (root == nullptr) {
        // The next save would write over what may still be mended.
        const std::string kept = keepDamaged(path);
        const std::string shown = kept.empty() ? "" : "players/" + kept.substr(playerDir.size() + 1);
        note(StorageNotices::playerKeptAside(player->name, shown));
        playerNotices[playerFileName(player->name)] = StorageNotices::ownPlayerKeptAside(shown);
        return false;
    }
    player->load(root.get());
    return true;
}
