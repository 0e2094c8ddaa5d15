#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <malloc.h>
#include <sys/resource.h>
#include <time.h>

#include "ShownWindow.h"
#include "client/model/ModelBatch.h"
#include "client/model/ModelPart.h"
#include "client/renderer/CullingSwitches.h"
#include "client/renderer/EntityPass.h"
#include "client/renderer/GameRenderer.h"
#include "client/renderer/ShadowThread.h"
#include "client/renderer/SkyRenderer.h"
#include "client/renderer/entity/MobRun.h"
#include "math/Vec3.h"
#include "window/support/FrameWorld.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

// Whole frames of a generated world through the game renderer in a shown
// 854 x 480 window, each ended by a buffer swap, as the program draws them:
// from the spawn point, and along a fixed path that turns and walks, at every
// render distance (option 0 far … 3 tiny). Counters give the frames per second
// as the median and the 5th percentile over the frames, and the processor
// time a frame takes on this thread and on all others. A last benchmark
// reads the peak resident memory of the process once a world is loaded and
// drawn. Needs a display (run under xvfb-run on a headless machine).
namespace {

constexpr int WIDTH = 854;
constexpr int HEIGHT = 480;
constexpr long long SEED = 20261227;
// Frames each way in a run where a benchmark alternates a switch.
constexpr int ALTERNATED_RUN = 20;

// Frames per second at the median and the 5th percentile of frame times.
void reportFrames(benchmark::State& state, std::vector<double>& seconds) {
    if (seconds.empty()) return;
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds[seconds.size() / 2];
    const double slow = seconds[std::min(seconds.size() - 1, seconds.size() * 95 / 100)];
    state.counters["fps_median"] = 1.0 / median;
    state.counters["fps_p5"] = 1.0 / slow;
    state.counters["frames"] = static_cast<double>(seconds.size());
}

double threadSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// One frame and its swap: its wall time, the swap's and this thread's
// processor time, in seconds.
void timedFrame(framework::FrameWorld& frames, bench::ShownWindow& window, std::vector<double>& seconds,
                std::vector<double>& swaps, std::vector<double>& own) {
    const auto t0 = std::chrono::steady_clock::now();
    const double cpu0 = threadSeconds();
    frames.frame(0.5f);
    const auto t1 = std::chrono::steady_clock::now();
    window.swap();
    const auto t2 = std::chrono::steady_clock::now();
    own.push_back(threadSeconds() - cpu0);
    seconds.push_back(std::chrono::duration<double>(t2 - t0).count());
    swaps.push_back(std::chrono::duration<double>(t2 - t1).count());
}

double median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

// Triangles and meshes of the chunk layers the last cull kept in view, and
// the triangles of the last frame handed to the GL.
void countChunkMeshes(benchmark::State& state, LevelRenderer& levels) {
    double triangles = 0.0, meshes = 0.0;
    for (const LevelRenderer::ChunkMap* list : {&levels.getNearChunks(), &levels.getFarChunks()}) {
        for (const LevelRenderer::SortedChunk& entry : *list) {
            for (int layer = 0; layer < RenderChunk::LAYERS; ++layer) {
                const MeshBuffer& mesh = entry.chunk->getRenderChunk(layer);
                if (!mesh.isValid()) continue;
                triangles += static_cast<double>(mesh.getIndexCount()) / 3.0;
                meshes += 1.0;
            }
        }
    }
    state.counters["triangles"] = triangles;
    state.counters["meshes"] = meshes;
    state.counters["drawn"] = 2.0 * static_cast<double>(levels.getQuadsDrawn());
}

// Triangles of the cloud mesh and of the last frame's clouds handed to the GL.
void countClouds(benchmark::State& state, const SkyRenderer& sky) {
    state.counters["cloud_triangles"] = static_cast<double>(sky.getCloudMesh().getIndexCount()) / 3.0;
    state.counters["cloud_drawn"] = 2.0 * static_cast<double>(sky.getCloudQuadsDrawn());
}

// Turns the player at the spawn towards the horizon (west, a little down),
// where the path starts from: the place it stands on.
Vec3 faceTheHorizon(framework::FrameWorld& frames) {
    LocalPlayer* p = frames.player;
    p->yaw = p->prevYaw = 270.0f;
    p->pitch = p->prevPitch = 10.0f;
    return Vec3(p->x, p->y, p->z);
}

// The player at the given frame of the path: one turn around the spawn (from
// start) every 600 frames, 24 blocks out, the view turning with the walk;
// the renderer ticks as the game would at 60 frames a second.
void stepAlongPath(framework::FrameWorld& frames, int frame, float startX, float startY, float startZ) {
    LocalPlayer* p = frames.player;
    const float a = static_cast<float>(frame % 600) / 600.0f * 6.2832f;
    p->prevX = p->lastTickX = p->x;
    p->prevZ = p->lastTickZ = p->z;
    p->prevYaw = p->yaw;
    p->x = startX + 24.0f * std::cos(a);
    p->z = startZ + 24.0f * std::sin(a);
    p->y = p->prevY = p->lastTickY = startY + 6.0f;
    p->yaw = a * 57.296f + 180.0f;
    if (frame % 3 == 0) {
        frames.game.gameRenderer->tick(0, 0);
        frames.game.levelRenderer->tick();
    }
}

// Walks the path when walk is set; without culling the section walk and the
// cloud tiles' and faces' culling are off (the chunk layers' facing runs stay);
// without occlusion no section is left out as hidden behind nearer ones;
// without clip splitting the chunk layers are drawn through the window's
// own viewport, the faces the GL must cut mixed with the rest.
void runFrames(benchmark::State& state, int distance, bool walk, bool culling = true, bool occlusion = true,
               bool clipSplitting = true, bool parallelFar = true, bool drawOrder = true) {
    bench::ShownWindow window;
    if (!window.openFor(state, WIDTH, HEIGHT)) return;
    framework::FrameWorld frames(SEED, WIDTH, HEIGHT, distance);
    window.presentFor(frames.platform);
    const Vec3 start = faceTheHorizon(frames);
    const float startX = start.x, startY = start.y, startZ = start.z;
    frames.game.levelRenderer->culling.walk = culling;
    frames.game.levelRenderer->culling.occlusion = occlusion;
    frames.game.levelRenderer->culling.clip = clipSplitting;
    frames.game.levelRenderer->culling.far = parallelFar;
    frames.game.levelRenderer->culling.order = drawOrder;
    frames.game.gameRenderer->skyRenderer->facingCulling = culling;
    frames.settle();
    window.swap();

    std::vector<double> seconds;
    int frame = 0;
    // Processor time of the frames: this thread's, and that of all others
    // (the GL's own drawing threads above all).
    rusage usage0;
    getrusage(RUSAGE_SELF, &usage0);
    timespec thread0;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread0);
    double drawnSum = 0.0, cloudSum = 0.0, occludedSum = 0.0, planeHiddenSum = 0.0, apartSum = 0.0,
           elsewhereSum = 0.0;
    std::vector<double> occlusionTime; // seconds of the occlusion test per frame
    std::vector<double> cullTime;      // seconds of the whole cull per frame
    for (auto _ : state) {
        if (walk) stepAlongPath(frames, frame, startX, startY, startZ);
        const auto t0 = std::chrono::steady_clock::now();
        frames.frame(0.5f);
        window.swap();
        const auto t1 = std::chrono::steady_clock::now();
        seconds.push_back(std::chrono::duration<double>(t1 - t0).count());
        drawnSum += 2.0 * static_cast<double>(frames.game.levelRenderer->getQuadsDrawn());
        cloudSum += 2.0 * static_cast<double>(frames.game.gameRenderer->skyRenderer->getCloudQuadsDrawn());
        occludedSum += frames.game.levelRenderer->getOccludedCount();
        planeHiddenSum += 2.0 * static_cast<double>(frames.game.levelRenderer->getQuadsHiddenByPlanes());
        apartSum += 2.0 * static_cast<double>(frames.game.levelRenderer->getQuadsDrawnApart());
        elsewhereSum += 2.0 * static_cast<double>(frames.game.levelRenderer->getQuadsDrawnElsewhere());
        occlusionTime.push_back(frames.game.levelRenderer->getOcclusionSeconds());
        cullTime.push_back(frames.game.levelRenderer->getCullSeconds());
        frame++;
    }
    rusage usage1;
    getrusage(RUSAGE_SELF, &usage1);
    timespec thread1;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread1);
    if (frame > 0) {
        auto toSeconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
        const double all = toSeconds(usage1.ru_utime) + toSeconds(usage1.ru_stime) - toSeconds(usage0.ru_utime) -
                           toSeconds(usage0.ru_stime);
        const double own = static_cast<double>(thread1.tv_sec - thread0.tv_sec) +
                           static_cast<double>(thread1.tv_nsec - thread0.tv_nsec) * 1e-9;
        state.counters["main_ms"] = own / frame * 1e3;
        state.counters["others_ms"] = (all - own) / frame * 1e3;
        // The whole process's: what a frame costs a machine whose every
        // core is busy, where the frame rate follows it.
        state.counters["cpu_ms"] = all / frame * 1e3;
    }
    reportFrames(state, seconds);
    // Triangles handed to the GL per frame, on average over the run.
    if (frame > 0) {
        state.counters["drawn_mean"] = drawnSum / frame;
        state.counters["cloud_drawn_mean"] = cloudSum / frame;
        state.counters["occluded_mean"] = occludedSum / frame;
        state.counters["plane_hidden_mean"] = planeHiddenSum / frame;
        state.counters["apart_mean"] = apartSum / frame;
        state.counters["elsewhere_mean"] = elsewhereSum / frame;
        state.counters["far_share"] = frames.game.levelRenderer->getFarPassShare();
        std::sort(occlusionTime.begin(), occlusionTime.end());
        state.counters["occlusion_us"] = occlusionTime[occlusionTime.size() / 2] * 1e6;
        std::sort(cullTime.begin(), cullTime.end());
        state.counters["cull_us"] = cullTime[cullTime.size() / 2] * 1e6;
    }
    countChunkMeshes(state, *frames.game.levelRenderer);
    countClouds(state, *frames.game.gameRenderer->skyRenderer);
}

// The spawn frame with 100 mobs of every kind in view ahead of the player,
// beside the same frame with none (argument: the number of mobs). With
// cullOnAdd false the models' parts are moved whole and culled when drawn;
// with beside false the entities wait for the far chunks' threads; with
// parts false they go to the GL in one piece with the rest of the frame;
// with shadows false this thread draws the shadows after the entities.
void mobsFrame(benchmark::State& state, bool cullOnAdd, bool beside = true, bool parts = true,
               bool shadows = true, bool CullingSwitches::*alternated = nullptr) {
    bench::ShownWindow window;
    if (!window.openFor(state, WIDTH, HEIGHT)) return;
    framework::FrameWorld frames(SEED, WIDTH, HEIGHT, 2);
    window.presentFor(frames.platform);
    LocalPlayer* p = frames.player;
    p->yaw = p->prevYaw = 270.0f;
    p->pitch = p->prevPitch = 10.0f;
    frames.addMobsAhead(0, static_cast<int>(state.range(0)));
    ModelBatch::cullOnAdd = cullOnAdd;
    frames.game.levelRenderer->culling.beside = beside;
    frames.game.levelRenderer->culling.parts = parts;
    frames.game.levelRenderer->culling.shadows = shadows;
    frames.settle();
    window.swap();
    std::vector<double> seconds, swaps, own;
    const long batchDraws = ModelBatch::drawsMade(), batchTriangles = ModelBatch::trianglesMade();
    const long partsBefore = EntityPass::partsHandedOver;
    const long shadowsBefore = frames.game.gameRenderer->shadowThread->getPosted();
    const SkyRenderer& sky = *frames.game.gameRenderer->skyRenderer;
    double shadowCorners = 0.0;
    // With a switch alternated, it is off and on in runs of ALTERNATED_RUN
    // frames; a run's first frame, which follows one of the other way, is
    // left out.
    std::vector<double> ways[2];
    int frame = 0;
    for (auto _ : state) {
        const int way = (frame / ALTERNATED_RUN) & 1;
        if (alternated != nullptr) frames.game.levelRenderer->culling.*alternated = way == 1;
        timedFrame(frames, window, seconds, swaps, own);
        if (alternated != nullptr && frame % ALTERNATED_RUN != 0) ways[way].push_back(seconds.back());
        shadowCorners += static_cast<double>(sky.getShadowVerticesInOneDraw());
        ++frame;
    }
    reportFrames(state, seconds);
    if (alternated != nullptr && !ways[0].empty() && !ways[1].empty()) {
        state.counters["fps_off"] = 1.0 / median(ways[0]);
        state.counters["fps_on"] = 1.0 / median(ways[1]);
    }
    // This thread's processor time of a frame, and the wall time of its swap
    // (mostly the wait for the GL's drawing threads), at their medians.
    state.counters["main_ms"] = median(own) * 1e3;
    state.counters["swap_ms"] = median(swaps) * 1e3;
    // Draws of batched model parts a frame, their triangles and the shadow
    // volumes' triangles.
    if (!seconds.empty()) {
        const double frameCount = static_cast<double>(seconds.size());
        state.counters["batch_draws"] = static_cast<double>(ModelBatch::drawsMade() - batchDraws) / frameCount;
        state.counters["batch_triangles"] =
            static_cast<double>(ModelBatch::trianglesMade() - batchTriangles) / frameCount;
        state.counters["shadow_triangles"] = shadowCorners / 3.0 / frameCount;
        // Parts of the entities handed to the GL before the frame's end.
        state.counters["parts"] = static_cast<double>(EntityPass::partsHandedOver - partsBefore) / frameCount;
        // Frames whose shadows were drawn on their own thread, as a share.
        state.counters["shadows_elsewhere"] =
            static_cast<double>(frames.game.gameRenderer->shadowThread->getPosted() - shadowsBefore) / frameCount;
        state.counters["shadow_state_changes"] = static_cast<double>(frames.game.gameRenderer->shadowStateChanges);
    }
    state.counters["far_share"] = frames.game.levelRenderer->getFarPassShare();
    ModelBatch::cullOnAdd = true;
}

void BM_FrameWithMobs(benchmark::State& state) {
    mobsFrame(state, true);
}
BENCHMARK(BM_FrameWithMobs)->Arg(0)->Arg(100)->ArgName("mobs")->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The 100 mobs with a switch off and on (its argument 0 and 1), twice
// each, side by side in one run.
void mobsSideBySide(benchmark::internal::Benchmark* b) {
    b->ArgsProduct({{100}, {0, 1, 0, 1}})->Unit(benchmark::kMillisecond)->MinTime(3.0);
}

// The 100 mobs with their parts culled as they are added (cull 1) and when
// drawn (cull 0), twice each, side by side in one run.
void BM_FrameWithMobsCulled(benchmark::State& state) {
    mobsFrame(state, state.range(1) != 0);
}
BENCHMARK(BM_FrameWithMobsCulled)->Apply(mobsSideBySide)->ArgNames({"mobs", "cull"});

// The 100 mobs drawn while the far chunks' threads may still draw (beside
// 1) and after waiting for them (beside 0), twice each, side by side in one
// run.
void BM_FrameWithMobsBeside(benchmark::State& state) {
    mobsFrame(state, true, state.range(1) != 0);
}
BENCHMARK(BM_FrameWithMobsBeside)->Apply(mobsSideBySide)->ArgNames({"mobs", "beside"});

// The 100 mobs handed to the GL in parts as they are drawn (parts 1) and in
// one piece with the rest of the frame (parts 0), twice each, side by side
// in one run.
void BM_FrameWithMobsParts(benchmark::State& state) {
    mobsFrame(state, true, true, state.range(1) != 0);
}
BENCHMARK(BM_FrameWithMobsParts)->Apply(mobsSideBySide)->ArgNames({"mobs", "parts"});

// The 100 mobs' shadows drawn on a thread of their own while this thread
// draws the entities (shadows 1) and by this thread after them (shadows
// 0), twice each, side by side in one run.
void BM_FrameWithMobsShadows(benchmark::State& state) {
    mobsFrame(state, true, true, true, state.range(1) != 0);
}
BENCHMARK(BM_FrameWithMobsShadows)->Apply(mobsSideBySide)->ArgNames({"mobs", "shadows"});

// The 100 mobs with the see-through parts of the chickens and skeletons
// going into the batch of the rest of their model (batched 1) and drawn on
// their own (batched 0), twice each, side by side in one run.
void BM_FrameWithMobsSeeThrough(benchmark::State& state) {
    ModelPart::seeThroughBatched = state.range(1) != 0;
    mobsFrame(state, true);
    ModelPart::seeThroughBatched = true;
}
BENCHMARK(BM_FrameWithMobsSeeThrough)->Apply(mobsSideBySide)->ArgNames({"mobs", "batched"});

// The 100 mobs with the skeletons' bows and the spiders' eyes drawn after
// each run of mobs, in a draw for each light (later 1), and with each mob
// (later 0), twice each, side by side in one run.
void BM_FrameWithMobsLayersLater(benchmark::State& state) {
    MobRun::layersLater = state.range(1) != 0;
    mobsFrame(state, true);
    MobRun::layersLater = true;
}
BENCHMARK(BM_FrameWithMobsLayersLater)->Apply(mobsSideBySide)->ArgNames({"mobs", "later"});

// The 100 mobs with the clear and the nearest chunks queued while the frame
// before goes out to the window, in runs of twenty frames each way.
void BM_FrameWithMobsEarlyClearAlternating(benchmark::State& state) {
    mobsFrame(state, true, true, true, true, &CullingSwitches::earlyClear);
}
BENCHMARK(BM_FrameWithMobsEarlyClearAlternating)
    ->Arg(100)
    ->ArgName("mobs")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(6.0);

// The spawn of a world with an ocean beside it to the horizon, looking out
// over the shore and the sea as a new player does, at 128 blocks, with the
// still water's joined tops drawn (merge 1) or every cell (merge 0). The
// counters as for the mobs, and the quads handed to the GL.
void BM_FrameOverTheSea(benchmark::State& state) {
    bench::ShownWindow window;
    if (!window.openFor(state, WIDTH, HEIGHT)) return;
    constexpr long long SEA_SEED = 12345;
    framework::FrameWorld frames(SEA_SEED, WIDTH, HEIGHT, 1);
    window.presentFor(frames.platform);
    LevelRenderer& levels = *frames.game.levelRenderer;
    levels.culling.merge = state.range(0) != 0;
    frames.settle();
    window.swap();
    std::vector<double> seconds, swaps, own;
    double quads = 0.0;
    for (auto _ : state) {
        timedFrame(frames, window, seconds, swaps, own);
        quads += static_cast<double>(levels.getQuadsDrawn());
    }
    reportFrames(state, seconds);
    state.counters["main_ms"] = median(own) * 1e3;
    state.counters["swap_ms"] = median(swaps) * 1e3;
    if (!seconds.empty()) state.counters["quads"] = quads / static_cast<double>(seconds.size());
}
BENCHMARK(BM_FrameOverTheSea)->Arg(0)->Arg(1)->ArgName("merge")->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_FrameAtSpawn(benchmark::State& state) {
    runFrames(state, static_cast<int>(state.range(0)), false);
}
BENCHMARK(BM_FrameAtSpawn)->DenseRange(0, 3)->ArgName("distance")->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_FrameAlongPath(benchmark::State& state) {
    runFrames(state, static_cast<int>(state.range(0)), true);
}
BENCHMARK(BM_FrameAlongPath)->DenseRange(0, 3)->ArgName("distance")->Unit(benchmark::kMillisecond)->MinTime(3.0);

// The spawn frame and the path at the default distance with the culling on
// (1) and off (0), twice each, side by side in one run.
void BM_FrameCulling(benchmark::State& state) {
    runFrames(state, 2, state.range(1) != 0, state.range(0) != 0);
}
BENCHMARK(BM_FrameCulling)
    ->ArgsProduct({{1, 0, 1, 0}, {0, 1}})
    ->ArgNames({"culling", "path"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

// The spawn frame and the path at the default distance with the guard band
// and clip splitting on (1) and off (0), twice each, side by side in one run.
void BM_FrameClipSplitting(benchmark::State& state) {
    runFrames(state, 2, state.range(1) != 0, true, true, state.range(0) != 0);
}
BENCHMARK(BM_FrameClipSplitting)
    ->ArgsProduct({{1, 0, 1, 0}, {0, 1}})
    ->ArgNames({"splitting", "path"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

// The spawn frame and the path at the default distance with the far chunks
// shared with a second drawing thread (1) and all drawn here (0), twice
// each, side by side in one run.
void BM_FrameParallelFar(benchmark::State& state) {
    runFrames(state, 2, state.range(1) != 0, true, true, true, state.range(0) != 0);
}
BENCHMARK(BM_FrameParallelFar)
    ->ArgsProduct({{1, 0, 1, 0}, {0, 1}})
    ->ArgNames({"parallel", "path"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);
// The spawn frame and the path at 64 and 128 blocks with the drawing
// threads' work put in order by the GL's own order of hand-over (1) and by
// fences (0), twice each, side by side in one run.
void BM_FrameDrawOrder(benchmark::State& state) {
    runFrames(state, static_cast<int>(state.range(1)), state.range(2) != 0, true, true, true, true,
              state.range(0) != 0);
}
BENCHMARK(BM_FrameDrawOrder)
    ->ArgsProduct({{1, 0, 1, 0}, {1, 2}, {0, 1}})
    ->ArgNames({"order", "distance", "path"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

double processSeconds() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The spawn frame or the path at a render distance with a culling switch on
// for a run of frames and off for the next, so that both ways share whatever
// else the machine does: each way's median frame time (fps_on, fps_off) and
// the process's processor time a frame, the GL's drawing threads' above all
// (cpu_ms_on, cpu_ms_off), its mean. A run's first frame, which follows a
// frame of the other way, is left out of both past runs of one frame.
void frameAlternating(benchmark::State& state, bool CullingSwitches::*flag, int run) {
    bench::ShownWindow window;
    if (!window.openFor(state, WIDTH, HEIGHT)) return;
    framework::FrameWorld frames(SEED, WIDTH, HEIGHT, static_cast<int>(state.range(0)));
    window.presentFor(frames.platform);
    const Vec3 start = faceTheHorizon(frames);
    const float startX = start.x, startY = start.y, startZ = start.z;
    const bool walk = state.range(1) != 0;
    frames.settle();
    window.swap();
    std::vector<double> seconds[2];
    double cpu[2] = {0.0, 0.0};
    int frame = 0;
    for (auto _ : state) {
        const int way = (frame / run) & 1;
        frames.game.levelRenderer->culling.*flag = way == 1;
        const bool counted = run == 1 || frame % run != 0;
        // A path's step serves both ways' frames.
        if (walk) stepAlongPath(frames, frame / 2, startX, startY, startZ);
        const double cpu0 = processSeconds();
        const auto t0 = std::chrono::steady_clock::now();
        frames.frame(0.5f);
        window.swap();
        const auto t1 = std::chrono::steady_clock::now();
        if (counted) {
            cpu[way] += processSeconds() - cpu0;
            seconds[way].push_back(std::chrono::duration<double>(t1 - t0).count());
        }
        ++frame;
    }
    if (seconds[0].empty() || seconds[1].empty()) return;
    state.counters["fps_off"] = 1.0 / median(seconds[0]);
    state.counters["fps_on"] = 1.0 / median(seconds[1]);
    state.counters["cpu_ms_off"] = cpu[0] / static_cast<double>(seconds[0].size()) * 1e3;
    state.counters["cpu_ms_on"] = cpu[1] / static_cast<double>(seconds[1].size()) * 1e3;
}

// The nearest chunks handed over first, on every other frame.
void BM_FrameNearFirstAlternating(benchmark::State& state) {
    frameAlternating(state, &CullingSwitches::nearFirst, 1);
}
BENCHMARK(BM_FrameNearFirstAlternating)
    ->ArgsProduct({{1, 2, 3}, {0, 1}})
    ->ArgNames({"distance", "path"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(6.0);

// The clear and the nearest chunks queued while the frame before goes out to
// the window, in runs of 20 frames: what it saves is a wait between frames,
// which one frame of the other way between two of this one would hide.
void BM_FrameEarlyClearAlternating(benchmark::State& state) {
    frameAlternating(state, &CullingSwitches::earlyClear, 20);
}
BENCHMARK(BM_FrameEarlyClearAlternating)
    ->ArgsProduct({{1, 2, 3}, {0, 1}})
    ->ArgNames({"distance", "path"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(6.0);

// The path at a render distance with the occluder boxes shaped on helper
// threads (boxThreads at 2) on every other frame and by the cull alone on
// the others, so that both ways share whatever else the machine does: each
// way's median frame time (fps_on, fps_off), the main thread's processor
// time a frame (main_ms_on, main_ms_off), the process's (cpu_ms_on,
// cpu_ms_off) and the cull's median (cull_us_on, cull_us_off). The path
// moves on every frame, so no cull keeps the one before's result.
void BM_FrameBoxThreadsAlternating(benchmark::State& state) {
    bench::ShownWindow window;
    if (!window.openFor(state, WIDTH, HEIGHT)) return;
    framework::FrameWorld frames(SEED, WIDTH, HEIGHT, static_cast<int>(state.range(0)));
    window.presentFor(frames.platform);
    const Vec3 start = faceTheHorizon(frames);
    const float startX = start.x, startY = start.y, startZ = start.z;
    frames.settle();
    window.swap();
    std::vector<double> seconds[2], cull[2];
    double cpu[2] = {0.0, 0.0}, own[2] = {0.0, 0.0};
    int frame = 0;
    for (auto _ : state) {
        const int way = frame & 1;
        frames.game.levelRenderer->culling.boxThreads = way == 1 ? 2 : 0;
        stepAlongPath(frames, frame, startX, startY, startZ);
        const double cpu0 = processSeconds();
        timespec thread0;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread0);
        const auto t0 = std::chrono::steady_clock::now();
        frames.frame(0.5f);
        window.swap();
        const auto t1 = std::chrono::steady_clock::now();
        timespec thread1;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &thread1);
        cpu[way] += processSeconds() - cpu0;
        own[way] += static_cast<double>(thread1.tv_sec - thread0.tv_sec) +
                    static_cast<double>(thread1.tv_nsec - thread0.tv_nsec) * 1e-9;
        seconds[way].push_back(std::chrono::duration<double>(t1 - t0).count());
        cull[way].push_back(frames.game.levelRenderer->getCullSeconds());
        ++frame;
    }
    if (seconds[0].empty() || seconds[1].empty()) return;
    for (int way = 0; way < 2; ++way) {
        const std::string on = way == 1 ? "_on" : "_off";
        const double n = static_cast<double>(seconds[way].size());
        state.counters["fps" + on] = 1.0 / median(seconds[way]);
        state.counters["main_ms" + on] = own[way] / n * 1e3;
        state.counters["cpu_ms" + on] = cpu[way] / n * 1e3;
        state.counters["cull_us" + on] = median(cull[way]) * 1e6;
    }
}
BENCHMARK(BM_FrameBoxThreadsAlternating)
    ->ArgsProduct({{1, 2}})
    ->ArgNames({"distance"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(6.0);

// The spawn frame and the path at 32, 64 and 128 blocks with the occlusion
// test on (1) and off (0), side by side in one run.
void BM_FrameOcclusion(benchmark::State& state) {
    runFrames(state, static_cast<int>(state.range(1)), state.range(2) != 0, true, state.range(0) != 0);
}
BENCHMARK(BM_FrameOcclusion)
    ->ArgsProduct({{1, 0}, {1, 2, 3}, {0, 1}})
    ->ArgNames({"occlusion", "distance", "path"})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(3.0);

// A still view at the spawn (render distance 1, 128 blocks) while a block in
// sight some forty blocks ahead is taken away and put back every half
// second, as random ticks and the player's own changes rebuild sections in
// view: the depth picture kept through those rebuilds (keep 1) or dropped
// and taken again at each (keep 0), in one run. Besides the frames per
// second, how far the half-second frame counts stray from their median (in
// per cent, the largest) and the depth pictures taken.
void BM_FrameStillWithChangesInView(benchmark::State& state) {
    bench::ShownWindow window;
    if (!window.openFor(state, WIDTH, HEIGHT)) return;
    framework::FrameWorld frames(SEED, WIDTH, HEIGHT, 1);
    window.presentFor(frames.platform);
    faceTheHorizon(frames);
    LevelRenderer& levels = *frames.game.levelRenderer;
    levels.culling.keepDepth = state.range(0) != 0;
    frames.settle();
    window.swap();
    // The first solid cell from 40 blocks on along the sight line through
    // the middle of the window.
    const LocalPlayer* p = frames.player;
    Level* level = frames.game.level;
    const float yaw = p->yaw * 3.14159265f / 180.0f, pitch = p->pitch * 3.14159265f / 180.0f;
    int cx = 0, cy = 0, cz = 0, was = 0;
    for (float t = 40.0f; t < 120.0f && was == 0; t += 0.05f) {
        cx = static_cast<int>(std::floor(p->x - std::sin(yaw) * std::cos(pitch) * t));
        cy = static_cast<int>(std::floor(p->y - std::sin(pitch) * t));
        cz = static_cast<int>(std::floor(p->z + std::cos(yaw) * std::cos(pitch) * t));
        was = Tile::solid[level->getTile(cx, cy, cz) & 255] ? level->getTile(cx, cy, cz) : 0;
    }
    std::vector<double> seconds, windows;
    const int taken = levels.getDepthPicturesTaken();
    double windowSeconds = 0.0;
    int frame = 0, inWindow = 0;
    for (auto _ : state) {
        if (was != 0 && frame % 30 == 0) level->setTile(cx, cy, cz, (frame / 30) % 2 == 0 ? 0 : was, 3);
        const auto t0 = std::chrono::steady_clock::now();
        frames.frame(0.5f);
        window.swap();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        seconds.push_back(s);
        windowSeconds += s;
        ++inWindow;
        // Frames per half second of frames.
        if (windowSeconds >= 0.5) {
            windows.push_back(inWindow / windowSeconds);
            windowSeconds = 0.0;
            inWindow = 0;
        }
        frame++;
    }
    if (was != 0) level->setTile(cx, cy, cz, was, 3);
    reportFrames(state, seconds);
    if (!windows.empty()) {
        const double middle = median(windows);
        double stray = 0.0;
        for (const double w : windows) stray = std::max(stray, std::fabs(w - middle) / middle);
        state.counters["stray_pct"] = stray * 100.0;
    }
    state.counters["pictures"] = levels.getDepthPicturesTaken() - taken;
    state.counters["changed"] = was != 0 ? 1.0 : 0.0;
}
BENCHMARK(BM_FrameStillWithChangesInView)
    ->Arg(1)
    ->Arg(0)
    ->Arg(1)
    ->Arg(0)
    ->ArgName("keep")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(6.0);

// kB of the process's peak resident set (VmHWM).
double peakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6);
    }
    return -1.0;
}

// The peak resident memory once a world is loaded, every chunk in view
// built, and drawn along the path for 300 frames, at a render distance
// (option 0 far … 2 short), with the heap the C library has in use at the
// end. The peak is the process's: run one distance per process
// (--benchmark_filter=BM_PeakMemoryWithWorldDrawn/distance:0).
void BM_PeakMemoryWithWorldDrawn(benchmark::State& state) {
    bench::ShownWindow window;
    if (!window.openFor(state, WIDTH, HEIGHT)) return;
    framework::FrameWorld frames(SEED, WIDTH, HEIGHT, static_cast<int>(state.range(0)));
    window.presentFor(frames.platform);
    LocalPlayer* p = frames.player;
    const float startX = p->x, startY = p->y, startZ = p->z;
    p->yaw = p->prevYaw = 270.0f;
    frames.settle();
    int frame = 0;
    for (auto _ : state) {
        stepAlongPath(frames, frame, startX, startY, startZ);
        frames.frame(0.5f);
        window.swap();
        ++frame;
    }
    state.counters["VmHWM_MB"] = peakResidentKb() / 1024.0;
    state.counters["heap_MB"] = static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0);
}
BENCHMARK(BM_PeakMemoryWithWorldDrawn)
    ->DenseRange(0, 2)
    ->ArgName("distance")
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

} // namespace
