/*
 * Packets become wire bytes on the in-memory peer and wait there until run() lets the session
 * decode them for the handler.
 */
#include "support/FuzzHost.h"

#include <vector>

#include "network/packet/LoginPacket.h"
#include "network/packet/ReadyPacket.h"
#include "util/BitStream.h"

namespace {
std::unique_ptr<FakePeer> makePeer(FakePeer*& out) {
    auto peer = std::make_unique<FakePeer>();
    out = peer.get();
    return peer;
}
}  // namespace

// The session owns the peer, and `peer` keeps a plain pointer to it. It must stay declared before
// `session`, because makePeer() fills it while the session is being built.
FuzzHost::FuzzHost()
    : session(makePeer(peer), [this] { return now; }), game(&session), handler(&game, &session) {
    session.host("host", 19132, ServerSideNetworkHandler::MAX_JOINED_PLAYERS);
    handler.levelGenerated(world.get());
}

FuzzHost::~FuzzHost() = default;

void FuzzHost::deliver(Packet& packet, uint64_t guid) {
    BitStream stream;
    packet.write(&stream);
    peer->deliver(std::vector<unsigned char>(stream.getData(), stream.getData() + stream.getNumberOfBytesUsed()), guid);
}

// Queues both messages, login first; the player is in only after the next run().
void FuzzHost::join(const std::string& name, uint64_t guid) {
    LoginPacket login(name, static_cast<int>(guid), "");
    deliver(login, guid);
    ReadyPacket ready(ReadyPacket::READY_LEVEL_GENERATED);
    deliver(ready, guid);
}
