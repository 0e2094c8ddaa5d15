/*
 * Runs one transport as a host, a client or a searcher for LAN games, with the hosting and pinging
 * flags telling which. Starting a host or a client shuts down whatever ran before and ends a
 * search. Once a frame runEvents gives the handler the time, drains the transport's queue through
 * dispatch, then keeps the search going and flushes what the handlers queued. Stored times are
 * 32-bit milliseconds, so ages are taken by unsigned subtraction, which stays right when the clock
 * wraps.
 */
#include "network/RakNetInstance.h"

#include <algorithm>
#include <cstring>

#include "network/CubeshirePackets.h"
#include "network/EnetPeer.h"
#include "network/NetEventCallback.h"
#include "network/Packet.h"
#include "network/PacketUtil.h"
#include "network/RakPeerInterface.h"
#include "util/BitStream.h"
#include "util/Clock.h"

namespace {

// Nothing in the game changes it; it only ever reads as "not broken".
int brokenCounter = 0;

constexpr unsigned DEFAULT_TIMEOUT_MS = 20000;
constexpr unsigned HOST_TIMEOUT_MS = 10000;
constexpr unsigned SHUTDOWN_WAIT_MS = 500;
constexpr unsigned CONNECT_ATTEMPTS = 12;
constexpr unsigned CONNECT_ATTEMPT_INTERVAL_MS = 500;
constexpr unsigned CONNECT_TIMEOUT_MS = 10000;
constexpr unsigned CLIENT_CONNECTIONS = 4;
// The highest message id decoded before a client is logged in (login,
// login status, ready).
constexpr int LAST_LOGIN_ID = 132;
constexpr int FIRST_GAME_ID = 129;
// An answer text: the longer prefix and a host name.
const size_t MAX_ADVERTISEMENT_LENGTH = std::strlen(RakNetInstance::SPECIAL_PREFIX) + PacketUtil::MAX_NAME_LENGTH;

uint32_t programClock() { return static_cast<uint32_t>(getTimeMs()); }

}  // namespace

RakNetInstance::RakNetInstance() : RakNetInstance(std::make_unique<EnetPeer>(), programClock) {}

// The parameter is called transport so that peer in the body means the member; the parameter
// itself is null after the move.
RakNetInstance::RakNetInstance(std::unique_ptr<RakNet::RakPeerInterface> transport, Clock clock)
    : peer(std::move(transport)), clock(std::move(clock)) {
    peer->SetTimeoutTime(DEFAULT_TIMEOUT_MS);
    peer->SetOccasionalPing(true);
}

RakNetInstance::~RakNetInstance() {
    if (peer) peer->Shutdown(100);
}

bool RakNetInstance::host(const std::string&, int port, int maxConnections) {
    if (peer->IsActive()) peer->Shutdown(SHUTDOWN_WAIT_MS);
    // One connection more than the players the host takes: a full host
    // still has room to tell a newcomer so, and one connection that has not
    // logged in yet cannot keep a player out.
    const auto connections = static_cast<unsigned>(maxConnections + 1);
    peer->SetMaximumIncomingConnections(connections);
    peer->SetTimeoutTime(HOST_TIMEOUT_MS);
    const RakNet::StartupResult started = peer->Startup(connections, static_cast<unsigned short>(port));
    hosting = true;
    // With the search flag cleared, a later stopPingForHosts returns early instead of shutting
    // down the new session.
    pinging = false;
    return started == RakNet::RAKNET_STARTED;
}

// True means only that the attempt has begun; the handler hears the outcome through onConnect or
// onUnableToConnect from runEvents. The login flag drops first, so the new host's game messages
// are held back until setIsLoggedIn is called again.
bool RakNetInstance::connect(const char* address, int port) {
    loggedIn = false;
    if (peer->IsActive()) peer->Shutdown(SHUTDOWN_WAIT_MS);
    const RakNet::StartupResult started = peer->Startup(CLIENT_CONNECTIONS, 0);
    hosting = false;
    pinging = false;
    if (started != RakNet::RAKNET_STARTED) return false;
    return peer->Connect(address, static_cast<unsigned short>(port), CONNECT_ATTEMPTS, CONNECT_ATTEMPT_INTERVAL_MS,
                         CONNECT_TIMEOUT_MS) == RakNet::CONNECTION_ATTEMPT_STARTED;
}

void RakNetInstance::disconnect() {
    if (peer->IsActive()) peer->Shutdown(SHUTDOWN_WAIT_MS);
    hosting = false;
    loggedIn = false;
    pinging = false;
}

// Works only after host() has opened the transport; before that the call does nothing, so the name
// has to be announced once hosting. An empty name still registers an answer, the bare prefix.
void RakNetInstance::announceServer(const std::string& name) {
    if (!hosting || !peer->IsActive()) return;
    BitStream stream;
    PacketUtil::writeString(ADVERTISEMENT_PREFIX + PacketUtil::firstCharacters(name, PacketUtil::MAX_NAME_LENGTH),
                            &stream);
    peer->SetOfflinePingResponse(stream.getData(), static_cast<unsigned>(stream.getNumberOfBytesUsed()));
}

// Pings PING_PORT_COUNT ports from port upwards: for 5000 that is 5000 to 5003. When nothing runs
// yet, the transport is opened on any free port to receive the answers. refreshServerList repeats
// the call with the remembered port.
void RakNetInstance::pingForHosts(int port) {
    if (!peer->IsActive()) peer->Startup(CLIENT_CONNECTIONS, 0);
    pingPort = port;
    pinging = true;
    lastPingTime = clock();
    for (int i = 0; i < PING_PORT_COUNT; ++i) {
        peer->Ping(pingAddress.c_str(), static_cast<unsigned short>(port + i));
    }
}

// Closes the whole transport, not just the search, hence the early return: without it a running
// host or client would be cut off. The games found stay in serverList.
void RakNetInstance::stopPingForHosts() {
    if (!pinging) return;
    peer->Shutdown(0);
    pinging = false;
}

bool RakNetInstance::isMyLocalGuid(const RakNet::RakNetGUID& guid) {
    return peer->IsActive() && peer->GetMyGUID() == guid;
}

bool RakNetInstance::isProbablyBroken() { return brokenCounter < -100; }

void RakNetInstance::resetIsBroken() { brokenCounter = 0; }

void RakNetInstance::sendTo(Packet& packet, const RakNet::RakNetGUID& target, bool broadcast) {
    BitStream stream;
    packet.write(&stream);
    peer->Send(&stream, packet.priority, packet.reliability, 0, target, broadcast);
}

void RakNetInstance::send(Packet& packet) {
    // A host reaches every connected peer, a client its host.
    if (hosting) sendTo(packet, RakNet::UNASSIGNED_RAKNET_GUID, true);
    else sendTo(packet, serverGuid, false);
}

void RakNetInstance::send(const RakNet::RakNetGUID& guid, Packet& packet) { sendTo(packet, guid, false); }

// The pointer forms take ownership: the packet is deleted after it is sent, so the caller must not
// touch it again, and a packet on the stack must go through the reference forms.
void RakNetInstance::send(Packet* packet) {
    if (packet == nullptr) return;
    send(*packet);
    delete packet;
}

void RakNetInstance::send(const RakNet::RakNetGUID& guid, Packet* packet) {
    if (packet == nullptr) return;
    send(guid, *packet);
    delete packet;
}

void RakNetInstance::runEvents(NetEventCallback* callback) {
    if (callback != nullptr) callback->onFrame(clock());
    // Without a handler the queue is still emptied and its messages dropped. An empty message is
    // skipped because dispatch reads the first byte as the id.
    while (std::unique_ptr<RakNet::Packet> message = peer->Receive()) {
        if (callback != nullptr && !message->data.empty()) dispatch(*message, callback);
    }
    refreshServerList();
    peer->Flush();
}

void RakNetInstance::dispatch(const RakNet::Packet& message, NetEventCallback* callback) {
    const int id = message.data[0];
    BitStream stream(message.data.data() + 1, message.data.size() - 1);
    switch (id) {
    case RakNet::ID_CONNECTION_REQUEST_ACCEPTED:
        serverGuid = message.guid;
        callback->onConnect(message.guid);
        return;
    case RakNet::ID_CONNECTION_ATTEMPT_FAILED: callback->onUnableToConnect(); return;
    case RakNet::ID_NEW_INCOMING_CONNECTION: callback->onNewClient(message.guid); return;
    case RakNet::ID_NO_FREE_INCOMING_CONNECTIONS: callback->onNoFreeIncomingConnections(); return;
    case RakNet::ID_DISCONNECTION_NOTIFICATION:
    case RakNet::ID_CONNECTION_LOST: callback->onDisconnect(message.guid); return;
    case RakNet::ID_UNCONNECTED_PONG: onUnconnectedPong(message, stream); return;
    default: break;
    }
    // Ids below the game range that have no case above end here. Of the rest, id 140 is dropped on
    // a client that is not logged in, while a host asks its handler about number 11; a refusal
    // there may already have closed the connection.
    if (id < FIRST_GAME_ID) return;
    // Until a client is logged in only the login messages get through; a host
    // asks its handler about every peer's game messages.
    if (id > LAST_LOGIN_ID && !(hosting && callback->allowIncomingPacketId(message.guid, id - FIRST_GAME_ID)) &&
        !loggedIn) {
        return;
    }
    decode(id, message.guid, stream, callback);
}

void RakNetInstance::decode(int id, const RakNet::RakNetGUID& source, BitStream& stream, NetEventCallback* callback) {
    std::unique_ptr<Packet> packet = CubeshirePackets::createPacket(id);
    // A kind that does not exist, or a message too short for its kind, is
    // dropped whole.
    if (packet == nullptr || !packet->read(&stream)) return;
    packet->handle(source, callback);
}

void RakNetInstance::onUnconnectedPong(const RakNet::Packet& message, BitStream& stream) {
    // Only a search lists games: answers nobody asked for (a host flooded
    // with them) would otherwise pile up with nothing to drop them.
    if (!pinging) return;
    uint32_t sentAt = 0;
    std::string text;
    if (!stream.readUInt32(sentAt) || !PacketUtil::readString(&stream, text, MAX_ADVERTISEMENT_LENGTH)) return;
    // An ordinary answer is listed at the back, a special one at the front; an answer with neither
    // prefix is ignored.
    if (handleUnconnectedPong(text, &message, ADVERTISEMENT_PREFIX, false) >= 0) return;
    const int special = handleUnconnectedPong(text, &message, SPECIAL_PREFIX, true);
    if (special >= 0) serverList[static_cast<size_t>(special)].isSpecial = true;
}

int RakNetInstance::handleUnconnectedPong(const std::string& text, const RakNet::Packet* message,
                                          const char* prefix, bool atFront) {
    const size_t prefixLength = std::strlen(prefix);
    if (text.compare(0, prefixLength, prefix) != 0 || text.size() < prefixLength) return -1;
    const std::string name = PacketUtil::firstCharacters(text.substr(prefixLength), PacketUtil::MAX_NAME_LENGTH);
    for (size_t i = 0; i < serverList.size(); ++i) {
        // The address identifies a host, so a renamed game updates its entry in place instead of
        // appearing twice.
        if (serverList[i].address != message->systemAddress) continue;
        serverList[i].pingTime = clock();
        serverList[i].name = name;
        return static_cast<int>(i);
    }
    if (serverList.size() >= MAX_SERVER_LIST) {
        const uint32_t now = clock();
        serverList.erase(std::min_element(serverList.begin(), serverList.end(),
                                          [now](const PingedCompatibleServer& a, const PingedCompatibleServer& b) {
                                              // Compares ages, not times: with now at 200 after a
                                              // wrap, an entry stamped 4294967000 is 496 ms old
                                              // and one stamped 100 is 100 ms old, so the first
                                              // one goes.
                                              return now - a.pingTime > now - b.pingTime;
                                          }));
    }
    PingedCompatibleServer found;
    found.name = name;
    found.address = message->systemAddress;
    found.pingTime = clock();
    // Inserting at the front shifts the other entries, so an index returned earlier no longer
    // fits.
    if (atFront) {
        serverList.insert(serverList.begin(), found);
        return 0;
    }
    serverList.push_back(found);
    return static_cast<int>(serverList.size()) - 1;
}

void RakNetInstance::refreshServerList() {
    if (!pinging) return;
    const uint32_t now = clock();
    // Both limits are strict: a new round starts when more than a second has passed, and a host
    // silent for more than three seconds is taken off, which gives it about three rounds to
    // answer.
    if (now - lastPingTime <= PING_INTERVAL_MS) return;
    std::erase_if(serverList, [now](const PingedCompatibleServer& s) { return now - s.pingTime > SERVER_TIMEOUT_MS; });
    pingForHosts(pingPort);
}
