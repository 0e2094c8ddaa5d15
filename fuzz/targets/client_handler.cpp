// The client's network handler over what a host sends: the client connects,
// is let in and starts the game, then each input is a run of messages from
// the host, each a two-byte length (high byte first) and the
// message, so that chunk answers fit. The entities then tick
// and the host goes away. Nothing a host sends may crash the client, take
// away, or leave any entity at a position that is not a number or lies far
// beyond the world.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "network/FakePeer.h"
#include "network/JoiningGame.h"
#include "network/MessageIdentifiers.h"
#include "network/RakNetInstance.h"
#include "network/SentPackets.h"
#include "network/packet/LoginStatusPacket.h"
#include "network/packet/StartGamePacket.h"
#include "support/FuzzCheck.h"
#include "support/FuzzRegistry.h"
#include "support/FuzzTempFolder.h"
#include "support/LatticeDimension.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"
#include "world/level/MultiPlayerLevel.h"

namespace {
constexpr uint64_t HOST = 7;
constexpr int MY_ID = 5;

// The joined level over the cheap lattice chunks.
class LatticeClientHandler : public ClientSideNetworkHandler {
public:
    using ClientSideNetworkHandler::ClientSideNetworkHandler;

protected:
    Level* createLevel(LevelStorage* storage, const LevelSettings& settings, int generatorVersion) override {
        return new MultiPlayerLevel(storage, "temp", settings, true, generatorVersion, new LatticeDimension());
    }
};

void fromHost(FakePeer& peer, Packet& packet) { peer.deliver(wireBytes(packet), HOST); }

// Where a float still has its fractions.
constexpr float FAR_OUT = 16777216.0f;

bool allUsable(Level* level) {
    for (Entity* e : level->getAllEntities()) {
        for (float v : {e->x, e->y, e->z}) {
            if (!std::isfinite(v) || std::fabs(v) > FAR_OUT) return false;
        }
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzRegistry::build();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto transport = std::make_unique<FakePeer>();
    FakePeer* peer = transport.get();
    RakNetInstance session(std::move(transport), [] { return 0u; });
    session.connect("127.0.0.1", 19132);
    JoiningGame game(FuzzTempFolder::path("client"), "fuzz", 9);
    LatticeClientHandler handler(&game, &session);
    game.handler = &handler;

    peer->deliver({static_cast<unsigned char>(RakNet::ID_CONNECTION_REQUEST_ACCEPTED)}, HOST);
    LoginStatusPacket ok(LoginStatusPacket::STATUS_SUCCESS);
    fromHost(*peer, ok);
    StartGamePacket start(4711, 1, 0, MY_ID, 136.0f, 70.0f, 136.0f);
    fromHost(*peer, start);
    session.runEvents(&handler);
    FUZZ_CHECK(game.level != nullptr && game.player != nullptr);

    size_t at = 0;
    while (at + 1 < size) {
        const size_t length = static_cast<size_t>(data[at]) << 8 | data[at + 1];
        at += 2;
        const size_t take = length < size - at ? length : size - at;
        peer->deliver(std::vector<unsigned char>(data + at, data + at + take), HOST);
        at += take;
    }
    session.runEvents(&handler);
    Level* level = game.level.get();
    level->tickEntities();
    FUZZ_CHECK(!game.player->removed && level->getEntity(MY_ID) == game.player);
    FUZZ_CHECK(allUsable(level));

    handler.onDisconnect(RakNet::RakNetGUID(HOST));
    level->tickEntities();
    level->tickEntities();
    FUZZ_CHECK(level->players.size() == 1 && level->players[0] == game.player);
    return 0;
}
