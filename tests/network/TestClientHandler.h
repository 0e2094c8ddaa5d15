#pragma once

#include "network/ClientSideNetworkHandler.h"
#include "world/level/MultiPlayerLevel.h"
#include "world/support/GeneratorLog.h"
#include "world/support/TestDimension.h"

// The client handler over the flat test generator, so that a client makes
// the same terrain as a host built over it.
class TestClientHandler : public ClientSideNetworkHandler {
public:
    TestClientHandler(ClientSideGame* game, IRakNetInstance* instance, testworld::GeneratorLog* gen)
        : ClientSideNetworkHandler(game, instance), gen(gen) {}

protected:
    Level* createLevel(LevelStorage* storage, const LevelSettings& settings, int generatorVersion) override {
        return new MultiPlayerLevel(storage, "temp", settings, true, generatorVersion, new testworld::TestDimension(gen));
    }

private:
    testworld::GeneratorLog* gen;
};
