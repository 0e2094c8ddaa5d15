// The host's network handler over what joined clients send: two clients log
// in and join, then each input is a run of messages, each a byte naming the
// sending client (one of them, or a connection that never logged in), a
// length byte and the message. The entities then tick and everyone leaves.
// Nothing a client sends may crash the host, move a player to a position
// that is not a number, or leave a player behind.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "support/FuzzCheck.h"
#include "support/FuzzHost.h"
#include "support/FuzzRegistry.h"
#include "world/entity/player/Player.h"
#include "world/level/Level.h"

namespace {
constexpr uint64_t FIRST_CLIENT = 1;
constexpr int CLIENTS = 2;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    FuzzRegistry::build();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzHost host;
    for (int i = 0; i < CLIENTS; i++) host.join("client" + std::to_string(i), FIRST_CLIENT + i);
    size_t at = 0;
    while (at + 1 < size) {
        const uint64_t guid = FIRST_CLIENT + data[at++] % (CLIENTS + 1);
        const size_t length = data[at++];
        const size_t take = length < size - at ? length : size - at;
        host.peer->deliver(std::vector<unsigned char>(data + at, data + at + take), guid);
        at += take;
    }
    host.run();
    Level* level = host.level();
    level->tickEntities();
    for (Player* player : level->players) {
        FUZZ_CHECK(std::isfinite(player->x) && std::isfinite(player->y) && std::isfinite(player->z));
    }
    // The connection that was not logged in may have logged in meanwhile.
    for (int i = 0; i <= CLIENTS; i++) host.handler.onDisconnect(RakNet::RakNetGUID(FIRST_CLIENT + i));
    FUZZ_CHECK(level->players.empty());
    FUZZ_CHECK(host.handler.getPendingPlayerCount() == 0);
    level->tickEntities();
    level->tickEntities();
    return 0;
}
