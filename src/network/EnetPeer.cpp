/*
 * Carries messages over one ENet host behind a RakNet-style interface, and also sends and answers
 * pings that need no connection. Receive hands out queued packets and services the host when the
 * queue is empty; ENet's events and the intercepted pongs become queue entries there. A
 * connection's Link hangs on the ENet peer's data pointer and holds its guid, its direction and
 * whether it has been announced. The accepting side sends the newcomer a hello with both
 * identities, and the joining side announces the connection only when that arrives. Startup must
 * succeed before Connect, Send or Ping can work.
 */
#include "network/EnetPeer.h"

#include <enet/enet.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "util/BitStream.h"
#include "util/Clock.h"

namespace {

constexpr size_t CHANNEL_COUNT = 2;
// ENet orders each channel separately, so an unreliable message does not wait for a reliable one
// that was lost and is being sent again.
constexpr enet_uint8 RELIABLE_CHANNEL = 0;
constexpr enet_uint8 UNRELIABLE_CHANNEL = 1;
// Datagram prefixes of the unconnected ping and its answer.
constexpr unsigned char PING_PREFIX[] = {'C', 'U', 'B', 'E', 'S', 'H', 'I', 'R', 'E', '?', 0x01};
constexpr unsigned char PONG_PREFIX[] = {'C', 'U', 'B', 'E', 'S', 'H', 'I', 'R', 'E', '!', 0x01};
constexpr size_t PREFIX_SIZE = sizeof(PING_PREFIX);
// ENet reports a datagram too long for its buffer (cut by the socket) as a
// failed read, and anyone on the network can send such datagrams without a
// connection. They are skipped, at most this many a frame, so a flood of
// them neither stops the frame's reading nor holds the frame up.
constexpr int MAX_FAILED_READS_PER_SERVICE = 1024;
// A hello: id, the host's identity, the identity given to the peer.
constexpr size_t HELLO_SIZE = 17;

// The peer whose host is being serviced on this thread; ENet's datagram
// hook has no user pointer of its own.
thread_local EnetPeer* servicing = nullptr;

// Sets the peer the datagram hook will use and puts the earlier one back on every way out of the
// block. A scope made with null switches the hook off, as Shutdown does while it waits.
class ServicingScope {
public:
    explicit ServicingScope(EnetPeer* peer) : previous(servicing) { servicing = peer; }
    ~ServicingScope() { servicing = previous; }

private:
    EnetPeer* previous;
};

// ENet calls this for each datagram before parsing it. A result of 1 means the datagram has been
// dealt with, and 0 lets ENet treat it as its own traffic.
int ENET_CALLBACK intercept(ENetHost*, ENetEvent*) { return servicing != nullptr ? servicing->interceptDatagram() : 0; }

void initialiseOnce() {
    static std::once_flag once;
    // ENet's set-up is global to the process, so several peers share one call. The clean-up is
    // registered only if the set-up worked.
    std::call_once(once, [] {
        if (enet_initialize() == 0) std::atexit(enet_deinitialize);
    });
}

// The length is tested first so that a short datagram is not read past its end. Both prefixes have
// the same 11 bytes of length, which lets one size serve for either.
bool startsWith(const unsigned char* bytes, size_t length, const unsigned char* prefix) {
    return length >= PREFIX_SIZE && std::memcmp(bytes, prefix, PREFIX_SIZE) == 0;
}

// Highest byte first whatever the machine's own order: 0x0102 becomes six zero bytes, then 1, then
// 2. getUInt64 reverses this and needs eight readable bytes.
void putUInt64(std::vector<unsigned char>& out, uint64_t value) {
    for (int i = 7; i >= 0; --i) out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

uint64_t getUInt64(const unsigned char* bytes) {
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i) value = (value << 8) | bytes[i];
    return value;
}

RakNet::SystemAddress addressOf(const ENetAddress& address) {
    // ENet keeps the host in network byte order.
    const auto* b = reinterpret_cast<const unsigned char*>(&address.host);
    // Taking the bytes by position gives the same number on any machine: 1, 2, 3, 4 becomes
    // 0x01020304.
    const uint32_t host = (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
    return RakNet::SystemAddress(host, address.port);
}

bool resolve(const char* text, unsigned short port, ENetAddress& out) {
    // A numeric address is tried first, which avoids a name lookup; only other text goes to the
    // resolver, which can block.
    if (text == nullptr || enet_address_set_host_ip(&out, text) != 0) {
        if (text == nullptr || enet_address_set_host(&out, text) != 0) return false;
    }
    out.port = port;
    return true;
}

}  // namespace

EnetPeer::EnetPeer() : random(std::random_device{}()) {
    initialiseOnce();
    myGuid = newGuid();
}

EnetPeer::~EnetPeer() { Shutdown(0); }

RakNet::StartupResult EnetPeer::Startup(unsigned maxConnections, unsigned short port) {
    if (host != nullptr) return RakNet::RAKNET_STARTED;
    ENetAddress address{};
    address.host = ENET_HOST_ANY;
    address.port = port;
    // At least one peer slot is made even when 0 connections are asked for. The two zeros at the
    // end set no bandwidth limit.
    host = enet_host_create(&address, std::max(1u, maxConnections), CHANNEL_COUNT, 0, 0);
    if (host == nullptr) return RakNet::SOCKET_FAILED_TO_BIND;
    host->intercept = intercept;
    host->maximumPacketSize = MAX_MESSAGE_SIZE;
    host->maximumWaitingData = MAX_MESSAGE_SIZE * 4;
    enet_socket_set_option(host->socket, ENET_SOCKOPT_BROADCAST, 1);
    return RakNet::RAKNET_STARTED;
}

void EnetPeer::Shutdown(unsigned blockDurationMs) {
    if (host == nullptr) return;
    for (size_t i = 0; i < host->peerCount; ++i) {
        ENetPeer* peer = &host->peers[i];
        if (peer->state == ENET_PEER_STATE_DISCONNECTED) continue;
        // Without a waiting time the goodbye is sent once and the peer is reset at once. Otherwise
        // the peer stays until the other side acknowledges, which the loop below waits for.
        if (blockDurationMs == 0) enet_peer_disconnect_now(peer, 0);
        else enet_peer_disconnect(peer, 0);
    }
    if (blockDurationMs > 0) {
        // Wait for the goodbyes to be acknowledged, taking nothing else in.
        ServicingScope scope(nullptr);
        const int64_t until = getTimeMs() + blockDurationMs;
        ENetEvent event;
        enet_host_flush(host);
        while (anyPeerLinked() && getTimeMs() < until) {
            const int64_t left = until - getTimeMs();
            // Waits in slices of at most 10 ms, so the peers and the deadline are looked at again
            // often: 250 ms left gives a wait of 10, and 4 ms left gives 4.
            const int got = enet_host_service(host, &event, static_cast<enet_uint32>(std::min<int64_t>(left, 10)));
            // A received packet belongs to the caller, so it must be freed even though its
            // contents are not wanted.
            if (got > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
        }
    }
    for (size_t i = 0; i < host->peerCount; ++i) {
        // ENet does not free what the data pointer refers to, so the links have to go before the
        // host and its peer array are destroyed.
        forgetLink(&host->peers[i]);
        enet_peer_reset(&host->peers[i]);
    }
    enet_host_destroy(host);
    host = nullptr;
    queue.clear();
    // A later role answers pings only once it registers its own text.
    pingResponse.clear();
}

RakNet::ConnectionAttemptResult EnetPeer::Connect(const char* address, unsigned short port, unsigned,
                                                  unsigned, unsigned connectTimeoutMs) {
    if (host == nullptr) return RakNet::CONNECTION_ATTEMPT_FAILED_TO_START;
    ENetAddress target{};
    if (!resolve(address, port, target)) return RakNet::CANNOT_RESOLVE_DOMAIN_NAME;
    ENetPeer* peer = enet_host_connect(host, &target, CHANNEL_COUNT, 0);
    if (peer == nullptr) return RakNet::CONNECTION_ATTEMPT_FAILED_TO_START;
    auto* link = new Link();
    // The peer's data pointer now owns the Link until forgetLink deletes it. Being non-null, it
    // also tells onConnected that this side started the connection.
    peer->data = link;
    // ENet repeats the request itself; the attempt ends after the time-out.
    applyTimeout(peer, connectTimeoutMs);
    return RakNet::CONNECTION_ATTEMPT_STARTED;
}

bool EnetPeer::Send(const BitStream* stream, int, int reliability, int, const RakNet::RakNetGUID& target,
                    bool broadcast) {
    if (host == nullptr || stream == nullptr || stream->getNumberOfBytesUsed() == 0) return false;
    std::vector<ENetPeer*> targets;
    if (broadcast) {
        for (ENetPeer* peer : announcedPeers()) {
            // In a broadcast the target is the one peer to leave out, not the one to reach.
            if (static_cast<Link*>(peer->data)->guid != target) targets.push_back(peer);
        }
    } else if (ENetPeer* peer = findPeer(target)) {
        targets.push_back(peer);
    }
    if (targets.empty()) return false;
    // Everything except the two unreliable kinds is sent reliably.
    const bool reliable = reliability != RakNet::UNRELIABLE && reliability != RakNet::UNRELIABLE_SEQUENCED;
    ENetPacket* packet = enet_packet_create(stream->getData(), stream->getNumberOfBytesUsed(),
                                            reliable ? ENET_PACKET_FLAG_RELIABLE : 0);
    if (packet == nullptr) return false;
    for (ENetPeer* peer : targets) enet_peer_send(peer, reliable ? RELIABLE_CHANNEL : UNRELIABLE_CHANNEL, packet);
    // All targets share one packet, and ENet counts a reference for each send it accepts. A count
    // of zero means none did, so the packet is still ours to free.
    if (packet->referenceCount == 0) enet_packet_destroy(packet);
    return true;
}

std::unique_ptr<RakNet::Packet> EnetPeer::Receive() {
    // If one service queues three packets, the next three calls are answered from the queue before
    // the network is read again.
    if (queue.empty()) service();
    if (queue.empty()) return nullptr;
    std::unique_ptr<RakNet::Packet> next = std::move(queue.front());
    queue.pop_front();
    return next;
}

void EnetPeer::Flush() {
    if (host != nullptr) enet_host_flush(host);
}

void EnetPeer::service() {
    if (host == nullptr) return;
    ServicingScope scope(this);
    ENetEvent event;
    int failedReads = 0;
    while (host != nullptr) {
        // A wait of 0 makes this return at once; it gives one event per call, so the loop goes on
        // until nothing is left.
        const int got = enet_host_service(host, &event, 0);
        if (got == 0) break;
        if (got < 0) {
            if (++failedReads > MAX_FAILED_READS_PER_SERVICE) break;
            continue;
        }
        switch (event.type) {
        case ENET_EVENT_TYPE_CONNECT: onConnected(event.peer); break;
        case ENET_EVENT_TYPE_RECEIVE:
            onReceived(event.peer, event.packet->data, event.packet->dataLength);
            enet_packet_destroy(event.packet);
            break;
        case ENET_EVENT_TYPE_DISCONNECT: onDisconnected(event.peer, event.data); break;
        default: break;
        }
    }
}

void EnetPeer::onConnected(ENetPeer* peer) {
    if (peer->data != nullptr) return;  // our own attempt: wait for the host's hello
    // The newcomer has no Link yet and is not in this count. With a limit of 4 and four announced
    // peers, the fifth is turned away.
    if (announcedPeers().size() >= maxIncoming) {
        // The reason travels in the goodbye, and onDisconnected on the other side reads it. No
        // event follows here and there is no Link to free.
        enet_peer_disconnect_now(peer, RakNet::ID_NO_FREE_INCOMING_CONNECTIONS);
        return;
    }
    auto* link = new Link();
    link->guid = newGuid();
    link->incoming = true;
    link->announced = true;
    peer->data = link;
    applyTimeout(peer, timeoutMs);
    std::vector<unsigned char> hello{ID_HELLO};
    putUInt64(hello, myGuid.g);
    putUInt64(hello, link->guid.g);
    ENetPacket* packet = enet_packet_create(hello.data(), hello.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet takes the packet over only when the send succeeds, so a failed one is freed here.
    if (packet != nullptr && enet_peer_send(peer, RELIABLE_CHANNEL, packet) != 0) enet_packet_destroy(packet);
    queueEvent(RakNet::ID_NEW_INCOMING_CONNECTION, *link, peer);
}

void EnetPeer::onReceived(ENetPeer* peer, const unsigned char* bytes, size_t length) {
    auto* link = static_cast<Link*>(peer->data);
    if (link == nullptr || length == 0) return;
    if (!link->announced) {
        // Our own connection: the first message must be the host's hello.
        if (link->incoming || length != HELLO_SIZE || bytes[0] != ID_HELLO) return;
        // The hello is one id byte, the host's guid in bytes 1 to 8 and the guid given to us in
        // bytes 9 to 16.
        const uint64_t hostGuid = getUInt64(bytes + 1);
        const uint64_t given = getUInt64(bytes + 9);
        if (hostGuid == RakNet::RakNetGUID::UNASSIGNED || given == RakNet::RakNetGUID::UNASSIGNED) return;
        link->guid = RakNet::RakNetGUID(hostGuid);
        link->announced = true;
        // Takes on the identity the host chose, so both ends know this peer by the same guid.
        myGuid = RakNet::RakNetGUID(given);
        // Replaces the time limit of the connection attempt with the one for a running connection.
        applyTimeout(peer, timeoutMs);
        queueEvent(RakNet::ID_CONNECTION_REQUEST_ACCEPTED, *link, peer);
        return;
    }
    // The transport's own ids never come from a peer.
    if (bytes[0] <= RakNet::ID_LAST_TRANSPORT_ID) return;
    auto message = std::make_unique<RakNet::Packet>();
    message->guid = link->guid;
    message->systemAddress = addressOf(peer->address);
    // The bytes are copied because service destroys the ENet packet as soon as this returns.
    message->data.assign(bytes, bytes + length);
    queue.push_back(std::move(message));
}

void EnetPeer::onDisconnected(ENetPeer* peer, uint32_t reason) {
    auto* link = static_cast<Link*>(peer->data);
    if (link == nullptr) return;
    // A host with no room for us says so in its goodbye.
    if (!link->incoming && reason == RakNet::ID_NO_FREE_INCOMING_CONNECTIONS) {
        // Tested before the announced case, so a peer turned away by RefuseConnection after its
        // hello still learns that there was no room, not just that it was disconnected.
        queueEvent(RakNet::ID_NO_FREE_INCOMING_CONNECTIONS, *link, peer);
    } else if (link->announced) queueEvent(RakNet::ID_DISCONNECTION_NOTIFICATION, *link, peer);
    else if (!link->incoming) queueEvent(RakNet::ID_CONNECTION_ATTEMPT_FAILED, *link, peer);
    // Must come last, since queueEvent reads the guid from the Link deleted here.
    forgetLink(peer);
}

void EnetPeer::queueEvent(unsigned char id, const Link& link, ENetPeer* peer) {
    auto message = std::make_unique<RakNet::Packet>();
    message->guid = link.guid;
    message->systemAddress = addressOf(peer->address);
    message->data.push_back(id);
    queue.push_back(std::move(message));
}

int EnetPeer::interceptDatagram() {
    const unsigned char* bytes = host->receivedData;
    const size_t length = host->receivedDataLength;
    const ENetAddress from = host->receivedAddress;
    if (startsWith(bytes, length, PING_PREFIX)) {
        // The answer echoes the pinger's 32-bit time, then our registered text.
        if (length == PREFIX_SIZE + 4 && !pingResponse.empty()) {
            std::vector<unsigned char> pong(PONG_PREFIX, PONG_PREFIX + PREFIX_SIZE);
            pong.insert(pong.end(), bytes + PREFIX_SIZE, bytes + length);
            pong.insert(pong.end(), pingResponse.begin(), pingResponse.end());
            ENetBuffer buffer{pong.data(), pong.size()};
            enet_socket_send(host->socket, &from, &buffer, 1);
        }
        // A ping of the wrong length, or one that arrives while no text is registered, gets no
        // answer but is still kept from ENet.
        return 1;
    }
    if (startsWith(bytes, length, PONG_PREFIX)) {
        if (length >= PREFIX_SIZE + 4) {
            auto message = std::make_unique<RakNet::Packet>();
            message->systemAddress = addressOf(from);
            // The id byte takes the place of the 11-byte prefix: a pong of 35 bytes becomes 25,
            // made of the id, 4 bytes of time and 20 of text.
            message->data.resize(1 + length - PREFIX_SIZE);
            message->data[0] = RakNet::ID_UNCONNECTED_PONG;
            std::memcpy(message->data.data() + 1, bytes + PREFIX_SIZE, length - PREFIX_SIZE);
            queue.push_back(std::move(message));
        }
        return 1;
    }
    return 0;
}

bool EnetPeer::Ping(const char* address, unsigned short port) {
    if (host == nullptr) return false;
    ENetAddress target{};
    if (!resolve(address, port, target)) return false;
    std::vector<unsigned char> ping(PING_PREFIX, PING_PREFIX + PREFIX_SIZE);
    // Only the low 32 bits of the clock are sent, highest byte first, so the value wraps after
    // about 49.7 days.
    const auto now = static_cast<uint32_t>(getTimeMs());
    for (int i = 3; i >= 0; --i) ping.push_back(static_cast<unsigned char>(now >> (8 * i)));
    ENetBuffer buffer{ping.data(), ping.size()};
    return enet_socket_send(host->socket, &target, &buffer, 1) >= 0;
}

void EnetPeer::SetOfflinePingResponse(const unsigned char* data, unsigned length) {
    // An answer must fit one datagram.
    const size_t kept = std::min<size_t>(length, 400);
    // Longer text is cut at 400 bytes, so a pong is at most 11 + 4 + 400 = 415 bytes.
    pingResponse.assign(data, data + kept);
}

void EnetPeer::CloseConnection(const RakNet::RakNetGUID& target, bool sendDisconnectionNotification) {
    ENetPeer* peer = findPeer(target);
    if (peer == nullptr) return;
    if (sendDisconnectionNotification) {
        // After what is queued for it, such as the reason for a refusal.
        enet_peer_disconnect_later(peer, 0);
    } else {
        // The Link goes first because a reset peer raises no disconnect event, so onDisconnected
        // would never free it. No notice is queued either.
        forgetLink(peer);
        enet_peer_reset(peer);
    }
}

void EnetPeer::RefuseConnection(const RakNet::RakNetGUID& target) {
    // The peer's Link stays until the disconnect event arrives, and onDisconnected then deletes
    // it.
    if (ENetPeer* peer = findPeer(target)) enet_peer_disconnect_later(peer, RakNet::ID_NO_FREE_INCOMING_CONNECTIONS);
}

bool EnetPeer::anyPeerLinked() const {
    for (size_t i = 0; i < host->peerCount; ++i) {
        if (host->peers[i].state != ENET_PEER_STATE_DISCONNECTED) return true;
    }
    return false;
}

unsigned short EnetPeer::getBoundPort() const {
    if (host == nullptr) return 0;
    ENetAddress bound{};
    if (enet_socket_get_address(host->socket, &bound) != 0) return 0;
    return bound.port;
}

RakNet::RakNetGUID EnetPeer::newGuid() {
    // Draws again if the value is the reserved unassigned one or already belongs to this side or
    // to a peer's Link.
    uint64_t value = random();
    while (value == RakNet::RakNetGUID::UNASSIGNED || guidInUse(value)) value = random();
    return RakNet::RakNetGUID(value);
}

bool EnetPeer::guidInUse(uint64_t value) const {
    if (myGuid.g == value) return true;
    if (host == nullptr) return false;
    for (size_t i = 0; i < host->peerCount; ++i) {
        const auto* link = static_cast<const Link*>(host->peers[i].data);
        if (link != nullptr && link->guid.g == value) return true;
    }
    return false;
}

ENetPeer* EnetPeer::findPeer(const RakNet::RakNetGUID& guid) const {
    if (!guid.isAssigned()) return nullptr;
    for (ENetPeer* peer : announcedPeers()) {
        if (static_cast<Link*>(peer->data)->guid == guid) return peer;
    }
    return nullptr;
}

std::vector<ENetPeer*> EnetPeer::announcedPeers() const {
    std::vector<ENetPeer*> peers;
    if (host == nullptr) return peers;
    for (size_t i = 0; i < host->peerCount; ++i) {
        ENetPeer* peer = &host->peers[i];
        const auto* link = static_cast<const Link*>(peer->data);
        // A peer that is already closing keeps its Link but is no longer in the connected state,
        // so it is neither sent to, found by guid nor counted against the limit.
        if (link != nullptr && link->announced && peer->state == ENET_PEER_STATE_CONNECTED) peers.push_back(peer);
    }
    return peers;
}

void EnetPeer::applyTimeout(ENetPeer* peer, unsigned limitMs) {
    // Equal minimum and maximum make the time limit alone decide when a silent peer is dropped,
    // however many resends were tried. The 0 keeps ENet's default for the attempt limit.
    enet_peer_timeout(peer, 0, limitMs, limitMs);
}

void EnetPeer::forgetLink(ENetPeer* peer) {
    delete static_cast<Link*>(peer->data);
    // Cleared so that ENet can reuse the slot: onConnected would take a leftover pointer for an
    // attempt of our own, and a second call here then deletes null, which does nothing.
    peer->data = nullptr;
}
