// A full world download over a real session on 127.0.0.1: a host with a
// flat world (a few changes here and there) and a joining client, from the
// connection to the answer of the 256th chunk. Once with both sides pumping
// as fast as they can, once at a frame rate: each side reads its messages
// once a frame, as the game does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "BenchWorld.h"
#include "network/LoopbackSession.h"
#include "math/Mth.h"
#include "network/JoiningGame.h"
#include "network/RakNetInstance.h"
#include "network/ServerSideGame.h"
#include "network/BareHost.h"
#include "network/ServerSideNetworkHandler.h"
#include "world/item/Item.h"
#include "world/level/Level.h"
#include "world/level/MultiPlayerLevel.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/storage/LevelSettings.h"
#include "world/material/Material.h"
#include "world/support/TestAtlas.h"
#include "world/tile/Tile.h"
#include "world/tile/entity/TileEntity.h"

namespace {

// Fills the static tables that host and client share in this process. Every Download calls it, and
// the flag lets just the first call do the work. The flag is a plain bool, so calls must come from
// one thread.
void buildRegistry() {
    static bool built = false;
    if (built) return;
    built = true;
    Mth::init();
    Material::initMaterials();
    // Static, so the atlases outlive this call along with anything the tiles and items keep from
    // them.
    static const testworld::TestAtlas terrain({"stone", "planks", "chest_inventory", "furnace"});
    static const testworld::TestAtlas items({"bucket", "dye_powder", "spawn_egg"});
    Tile::initTiles(terrain.atlas);
    Item::initItems(items.atlas);
    TileEntity::initTileEntities();
}

// Changes just the level the client makes on joining: it gets the same FlatDimension as the host,
// so both sides generate the same ground.
class FlatClientHandler : public ClientSideNetworkHandler {
public:
    using ClientSideNetworkHandler::ClientSideNetworkHandler;

protected:
    Level* createLevel(LevelStorage* storage, const LevelSettings& settings, int generatorVersion) override {
        return new MultiPlayerLevel(storage, "temp", settings, true, generatorVersion, new bench::FlatDimension());
    }
};

// One host and one joining client, each with its own session.
struct Download {
    // Prepares both ends but does not connect them; runDownload does that once its clock is
    // running, so none of this setup is timed.
    Download() {
        buildRegistry();
        char folder[] = "/tmp/cubeshire-bench-XXXXXX";
        root = mkdtemp(folder);
        hostLevel = std::make_unique<Level>(&hostStorage, "host", LevelSettings(777, 0), false, 1,
                                            new bench::FlatDimension());
        // Makes all 256 chunks now, so the host does not generate them during the download. The
        // update maps are cleared before the edits that follow, which go to 64 chunks. For c = 20
        // the chunk is (1, 4) and the cell (19, 70, 69), above the stone that ends at y 63.
        for (int x = 0; x < 16; x++) {
            for (int z = 0; z < 16; z++) hostLevel->getChunk(x, z)->clearUpdateMap();
        }
        // One changed section in every fourth chunk.
        for (int c = 0; c < 256; c += 4) hostLevel->setTile((c >> 4) * 16 + 3, 70, (c & 15) * 16 + 5, 20, 3);
        port = loopback::freePort();
        hostSession.host("host", port, 4);
        hostGame = std::make_unique<BareHost>(&hostSession);
        host = std::make_unique<ServerSideNetworkHandler>(hostGame.get(), &hostSession);
        host->levelGenerated(hostLevel.get());
        game = std::make_unique<JoiningGame>(root, "Bench", 5);
        client = std::make_unique<FlatClientHandler>(game.get(), &clientSession);
        // The handler needs the game in its constructor, so the pointer back can be set only once
        // both exist.
        game->handler = client.get();
    }
    // Takes the client down before the host, and each handler before the session it was given. The
    // host level goes after the handler that holds it and while hostStorage, a member declared
    // earlier, is still alive.
    ~Download() {
        clientSession.disconnect();
        client.reset();
        game.reset();
        host.reset();
        hostSession.disconnect();
        hostLevel.reset();
        // With an error code, a failed removal is ignored instead of throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    std::string root;
    bench::MemoryStorage hostStorage;
    std::unique_ptr<Level> hostLevel;
    unsigned short port = 0;
    RakNetInstance hostSession;
    std::unique_ptr<BareHost> hostGame;
    std::unique_ptr<ServerSideNetworkHandler> host;
    RakNetInstance clientSession;
    std::unique_ptr<JoiningGame> game;
    std::unique_ptr<FlatClientHandler> client;
};

// frameMs 0: no frame pacing.
void runDownload(benchmark::State& state, int frameMs) {
    // Summed over all iterations; kAvgIterations divides it at the end, so 600 passes in 5
    // iterations show as 120.
    int frames = 0;
    for (auto _ : state) {
        // A new host and client for each iteration, so no chunks carry over from the one before.
        Download d;
        const auto start = std::chrono::steady_clock::now();
        d.clientSession.connect("127.0.0.1", d.port);
        auto nextFrame = start;
        // One thread serves both ends in turn, host first.
        while (!d.client->areAllChunksLoaded()) {
            d.hostSession.runEvents(d.host.get());
            d.clientSession.runEvents(d.client.get());
            frames++;
            if (frameMs > 0) {
                // The deadline moves by a fixed step from the start, not from the present time. At
                // 16 ms, a pass that ends at 20 is followed at once by the next, which still aims
                // for 32.
                nextFrame += std::chrono::milliseconds(frameMs);
                std::this_thread::sleep_until(nextFrame);
            }
            // Keeps a stalled connection from hanging the run; the limit is tested once a pass.
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(30)) {
                state.SkipWithError("the download did not finish");
                break;
            }
        }
        // Covers the connection to the last chunk, without the making and tearing down of the
        // Download.
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["chunks"] = 256;
}

void BM_FullDownloadFreeRunning(benchmark::State& state) { runDownload(state, 0); }
// Whole milliseconds: 16 a frame is 62.5 frames a second.
void BM_FullDownloadAt60Fps(benchmark::State& state) { runDownload(state, 16); }

}  // namespace

// Manual time makes the library use the value from SetIterationTime. The iteration count is fixed
// because each one builds a whole world.
BENCHMARK(BM_FullDownloadFreeRunning)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FullDownloadAt60Fps)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
