// The host's network handler over what joined clients send: two clients log
// in and join, then each input is a run of messages, each a byte naming the
// sending client (one of them, or a connection that never logged in), a
// length byte and the message. The entities then tick and everyone leaves.
// Nothing a client sends may crash the host, move a player to a position
// that is not a number, or leave a player behind.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "network/FakePeer.h"
#include "network/RakNetInstance.h"
#include "network/ServerSideGame.h"
#include "network/BareHost.h"
#include "network/ServerSideNetworkHandler.h"
#include "network/packet/LoginPacket.h"
#include "network/packet/ReadyPacket.h"
#include "support/FuzzCheck.h"
#include "support/FuzzLevel.h"
#include "support/FuzzRegistry.h"
#include "util/BitStream.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"

namespace {
constexpr uint64_t FIRST_CLIENT = 1;
constexpr int CLIENTS = 2;

void deliver(FakePeer& peer, Packet& packet, uint64_t guid) {
    BitStream stream;
    packet.write(&stream);
    peer.deliver(std::vector<unsigned char>(stream.getData(), stream.getData() + stream.getNumberOfBytesUsed()), guid);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzRegistry::build();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzLevel level;
    auto transport = std::make_unique<FakePeer>();
    FakePeer* peer = transport.get();
    RakNetInstance session(std::move(transport), [] { return 0u; });
    session.host("host", 19132, 4);
    BareHost game(&session);
    ServerSideNetworkHandler handler(&game, &session);
    handler.levelGenerated(level.get());

    for (int i = 0; i < CLIENTS; i++) {
        LoginPacket login("client" + std::to_string(i), 100 + i, "");
        deliver(*peer, login, FIRST_CLIENT + i);
        ReadyPacket ready(ReadyPacket::READY_LEVEL_GENERATED);
        deliver(*peer, ready, FIRST_CLIENT + i);
    }
    size_t at = 0;
    while (at + 1 < size) {
        const uint64_t guid = FIRST_CLIENT + data[at++] % (CLIENTS + 1);
        const size_t length = data[at++];
        const size_t take = length < size - at ? length : size - at;
        peer->deliver(std::vector<unsigned char>(data + at, data + at + take), guid);
        at += take;
    }
    session.runEvents(&handler);
    level.get()->tickEntities();
    for (Player* player : level.get()->players) {
        FUZZ_CHECK(std::isfinite(player->x) && std::isfinite(player->y) && std::isfinite(player->z));
    }
    // The connection that was not logged in may have logged in meanwhile.
    for (int i = 0; i <= CLIENTS; i++) handler.onDisconnect(RakNet::RakNetGUID(FIRST_CLIENT + i));
    FUZZ_CHECK(level.get()->players.empty());
    FUZZ_CHECK(handler.getPendingPlayerCount() == 0);
    level.get()->tickEntities();
    level.get()->tickEntities();
    return 0;
}
