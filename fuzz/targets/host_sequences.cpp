// The host's network handler fed whole sequences of what peers do: each
// step is an operation byte and its operands: a connection opens or closes,
// a login with a name from the input, a Ready, a packet from the input, or
// the clock moves on (so the login and Ready deadlines run). After each
// step the host still holds: no more joined players than it takes, every
// name clean and no two alike as their player files fold them, every
// position a number, and at the end, with everyone gone, nobody left.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "network/LoginNames.h"
#include "network/MessageIdentifiers.h"
#include "network/packet/LoginPacket.h"
#include "network/packet/ReadyPacket.h"
#include "support/FuzzBytes.h"
#include "support/FuzzCheck.h"
#include "support/FuzzHost.h"
#include "support/FuzzRegistry.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"

namespace {
constexpr uint64_t PEERS = 8;

void checkHost(Level* level, ServerSideNetworkHandler& handler) {
    int joined = 0;
    for (Player* p : level->players) {
        joined++;
        FUZZ_CHECK(std::isfinite(p->x) && std::isfinite(p->y) && std::isfinite(p->z));
        FUZZ_CHECK(!p->name.empty() && LoginNames::clean(p->name) == p->name);
        for (Player* q : level->players) FUZZ_CHECK(p == q || !LoginNames::same(p->name, q->name));
    }
    FUZZ_CHECK(joined + handler.getPendingPlayerCount() <= ServerSideNetworkHandler::MAX_JOINED_PLAYERS);
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzRegistry::build();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHost host;
    FakePeer* peer = host.peer;
    Level* level = host.level();
    FuzzBytes steps(data, size);
    while (!steps.atEnd()) {
        const uint8_t op = steps.byte();
        const uint64_t guid = 1 + (op >> 3) % PEERS;
        switch (op & 7) {
        case 0: peer->deliver({RakNet::ID_NEW_INCOMING_CONNECTION}, guid); break;
        case 1: peer->deliver({RakNet::ID_DISCONNECTION_NOTIFICATION}, guid); break;
        case 2: {
            const std::string name = steps.text(steps.byte() % 40);
            LoginPacket login(name, steps.byte(), "");
            login.networkVersion = 12 + steps.byte() % 4;
            login.lowestCompatibleVersion = 13 + steps.byte() % 3;
            host.deliver(login, guid);
            break;
        }
        case 3: {
            ReadyPacket ready(static_cast<signed char>(1 + steps.byte() % 2));
            host.deliver(ready, guid);
            break;
        }
        case 4: host.now += 250u * steps.byte(); break;
        default: {
            const std::string message = steps.text(steps.byte());
            if (!message.empty()) peer->deliver(std::vector<unsigned char>(message.begin(), message.end()), guid);
            break;
        }
        }
        host.run();
        level->tickEntities();
        checkHost(level, host.handler);
    }
    for (uint64_t g = 1; g <= PEERS; g++) host.handler.onDisconnect(RakNet::RakNetGUID(g));
    level->tickEntities();
    FUZZ_CHECK(level->players.empty());
    FUZZ_CHECK(host.handler.getPendingPlayerCount() == 0);
    level->tickEntities();
    return 0;
}
