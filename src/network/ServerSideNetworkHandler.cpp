// Admission, departure, the sending primitives and the level's changes.
// What joined players do is in ServerSideNetworkHandlerPlay.cpp.
#include "network/ServerSideNetworkHandler.h"

#include <algorithm>
#include <cstdio>

#include "network/IRakNetInstance.h"
#include "network/LoginNames.h"
#include "network/MessageIdentifiers.h"
#include "network/RakPeerInterface.h"
#include "network/ServerPlayer.h"
#include "network/ServerSideGame.h"
#include "network/TileEntityPackets.h"
#include "network/packet/AddEntityPacket.h"
#include "network/packet/AddItemEntityPacket.h"
#include "network/packet/AddMobPacket.h"
#include "network/packet/AddPaintingPacket.h"
#include "network/packet/AddPlayerPacket.h"
#include "network/packet/ContainerSetContentPacket.h"
#include "network/packet/LevelEventPacket.h"
#include "network/packet/LoginPacket.h"
#include "network/packet/LoginStatusPacket.h"
#include "network/packet/MessagePacket.h"
#include "network/packet/PlayerArmorEquipmentPacket.h"
#include "network/packet/ReadyPacket.h"
#include "network/packet/RemoveEntityPacket.h"
#include "network/packet/RemovePlayerPacket.h"
#include "network/packet/SetEntityLinkPacket.h"
#include "network/packet/SetTimePacket.h"
#include "network/packet/StartGamePacket.h"
#include "network/packet/TileEventPacket.h"
#include "network/packet/UpdateBlockPacket.h"
#include "online/RestCallTagData.h"
#include "online/RestRequestJob.h"
#include "util/BitStream.h"
#include "world/entity/Mob.h"
#include "world/entity/decoration/Painting.h"
#include "world/entity/item/FallingTile.h"
#include "world/entity/item/ItemEntity.h"
#include "world/inventory/Inventory.h"
#include "world/level/Level.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/storage/LevelStorage.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/TileEntity.h"

namespace {
// The protocol numbers the host speaks: a client older than 13, or one that
// wants a host newer than 14, cannot play here.
constexpr int OLDEST_CLIENT_VERSION = 13;
constexpr int HOST_VERSION = 14;
constexpr int LAST_LOGIN_N = 3;    // Login, LoginStatus, Ready
constexpr int LAST_PACKET_N = 56;  // id 185
constexpr int ARMOR_SLOTS = 4;
// These two window ids lie outside 1 to 99, the range ServerPlayer gives to opened containers.
constexpr int INVENTORY_WINDOW = 0;
constexpr int ARMOR_WINDOW = 120;
}  // namespace

ServerSideNetworkHandler::ServerSideNetworkHandler(ServerSideGame* game, IRakNetInstance* instance)
    : game(game), raknetInstance(instance), peer(instance != nullptr ? instance->getPeer() : nullptr),
      broadcaster(instance) {
    // Closed until the world is ready: the LAN ping answer names nobody.
    if (raknetInstance != nullptr) raknetInstance->announceServer("");
}

// The level holds pointers to this handler and to its broadcaster, so both are taken out before
// they die. The session pointer is cleared only while it is still this broadcaster, so that one
// set by somebody else is left alone.
ServerSideNetworkHandler::~ServerSideNetworkHandler() {
    if (level != nullptr) {
        level->removeListener(this);
        if (level->rakNetInstance == &broadcaster) level->rakNetInstance = nullptr;
    }
    pendingPlayers.clear();
    for (auto& job : restJobs) {
        if (job) job->stop();
    }
    restJobs.clear();
}

// ---- admission ----

void ServerSideNetworkHandler::levelGenerated(Level* newLevel) {
    level = newLevel;
    if (level == nullptr) return;
    if (game != nullptr && peer != nullptr) {
        // The host's own player gets the transport's guid. isFull relies on it to leave the host
        // out of the count; without it the host would take up a client's place.
        if (Player* own = game->getHostPlayer()) own->owner = peer->GetMyGUID();
    }
    level->addListener(this);
    // From now on the level's own changes (time, entity data and events,
    // mob movement, rides, explosions) reach the clients.
    level->rakNetInstance = &broadcaster;
    allowIncomingConnections(game != nullptr && game->isServerVisible());
}

// Decides about new logins only: while it is closed handle() ignores a LoginPacket, and players
// already in the level stay.
void ServerSideNetworkHandler::allowIncomingConnections(bool allow) {
    announce(allow);
    allowIncoming = allow;
}

void ServerSideNetworkHandler::announce(bool visible) {
    if (raknetInstance == nullptr) return;
    raknetInstance->announceServer(visible && game != nullptr ? game->getHostName() : "");
}

// The session asks this for game messages above the login range, with n counted from id 129. A
// refusal does more than return false: it closes the connection and removes the player. A client
// that has logged in but not yet sent its first Ready is still pending, so a play packet from it
// ends its connection as well. With a level, n 57 is refused for everyone, n 56 only for a peer
// without a player there.
bool ServerSideNetworkHandler::allowIncomingPacketId(const RakNet::RakNetGUID& guid, int n) {
    if (level == nullptr) return false;
    if (n <= LAST_LOGIN_N) return true;
    if (n <= LAST_PACKET_N && findPlayer(level, &guid) != nullptr) return true;
    // Play before admission, or a kind that does not exist: the connection
    // goes, silently. A silent close reports nothing back, so the player
    // leaves here.
    if (peer != nullptr) peer->CloseConnection(guid, false);
    onDisconnect(guid);
    return false;
}

// Takes one login from packet to answer: clean the name, let refusalOf judge it, then check the
// versions. A login that arrives while the host is closed gets no answer, and the login deadline
// then ends the connection.
void ServerSideNetworkHandler::handle(const RakNet::RakNetGUID& guid, LoginPacket* packet) {
    if (level == nullptr || !allowIncoming || packet == nullptr) return;
    // One login per connection: a repeated one is not answered.
    if (loginOf(guid) != nullptr) return;
    std::string name = LoginNames::clean(packet->userName);
    const int refusal = refusalOf(guid, *packet, name);
    if (refusal != STATUS_OK) {
        refuse(refusal, guid);
        return;
    }
    int status = STATUS_OK;
    // Client version 12 gets STATUS_CLIENT_OUTDATED; version 15 that accepts nothing below 15 gets
    // STATUS_SERVER_OUTDATED. Neither is recorded in loggedIn or closed here, so the connection
    // may try again until its login deadline.
    if (packet->networkVersion < OLDEST_CLIENT_VERSION) {
        status = STATUS_CLIENT_OUTDATED;
    } else if (packet->lowestCompatibleVersion > HOST_VERSION) {
        status = STATUS_SERVER_OUTDATED;
    }
    if (status == STATUS_OK) loggedIn.push_back({guid, LoginNames::clean(packet->userName)});
    // createNewPlayer takes the player's name from the packet, so the name refusalOf settled on,
    // possibly a numbered one, goes back into it.
    packet->userName = name;
    sendLoginMessageLocal(status, guid, packet);
}

// The order matters: an empty name, then the version, then room, then the name's use by others.
// STATUS_OK for an outdated client only passes it on to the version check in handle().
int ServerSideNetworkHandler::refusalOf(const RakNet::RakNetGUID& guid, const LoginPacket& packet,
                                        std::string& name) {
    if (name.empty()) return STATUS_INVALID_NAME;
    // An outdated client hears that first: it could not play here anyway.
    if (packet.networkVersion < OLDEST_CLIENT_VERSION || packet.lowestCompatibleVersion > HOST_VERSION) {
        return STATUS_OK;
    }
    if (isFull(guid)) return REFUSED_FULL;
    if (!isNameInPlay(guid, name)) return STATUS_OK;
    if (!LoginNames::same(name, LoginNames::DEFAULT_NAME)) return STATUS_NAME_TAKEN;
    // Tries MAX_JOINED_PLAYERS + 1 numbers, while the host and the others in a game with room left
    // hold at most MAX_JOINED_PLAYERS names. If the default name and its number 2 are in play, the
    // newcomer gets number 3.
    for (int n = 2; n <= MAX_JOINED_PLAYERS + 2; n++) {
        const std::string numbered = LoginNames::numbered(name, n);
        if (!isNameInPlay(guid, numbered)) {
            name = numbered;
            return STATUS_OK;
        }
    }
    return STATUS_NAME_TAKEN;
}

// Pending players count too, since they enter the level under the name they hold now. A player of
// the same guid does not clash with itself.
bool ServerSideNetworkHandler::isNameInPlay(const RakNet::RakNetGUID& guid, const std::string& name) {
    // As the player files fold names: "ALICE" is alice.
    const auto clashes = [&](const Player* p) { return p != nullptr && p->owner != guid && LoginNames::same(p->name, name); };
    for (Player* p : level->players) {
        if (clashes(p)) return true;
    }
    for (const auto& p : pendingPlayers) {
        if (clashes(p.get())) return true;
    }
    return false;
}

// Pending players already hold a place, or several clients logging in at once could overfill the
// level. With a limit of 4, one pending and three joined players make it full; the host is not
// counted.
bool ServerSideNetworkHandler::isFull(const RakNet::RakNetGUID& guid) {
    const RakNet::RakNetGUID own = peer != nullptr ? peer->GetMyGUID() : RakNet::UNASSIGNED_RAKNET_GUID;
    int taken = static_cast<int>(pendingPlayers.size());
    for (Player* p : level->players) {
        if (p->owner != own && p->owner != guid) taken++;
    }
    return taken >= MAX_JOINED_PLAYERS;
}

void ServerSideNetworkHandler::refuse(int status, const RakNet::RakNetGUID& guid) {
    if (peer == nullptr) return;
    if (status == REFUSED_FULL) {
        peer->RefuseConnection(guid);
        return;
    }
    LoginStatusPacket reply(status);
    sendDirect(reply, guid);
    // Closing with the notification lets the status sent just above arrive first; a silent close
    // gives no such promise.
    peer->CloseConnection(guid, true);
}

// The entry made here starts the login deadline, so a connection that stays silent gets closed.
void ServerSideNetworkHandler::onNewClient(const RakNet::RakNetGUID& guid) { arrivalOf(guid); }

// The session calls this before it hands out the frame's messages, so the arrivals they create
// carry the current time.
void ServerSideNetworkHandler::onFrame(uint32_t nowMs) {
    now = nowMs;
    closeLateConnections();
}

void ServerSideNetworkHandler::closeLateConnections() {
    // The guids are collected first, because onDisconnect erases from arrivals and would break the
    // loop over it.
    std::vector<RakNet::RakNetGUID> late;
    for (const Arrival& a : arrivals) {
        // Unsigned subtraction gives the right age across a wrap of the clock. The start time is
        // set anew at login, so a slow login does not shorten the time allowed for Ready.
        if (now - a.since > (a.loggedIn ? READY_DEADLINE_MS : LOGIN_DEADLINE_MS)) late.push_back(a.guid);
    }
    for (const RakNet::RakNetGUID& guid : late) {
        if (peer != nullptr) peer->CloseConnection(guid, true);
        // Gone for the game at once; the transport's goodbye finds nothing.
        onDisconnect(guid);
    }
}

// The reference points into the vector and is good only until arrivals next changes. A known
// connection keeps its entry and its start time.
ServerSideNetworkHandler::Arrival& ServerSideNetworkHandler::arrivalOf(const RakNet::RakNetGUID& guid) {
    for (Arrival& a : arrivals) {
        if (a.guid == guid) return a;
    }
    arrivals.push_back({guid, now, false});
    return arrivals.back();
}

const ServerSideNetworkHandler::Login* ServerSideNetworkHandler::loginOf(const RakNet::RakNetGUID& guid) const {
    for (const Login& l : loggedIn) {
        if (l.guid == guid) return &l;
    }
    return nullptr;
}

// The status goes out before the start packet, and both travel on the same ordered channel, so the
// client reads them in that order. A status other than STATUS_OK creates no player.
void ServerSideNetworkHandler::sendLoginMessageLocal(int status, const RakNet::RakNetGUID& guid,
                                                     LoginPacket* packet) {
    LoginStatusPacket reply(status);
    sendDirect(reply, guid);
    if (status != STATUS_OK) return;
    Arrival& arrival = arrivalOf(guid);
    arrival.loggedIn = true;
    arrival.since = now;
    Player* player = createNewPlayer(guid, packet);
    sendWorldSeed(player, guid);
}

void ServerSideNetworkHandler::sendLoginMessageQVR(int, const RakNet::RakNetGUID&, LoginPacket*) {
    std::puts("ServerSideNetworkHandler::sendLoginMessageQVR - not implemented");
}

// pendingPlayers owns the new player until popPendingPlayer hands it over, which keeps a
// half-joined client out of the level. The returned pointer is borrowed. A second call for the
// same connection returns the same player.
Player* ServerSideNetworkHandler::createNewPlayer(const RakNet::RakNetGUID& guid, LoginPacket* packet) {
    if (Player* pending = findPendingPlayer(guid)) return pending;
    auto created = std::make_unique<ServerPlayer>(game, level);
    Player* player = created.get();
    player->owner = guid;
    player->name = packet->userName;
    player->clientId = packet->clientId;
    player->clientIdText = std::to_string(packet->clientId);
    // Loading receives only the player, so its name and ids must be set before. The abilities come
    // after it, so the host's game mode has the last word on them.
    if (LevelStorage* storage = level->getLevelStorage()) storage->load(player);
    if (game != nullptr) game->initAbilities(player->abilities);
    pendingPlayers.push_back(std::move(created));

    // A player stuck in the ground is lifted a tile at a time until nothing
    // collides, at most to LIFT_LIMIT.
    float y = player->y;
    // A player who collides at 64 and 65 but not at 66 ends with y at 66.
    while (y < LIFT_LIMIT) {
        player->setPos(player->x, y, player->z);
        if (level->getCubes(player, player->box, nullptr).empty()) break;
        y += 1.0f;
    }
    // moveTo gets the height less positionHeight, unlike setPos above; sendWorldSeed subtracts it
    // for the client in the same way.
    player->moveTo(player->x, y - player->positionHeight, player->z, player->yaw, player->pitch);
    return player;
}

void ServerSideNetworkHandler::sendWorldSeed(Player* player, const RakNet::RakNetGUID& guid) {
    if (player == nullptr || level == nullptr) return;
    const bool creative = game != nullptr && game->isHostCreative();
    StartGamePacket start(static_cast<int>(level->getSeed()), level->getLevelData()->getGeneratorVersion(),
                          creative ? 1 : 0, player->entityId, player->x, player->y - player->positionHeight,
                          player->z);
    sendDirect(start, guid);
    SetTimePacket time(level->getTime(), level->getLevelData()->dayCycleStopTime < 0);
    sendDirect(time, guid);
}

void ServerSideNetworkHandler::onPlayerVerified(const RestCallTagData& tag) {
    Player* player = findPendingPlayer(tag.guid);
    if (player == nullptr) {
        LoginStatusPacket missing(STATUS_VERIFIED_PLAYER_MISSING);
        sendDirect(missing, tag.guid);
        return;
    }
    LoginStatusPacket ok(STATUS_OK);
    sendDirect(ok, tag.guid);
    sendWorldSeed(player, tag.guid);
}

void ServerSideNetworkHandler::onPlayerVerifiedFailed(const RestCallTagData& tag) {
    LoginStatusPacket failed(STATUS_VERIFICATION_FAILED);
    sendDirect(failed, tag.guid);
}

void ServerSideNetworkHandler::handle(const RakNet::RakNetGUID& guid, ReadyPacket* packet) {
    if (level == nullptr || packet == nullptr) return;
    if (packet->type == ReadyPacket::READY_LEVEL_GENERATED) onReady_ClientGeneration(guid);
    else if (packet->type == ReadyPacket::READY_CHUNKS_RECEIVED) onReady_RequestedChunks(guid);
}

// Turns a pending player into one in the level; a second Ready finds nobody pending and is
// ignored. The newcomer hears of the other players before it joins the level itself, so it is not
// sent to itself, and the other clients hear of it last.
void ServerSideNetworkHandler::onReady_ClientGeneration(const RakNet::RakNetGUID& guid) {
    Player* player = popPendingPlayer(guid);
    if (player == nullptr) return;
    std::erase_if(arrivals, [&](const Arrival& a) { return a.guid == guid; });

    // The game time may have moved on while the client built its world, so the value from
    // sendWorldSeed is refreshed.
    SetTimePacket time(level->getTime(), level->getLevelData()->dayCycleStopTime < 0);
    sendDirect(time, guid);
    for (Player* other : level->players) {
        AddPlayerPacket add(other);
        sendDirect(add, guid);
        if (other->getArmorTypeHash() != 0) {
            PlayerArmorEquipmentPacket armor(other);
            sendDirect(armor, guid);
        }
    }
    // The level owns the player from here on.
    level->addEntity(player);
    if (game != nullptr) game->addChatMessage("server", player->name + " joined the game");
    // A player whose saved file could not be read hears of it, not only the host.
    if (LevelStorage* storage = level->getLevelStorage()) {
        for (const std::string& line : storage->takePlayerNotice(player->name)) {
            MessagePacket notice(line, "");
            sendDirect(notice, guid);
        }
    }

    // Entities added while this loop sends cannot disturb it.
    const std::vector<Entity*> entities = level->getAllEntities();
    for (Entity* e : entities) sendDirect(std::unique_ptr<Packet>(getAddPacketFromEntity(e)), guid);

    Inventory& inventory = *player->inventory;
    ContainerSetContentPacket items(INVENTORY_WINDOW, inventory.getSlotCopies(), 0);
    for (int i = 0; i < inventory.getLinkedSlotsCount(); i++) items.links.push_back(inventory.getLinkedSlot(i));
    sendDirect(items, guid);
    std::vector<ItemInstance> worn;
    for (int i = 0; i < ARMOR_SLOTS; i++) {
        ItemInstance* a = player->getArmor(i);
        // An empty slot still gets an empty item, so that position i stays armour slot i.
        worn.push_back(a != nullptr ? *a : ItemInstance());
    }
    ContainerSetContentPacket armor(ARMOR_WINDOW, worn, 0);
    sendDirect(armor, guid);

    // The links name entities by id, so they follow the packets that introduce those entities.
    for (Entity* e : entities) {
        if (!e->isRiding()) continue;
        SetEntityLinkPacket link(SetEntityLinkPacket::RIDING, e->entityId, e->mount != nullptr ? e->mount->entityId : 0);
        if (raknetInstance != nullptr) raknetInstance->send(link);
    }
    // getAddPacketFromEntity yields nothing for a player, so entityAdded has not announced the
    // newcomer and this packet has to.
    AddPlayerPacket newcomer(player);
    relay(newcomer, guid);
}

void ServerSideNetworkHandler::onReady_RequestedChunks(const RakNet::RakNetGUID& guid) {
    // Only a player in the level is owed the tile entities, and only once.
    if (findPlayer(level, &guid) == nullptr) return;
    if (std::find(tileEntitiesSent.begin(), tileEntitiesSent.end(), guid) != tileEntitiesSent.end()) return;
    tileEntitiesSent.push_back(guid);
    // The loop works on a copy, so a change to the level's list while sending does not disturb it.
    const std::vector<TileEntity*> tileEntities = level->tileEntityList;
    for (TileEntity* te : tileEntities) sendDirect(TileEntityPackets::getUpdatePacket(te), guid);
}

// Reached from the transport's notice and also directly when this handler closes a connection
// itself. It may therefore run twice for one guid; the second run finds no entries, no player and
// nothing pending. The bookkeeping is cleared even without a level, so nothing of it outlasts the
// connection.
void ServerSideNetworkHandler::onDisconnect(const RakNet::RakNetGUID& guid) {
    std::erase_if(loggedIn, [&](const Login& l) { return l.guid == guid; });
    std::erase_if(arrivals, [&](const Arrival& a) { return a.guid == guid; });
    std::erase(refusalsLogged, guid);
    tileEntitiesSent.erase(std::remove(tileEntitiesSent.begin(), tileEntitiesSent.end(), guid),
                           tileEntitiesSent.end());
    servedChunks.forget(guid);
    if (level == nullptr) return;
    if (Player* player = findPlayer(level, &guid)) {
        displayGameMessage("server", player->name + " disconnected from the game");
        if (auto* server = dynamic_cast<ServerPlayer*>(player)) {
            server->disconnect();
            // A menu open on a chest lets go of it now, not at deletion.
            server->doCloseContainer();
        }
        player->leftGame = true;
        // Saved before removeEntity, while the player is certainly still there, and after
        // disconnect(), so a sleeper is saved awake.
        if (LevelStorage* storage = level->getLevelStorage()) storage->save(player);
        level->removeEntity(player);
    }
    // A client that left between login and its first Ready.
    delete popPendingPlayer(guid);
}

void ServerSideNetworkHandler::displayGameMessage(const std::string& sender, const std::string& message) {
    if (game != nullptr) game->addChatMessage(sender, message);
    MessagePacket packet(message, sender);
    if (raknetInstance != nullptr) raknetInstance->send(packet);
}

// ---- look-ups ----

Player* ServerSideNetworkHandler::popPendingPlayer(const RakNet::RakNetGUID& guid) {
    if (level == nullptr) return nullptr;
    for (auto it = pendingPlayers.begin(); it != pendingPlayers.end(); ++it) {
        if ((*it)->owner != guid) continue;
        // The caller takes it.
        Player* player = it->release();
        // release() has emptied the pointer, so erasing the slot does not delete the player, which
        // now belongs to the caller.
        pendingPlayers.erase(it);
        return player;
    }
    return nullptr;
}

Player* ServerSideNetworkHandler::findPendingPlayer(const RakNet::RakNetGUID& guid) {
    for (const auto& p : pendingPlayers) {
        if (p->owner == guid) return p.get();
    }
    return nullptr;
}

Player* ServerSideNetworkHandler::getPlayer(const RakNet::RakNetGUID& guid) { return findPlayer(level, &guid); }

// ---- sending ----

void ServerSideNetworkHandler::sendDirect(Packet& packet, const RakNet::RakNetGUID& guid) {
    if (peer == nullptr) return;
    BitStream stream;
    packet.write(&stream);
    // One priority and one ordered channel for whatever is sent here, regardless of what the
    // packet asks for, keep the steps of a login in order.
    peer->Send(&stream, RakNet::HIGH_PRIORITY, RakNet::RELIABLE_ORDERED, 0, guid, false);
}

void ServerSideNetworkHandler::sendDirect(std::unique_ptr<Packet> packet, const RakNet::RakNetGUID& guid) {
    if (packet != nullptr) sendDirect(*packet, guid);
}

// Unlike sendDirect this uses the packet's own priority and reliability. Passing the host's own
// guid as except leaves out no client.
void ServerSideNetworkHandler::relay(Packet& packet, const RakNet::RakNetGUID& except) {
    if (peer == nullptr) return;
    BitStream stream;
    packet.write(&stream);
    peer->Send(&stream, packet.priority, packet.reliability, 0, except, true);
}

// The packet stays the caller's, in contrast to the session's send(Packet*), which deletes it.
void ServerSideNetworkHandler::redistributePacket(Packet* packet, const RakNet::RakNetGUID& except) {
    if (packet != nullptr) relay(*packet, except);
}

// ---- the level's changes ----

Packet* ServerSideNetworkHandler::getAddPacketFromEntity(Entity* e) {
    // The caller owns the result. Null means there is nothing to send, which includes players:
    // they need the AddPlayerPacket from onReady_ClientGeneration.
    if (e == nullptr) return nullptr;
    if (e->isMob() && !e->isPlayer()) return new AddMobPacket(static_cast<Mob*>(e));
    if (e->isPlayer()) return nullptr;
    if (e->isItemEntity()) return new AddItemEntityPacket(static_cast<ItemEntity*>(e));
    if (e->isHangingEntity()) return new AddPaintingPacket(static_cast<Painting*>(e));
    int data = e->getAuxData();
    if (e->getEntityTypeId() == FallingTile::TYPE_ID) {
        auto* falling = static_cast<FallingTile*>(e);
        // Packs id and data into one number, data from bit 16 up, and negates it: tile 12 with
        // data 3 gives 12 + 196608 = 196620, sent as -196620.
        data = -(falling->tileId | falling->tileData << 16);
    }
    return new AddEntityPacket(e, data);
}

void ServerSideNetworkHandler::entityAdded(Entity* e) {
    std::unique_ptr<Packet> packet(getAddPacketFromEntity(e));
    if (packet == nullptr) return;
    if (e->isMob()) {
        relay(*packet, peer != nullptr ? peer->GetMyGUID() : RakNet::UNASSIGNED_RAKNET_GUID);
    } else if (raknetInstance != nullptr) {
        raknetInstance->send(*packet);
    }
}

void ServerSideNetworkHandler::entityRemoved(Entity* e) {
    if (e == nullptr) return;
    const RakNet::RakNetGUID everyone = peer != nullptr ? peer->GetMyGUID() : RakNet::UNASSIGNED_RAKNET_GUID;
    if (e->isPlayer()) {
        RemovePlayerPacket packet(e->entityId, static_cast<Player*>(e)->owner);
        relay(packet, everyone);
    } else {
        RemoveEntityPacket packet(e->entityId);
        relay(packet, everyone);
    }
}

void ServerSideNetworkHandler::tileChanged(int x, int y, int z) {
    if (level == nullptr) return;
    const int id = level->getTile(x, y, z);
    UpdateBlockPacket packet(x, y, z, id, level->getData(x, y, z));
    if (peer != nullptr) {
        BitStream stream;
        packet.write(&stream);
        peer->Send(&stream, RakNet::HIGH_PRIORITY, RakNet::RELIABLE_ORDERED, 0, RakNet::UNASSIGNED_RAKNET_GUID, true);
    }
    // The range test guards the array read behind it. Only tiles with a tile entity go on to a
    // second packet.
    if (id < 0 || id >= Tile::NUM_TILES || !Tile::isEntityTile[id]) return;
    std::unique_ptr<Packet> update = TileEntityPackets::getUpdatePacket(level->getTileEntity(x, y, z));
    if (update != nullptr && raknetInstance != nullptr) raknetInstance->send(*update);
}

void ServerSideNetworkHandler::levelEvent(Player* source, int type, int x, int y, int z, int data) {
    LevelEventPacket packet(static_cast<short>(type), static_cast<short>(x), static_cast<short>(y),
                            static_cast<short>(z), data);
    // Whoever caused the event has shown it already.
    if (source != nullptr) relay(packet, source->owner);
    else relay(packet, peer != nullptr ? peer->GetMyGUID() : RakNet::UNASSIGNED_RAKNET_GUID);
}

// Unlike levelEvent there is no source to leave out: the event goes to each connected client, the
// one whose player caused it included.
void ServerSideNetworkHandler::tileEvent(int x, int y, int z, int b0, int b1) {
    TileEventPacket packet(x, y, z, b0, b1);
    if (raknetInstance != nullptr) raknetInstance->send(packet);
}
