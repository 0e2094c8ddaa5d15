// Joining and the world download of the client's network handler.
#include "network/ClientSideNetworkHandler.h"

#include <algorithm>
#include <cmath>

#include "math/Mth.h"
#include "network/ClientSideGame.h"
#include "network/IRakNetInstance.h"
#include "network/RakPeerInterface.h"
#include "network/packet/ChunkDataPacket.h"
#include "network/packet/LoginPacket.h"
#include "network/packet/LoginStatusPacket.h"
#include "network/packet/ReadyPacket.h"
#include "network/packet/RequestChunkPacket.h"
#include "network/packet/SetTimePacket.h"
#include "network/packet/StartGamePacket.h"
#include "network/packet/UpdateBlockPacket.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/level/MultiPlayerLevel.h"
#include "world/level/chunk/ChunkSource.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/storage/LevelData.h"
#include "world/level/storage/LevelSettings.h"
#include "world/level/storage/LevelStorageSource.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/FurnaceTileEntity.h"

namespace {
constexpr int DISCONNECTED_MESSAGE_TICKS = 2400;
constexpr int SECTION = ChunkDataPacket::SECTION_HEIGHT;
// One section in the payload is a tile id byte per block followed by half a byte of block data per
// block, so a height of 16 would take 16 + 8 = 24 bytes.
constexpr int SECTION_BYTES = SECTION + SECTION / 2;
constexpr int TOP_Y = 127;

// Also the bounds check for chunkRequested and chunkLoaded, whose indices come straight from
// packets: 0 to 15 pass, -1 and 16 do not.
bool insideWorld(int chunkX, int chunkZ) {
    return chunkX >= 0 && chunkX < ClientSideNetworkHandler::WORLD_CHUNKS && chunkZ >= 0 &&
           chunkZ < ClientSideNetworkHandler::WORLD_CHUNKS;
}

// The bytes a payload needs for its masks, or -1 when it ends inside them.
long neededPayloadBytes(const unsigned char* bytes, long length) {
    long at = 0;
    for (int i = 0; i < ChunkDataPacket::COLUMNS; ++i) {
        // Section bytes are only counted here, not read, so the sum may run past the end. The next
        // column then returns -1; after the last column the sum itself comes back too large, and
        // the caller's comparison with the real length turns it down.
        if (at >= length) return -1;
        // Each set bit announces one section: a mask of 00000101 has two, so that column takes 1 +
        // 2 * SECTION_BYTES bytes.
        const int sections = __builtin_popcount(bytes[at]);
        at += 1 + static_cast<long>(sections) * SECTION_BYTES;
    }
    return at;
}
}  // namespace

bool ClientSideNetworkHandler::isUsable(float a, float b, float c) {
    for (float v : {a, b, c}) {
        // The finiteness test is needed beside the range test, because a comparison with NaN is
        // false and would let it through. A value of exactly FARTHEST still passes.
        if (!std::isfinite(v) || std::fabs(v) > FARTHEST) return false;
    }
    return true;
}

ClientSideNetworkHandler::ClientSideNetworkHandler(ClientSideGame* game, IRakNetInstance* instance)
    : game(game), raknetInstance(instance), peer(instance != nullptr ? instance->getPeer() : nullptr) {
    // Fills chunkOrder with real coordinates; its default contents would name chunk 0,0 for every
    // entry.
    clearChunksLoaded();
}

// Defined here and not in the header because clientFurnaces holds unique_ptrs to a type the header
// only forward-declares; destroying them needs the full FurnaceTileEntity.
ClientSideNetworkHandler::~ClientSideNetworkHandler() = default;

void ClientSideNetworkHandler::send(Packet& packet) {
    if (raknetInstance != nullptr) raknetInstance->send(packet);
}

// ---- connection ----

void ClientSideNetworkHandler::onConnect(const RakNet::RakNetGUID& server) {
    serverGuid = server;
    // The counters and flags of an earlier download must not count towards this one.
    clearChunksLoaded();
    LoginPacket login(game->getLoginName(), game->getLoginClientId(), game->getJoinPayload());
    send(login);
}

void ClientSideNetworkHandler::onUnableToConnect() { game->showDisconnection("Unable to connect to world."); }

void ClientSideNetworkHandler::onNoFreeIncomingConnections() {
    game->showDisconnection("Could not connect: Server is full!");
}

void ClientSideNetworkHandler::onDisconnect(const RakNet::RakNetGUID&) {
    // Without a level there is nothing to save or clear out, so a HUD message is enough. The calls
    // further down use the level and depend on this return.
    if (level == nullptr) {
        game->addMessage("error", "Disconnected from server", DISCONNECTED_MESSAGE_TICKS);
        return;
    }
    // A local level from now on: leaving saves what was downloaded as the
    // joined world.
    level->isClientSide = false;
    removeHostEntities();
    game->showDisconnection("You have been disconnected");
    game->setLeaveGame();
}

void ClientSideNetworkHandler::onLocalClose() {
    if (level != nullptr) removeHostEntities();
}

void ClientSideNetworkHandler::removeHostEntities() {
    Player* own = game->getLocalPlayer();
    // A copy, because leaveLevel takes entities out of the level while the loop is still walking
    // the list.
    std::vector<Entity*> entities = level->getAllEntities();
    for (auto it = entities.rbegin(); it != entities.rend(); ++it) {
        if (*it != own) leaveLevel(*it);
    }
    // A player that left play without leaving the game is no entity of the
    // level's any more, but still in its player list.
    std::vector<Player*> players = level->players;
    for (Player* p : players) {
        if (p != own) leaveLevel(p);
    }
}

void ClientSideNetworkHandler::leaveLevel(Entity* e) {
    // Raised before the removal, so that removeEntity already sees the entity as one that has left
    // the game.
    e->leftGame = true;
    level->removeEntity(e);
}

void ClientSideNetworkHandler::freeId(int entityId) {
    if (Entity* known = level->getEntity(entityId)) leaveLevel(known);
}

// ---- login ----

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, LoginStatusPacket* packet) {
    switch (packet->status) {
        case LoginStatusPacket::STATUS_SUCCESS:
            raknetInstance->setIsLoggedIn(true);
            break;
        case LoginStatusPacket::STATUS_CLIENT_OUTDATED:
            game->showDisconnection("Could not connect: Outdated client!");
            break;
        case LoginStatusPacket::STATUS_SERVER_OUTDATED:
            game->showDisconnection("Could not connect: Outdated server!");
            break;
        case LoginStatusPacket::STATUS_NAME_TAKEN:
            game->showDisconnection("Could not connect: Name already in use!");
            break;
        case LoginStatusPacket::STATUS_INVALID_NAME:
            game->showDisconnection("Could not connect: Invalid name!");
            break;
        default:
            break;
    }
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, SetTimePacket* packet) {
    // The host's time can arrive before the level is ready; it waits in pendingTime until
    // levelGenerated applies it.
    if (level == nullptr) {
        pendingTime = packet->time;
        return;
    }
    level->setTime(packet->time);
    level->setDayCycleActive(packet->dayCycleActive);
}

Level* ClientSideNetworkHandler::createLevel(LevelStorage* storage, const LevelSettings& settings,
                                             int generatorVersion) {
    return new MultiPlayerLevel(storage, "temp", settings, true, generatorVersion, nullptr);
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, StartGamePacket* packet) {
    // One world per join: a second start would replace the level under the
    // game's feet.
    if (level != nullptr || startReceived) return;
    // Looked up before startReceived is set, so a start that finds no storage does not use up the
    // one start allowed per join.
    LevelStorageSource* source = game->getJoinStorageSource();
    if (source == nullptr) return;
    // The level member stays null until levelGenerated, so this flag is what turns away a second
    // start in between.
    startReceived = true;
    // The temp folder is reused by each join. Emptying it must come before the cache load and
    // selectLevel, or tiles of the previous world would turn up in this one.
    source->deleteLevel(LevelStorageSource::TempLevelId);
    if (havensServer) {
        // The host's generator version and seed go into the data before loadFromCache receives it.
        // levelGenerated does the reverse and stores the finished level's data in the cache.
        LevelData data;
        data.setGeneratorVersion(packet->generatorVersion);
        data.setSeed(packet->seed);
        source->loadFromCache(&data, LevelStorageSource::TempLevelId);
    }
    LevelStorage* storage = source->selectLevel(LevelStorageSource::TempLevelId, true);
    const bool creative = packet->gameType == 1;
    Level* joined = createLevel(storage, LevelSettings(packet->seed, packet->gameType != 0 ? 1 : 0),
                                packet->generatorVersion);
    Player* player = game->createLocalPlayer(joined, creative);
    if (player != nullptr) {
        // Marks the player as this machine's own; findRemotePlayer and the AddPlayerPacket handler
        // compare against this GUID.
        if (peer != nullptr) player->owner = peer->GetMyGUID();
        // The host's id replaces the local one, so that later packets naming this player by id
        // find it.
        player->entityId = packet->entityId;
        // A position that is not a number leaves the player where the level
        // puts it.
        if (isUsable(packet->x, packet->y, packet->z)) {
            player->moveTo(packet->x, packet->y, packet->z, player->yaw, player->pitch);
        }
    }
    // Only hands the level over. The handler's own level pointer is set in levelGenerated, and
    // until then the handlers that check it drop or hold back what they receive.
    game->setJoinedLevel(joined, player);
    game->setIsCreativeMode(creative);
}

void ClientSideNetworkHandler::levelGenerated(Level* generated) {
    level = generated;
    if (level == nullptr) return;
    // Zero doubles as "no time received", in which case the level keeps its own time.
    if (pendingTime != 0) level->setTime(pendingTime);
    LevelStorageSource* source = game->getJoinStorageSource();
    if (havensServer && source != nullptr) source->storeToCache(level->getLevelData(), LevelStorageSource::TempLevelId);
    ReadyPacket ready(ReadyPacket::READY_LEVEL_GENERATED);
    send(ready);
    // Must come before the requests: it resets the download state and sorts around the player's
    // position, which the start packet has set by now.
    arrangeRequestChunkOrder();
    // Opens the window of requests. Each accepted answer then asks for one more chunk, so the
    // number under way stays at REQUESTS_AHEAD until the order is used up.
    for (int i = 0; i < REQUESTS_AHEAD; ++i) requestNextChunk();
}

// ---- the download ----

void ClientSideNetworkHandler::clearChunksLoaded() {
    // Lists the chunks x-major: index 37 becomes x = 2, z = 5.
    for (int i = 0; i < CHUNK_COUNT; ++i) chunkOrder[static_cast<size_t>(i)] = {i >> 4, i & 15};
    for (auto& column : chunkLoaded) std::fill(std::begin(column), std::end(column), false);
    for (auto& column : chunkRequested) std::fill(std::begin(column), std::end(column), false);
    nextChunkIndex = 0;
    requestedChunkCount = 0;
    receivedChunkCount = 0;
    readySent = false;
}

void ClientSideNetworkHandler::arrangeRequestChunkOrder() {
    // Puts the order back to x-major before sorting. The stable sort keeps ties as it finds them,
    // so starting from an already sorted order could give another result.
    clearChunksLoaded();
    // The middle of the world, chunk 8,8, serves when there is no player or its position is
    // unusable.
    int cx = WORLD_CHUNKS / 2, cz = WORLD_CHUNKS / 2;
    if (Player* player = game->getLocalPlayer();
        player != nullptr && isUsable(player->x, player->y, player->z)) {
        // Blocks to chunks, a division by 16: x = 100.5 gives 6.28 and so chunk 6. Rounding down
        // matters below zero, where -3 belongs to chunk -1 and a plain cast would give 0.
        cx = Mth::floor(player->x * 0.0625f);
        cz = Mth::floor(player->z * 0.0625f);
    }
    auto distance = [cx, cz](const IntPair& p) {
        const long dx = p.x - cx, dz = p.z - cz;
        // The square orders chunks just as the true distance would. From chunk 6,9, chunk 7,9
        // scores 1 and chunk 5,8 scores 2.
        return dx * dx + dz * dz;
    };
    // Nearest first; chunks at one distance keep their x-major order, so the
    // order is the same on every machine.
    std::stable_sort(chunkOrder.begin(), chunkOrder.end(),
                     [&](const IntPair& a, const IntPair& b) { return distance(a) < distance(b); });
}

bool ClientSideNetworkHandler::isChunkLoaded(int x, int z) const {
    // Chunks outside the world are never downloaded. Counting them as loaded keeps updates there
    // from being buffered to wait for an answer that cannot come.
    if (!insideWorld(x, z)) return true;
    return chunkLoaded[x][z];
}

void ClientSideNetworkHandler::requestNextChunk() {
    // With 16 requests opened ahead, the 240th answer sends the 256th request; the answers after
    // it end here.
    if (nextChunkIndex >= CHUNK_COUNT) return;
    const IntPair next = chunkOrder[static_cast<size_t>(nextChunkIndex)];
    RequestChunkPacket request(next.x, next.z);
    send(request);
    // Without this mark the chunk handler would ignore the answer.
    chunkRequested[next.x][next.z] = true;
    nextChunkIndex++;
    requestedChunkCount++;
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, ChunkDataPacket* packet) {
    if (level == nullptr) return;
    const int x = packet->x, z = packet->z;
    // Only the answer to a request still open counts.
    if (!insideWorld(x, z) || !chunkRequested[x][z] || chunkLoaded[x][z]) return;
    ChunkSource* source = level->getChunkSource();
    LevelChunk* chunk = source != nullptr ? source->create(x, z) : nullptr;
    if (chunk == nullptr || chunk->isEmpty()) return;
    // A payload that does not match its masks is not applied, but it is the
    // answer: the chunk keeps what the generator made and the download goes
    // on.
    applyChunkData(x, z, chunk, *packet);
    chunkLoaded[x][z] = true;
    receivedChunkCount++;
    if (receivedChunkCount >= CHUNK_COUNT) {
        finishDownload();
    } else {
        requestNextChunk();
    }
}

bool ClientSideNetworkHandler::applyChunkData(int x, int z, LevelChunk* chunk, ChunkDataPacket& packet) {
    BitStream& payload = packet.payload;
    if (payload.getNumberOfBitsUsed() % 8 != 0) return false;
    const unsigned char* bytes = payload.getData();
    const long length = static_cast<long>(payload.getNumberOfBytesUsed());
    // The whole length is checked before the first write, so a bad payload leaves the chunk
    // untouched and the loops below can read without further bounds checks.
    if (neededPayloadBytes(bytes, length) != length) return false;

    long at = 0;
    int minX = WORLD_CHUNKS, minZ = WORLD_CHUNKS, maxX = -1, maxZ = -1;
    uint8_t* data = chunk->data.data.get();
    for (int i = 0; i < ChunkDataPacket::COLUMNS; ++i) {
        // Here x runs fastest: column 37 is x = 5, z = 2, the opposite of the chunk order in
        // clearChunksLoaded.
        const int localX = i & 15, localZ = i >> 4;
        const int wx = 16 * x + localX, wz = 16 * z + localZ;
        const uint8_t mask = bytes[at++];
        // An empty column costs only its mask byte and does not widen the area marked dirty.
        if (mask == 0) continue;
        minX = std::min(minX, localX);
        maxX = std::max(maxX, localX);
        minZ = std::min(minZ, localZ);
        maxZ = std::max(maxZ, localZ);
        for (int k = 0; k < ChunkDataPacket::SECTIONS_PER_COLUMN; ++k) {
            if ((mask & (1 << k)) == 0) continue;
            for (int j = 0; j < SECTION; ++j) {
                const int y = SECTION * k + j;
                // Tiles are set without updates because neighbouring sections may still be
                // missing; the single setTilesDirty call after the loops covers the whole changed
                // area.
                level->setTileNoUpdate(wx, y, wz, Tile::transformToValidBlockId(bytes[at + j], wx, y, wz));
            }
            at += SECTION;
            // Block data is packed two blocks to a byte, hence the halved index: x = 1, z = 2, k =
            // 0 gives (2048 + 256) / 2 = 1152. It is copied after the section's tiles, so the
            // host's values are the last ones written.
            std::copy(bytes + at, bytes + at + SECTION / 2, data + (localX * 2048 + localZ * 128 + SECTION * k) / 2);
            at += SECTION / 2;
        }
    }
    if (maxX >= 0) level->setTilesDirty(16 * x + minX, 0, 16 * z + minZ, 16 * x + maxX, TOP_Y, 16 * z + maxZ);
    // Received content is not a change of this machine's.
    chunk->unsaved = false;
    return true;
}

void ClientSideNetworkHandler::finishDownload() {
    // The host hears of the finished download once; clearChunksLoaded lowers the flag for a new
    // one.
    if (readySent) return;
    readySent = true;
    ReadyPacket ready(ReadyPacket::READY_CHUNKS_RECEIVED);
    send(ready);
    std::vector<SBufferedBlockUpdate> held;
    // Moves the updates out of the member before applying them, so the buffer is empty afterwards
    // and the loop walks a list nothing else touches. They are applied in order of arrival, so the
    // latest update to a block wins.
    held.swap(bufferedBlockUpdates);
    for (const SBufferedBlockUpdate& u : held) {
        const int id = Tile::transformToValidBlockId(u.tileId, u.x, u.y, u.z);
        if (u.hasData) {
            level->setTileAndData(u.x, u.y, u.z, id, u.data, 3);
        } else {
            level->setTile(u.x, u.y, u.z, id, 3);
        }
    }
}

void ClientSideNetworkHandler::handle(const RakNet::RakNetGUID&, UpdateBlockPacket* packet) {
    if (level == nullptr) return;
    const int x = packet->x, y = packet->y, z = packet->z;
    // The shift rounds down for negative positions too: x = -1 gives chunk -1, which counts as
    // loaded, so the update goes straight to the level.
    if (isChunkLoaded(x >> 4, z >> 4)) {
        level->setTileAndData(x, y, z, Tile::transformToValidBlockId(packet->tile, x, y, z), packet->data, 3);
        return;
    }
    if (bufferedBlockUpdates.size() >= MAX_BUFFERED_BLOCK_UPDATES) return;
    // The struct's field order is x, z, y, not x, y, z.
    bufferedBlockUpdates.push_back({x, z, packet->y, packet->tile, packet->data, true});
}
