// The level's light: reads, the queue of boxes and the sky darkening.

#include <algorithm>
#include <cstdio>

#include "math/Mth.h"
#include "world/level/Level.h"
#include "world/level/LowHalfLight.h"
#include "world/level/LevelListener.h"
#include "world/level/LightLayer.h"
#include "world/level/LightSettler.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/level/dimension/Dimension.h"
#include "world/tile/Tile.h"

namespace {

// Reads and writes sky and block light and settles changes through a queue of boxes. updateLight
// merges a change into a waiting box or queues a new one; updateLights runs a limited number of
// boxes, and each run may queue more. Boxes that cannot be kept become marked chunks, which
// queueRelights puts back as whole columns. settleLights repeats this until the queue is empty, or
// hands a fully marked world to LightSettler. Sky darkening is applied when raw brightness is
// read, so a change in it queues no boxes.
bool outsideHeight(int y) { return y < 0 || y > Level::MAX_Y; }

} // namespace

// Static, so shared by all levels. It counts the updateLight calls in progress, and every way out
// of that method has to undo its own increment.
int Level::lightQueueDepth = 0;

// One test covers both edges of the 256-tile world: x | z has a bit above the low eight if either
// value is 256 or more, and a negative value becomes huge as unsigned. x = 3, z = 256 gives 259
// and so the layer's surrounding light. A chunk missing inside the world reads as 0 instead.
int Level::getBrightness(const LightLayer& layer, int x, int y, int z) {
    // Beyond the world's edges the open sky and no torches: the edge columns
    // light as if nothing stood past them.
    if (outsideHeight(y) || (unsigned)(x | z) >= 256u) return layer.surrounding;
    if (!hasChunk(x >> 4, z >> 4)) return 0;
    return getChunk(x >> 4, z >> 4)->getBrightness(layer, x & 15, y, z & 15);
}

void Level::setBrightness(const LightLayer& layer, int x, int y, int z, int value) {
    if (outsideHeight(y) || !hasChunk(x >> 4, z >> 4)) return;
    getChunk(x >> 4, z >> 4)->setBrightness(layer, x & 15, y, z & 15, value);
    // Listeners are told of every write, even one that repeats the old value.
    const size_t n = listeners.size();
    for (size_t i = 0; i < n && i < listeners.size(); i++) {
        listeners[i]->tileBrightnessChanged(x, y, z);
    }
}

int Level::getRawBrightness(int x, int y, int z, bool propagate) {
    // A low half tile takes its light from the cells around it. The inner reads pass false, so a
    // neighbouring low half does not look further and the recursion ends after one step.
    if (propagate && LowHalfLight::isLowHalf(getTile(x, y, z))) {
        return LowHalfLight::around(
            x, y, z, [this](int ax, int ay, int az) { return getRawBrightness(ax, ay, az, false); });
    }
    if (y < 0) return 0;
    // Above the world there is full sky light less the darkening: with skyDarken at 8 this gives
    // 7.
    if (y > MAX_Y) return std::max(0, 15 - skyDarken);
    LevelChunk* c = chunkFor(x, z);
    return c != nullptr ? c->getRawBrightness(x & 15, y, z & 15, skyDarken) : 0;
}

float Level::getBrightness(int x, int y, int z) {
    return dimension->brightnessRamp[getRawBrightness(x, y, z, true)];
}

bool Level::isSkyLit(int x, int y, int z) {
    if (y < 0) return false;
    if (y > MAX_Y) return true;
    if (!hasChunk(x >> 4, z >> 4)) return false;
    return getChunk(x >> 4, z >> 4)->isSkyLit(x & 15, y, z & 15);
}

bool Level::canSeeSky(int x, int y, int z) {
    LevelChunk* c = chunkFor(x, z);
    return c != nullptr && c->isSkyLit(x & 15, y, z & 15);
}

int Level::getHeightmap(int x, int z) {
    if (!hasChunk(x >> 4, z >> 4)) return 0;
    return getChunk(x >> 4, z >> 4)->getHeightmap(x & 15, z & 15);
}

int Level::getLightDepth(int x, int z) {
    LevelChunk* c = chunkFor(x, z);
    return c != nullptr ? c->getHeightmap(x & 15, z & 15) : 0;
}

void Level::updateLight(const LightLayer& layer, int x0, int y0, int z0, int x1, int y1, int z1,
                        bool join) {
    if (!updateLightsEnabled) return;
    if (++lightQueueDepth >= MAX_LIGHT_NESTING) {
        // Undoes this call's increment. The box is not queued, but its chunks are marked, so the
        // change is settled later.
        lightQueueDepth = MAX_LIGHT_NESTING - 1;
        lightBoxDropped(LightUpdate(layer, x0, y0, z0, x1, y1, z1), "nested too deep");
        return;
    }
    // The middle of the box decides whether it is worth queuing: x from 10 to 20 gives 15, so
    // chunk 0 must be loaded and not empty.
    const int cx = (x0 + x1) / 2;
    const int cz = (z0 + z1) / 2;
    if (!hasChunk(cx >> 4, cz >> 4) || getChunk(cx >> 4, cz >> 4)->isEmpty()) {
        lightQueueDepth--;
        return;
    }
    if (join) {
        // Only the five oldest boxes are tried: they are the ones that have
        // waited longest and most likely border the change.
        const size_t n = std::min<size_t>(5, lightUpdates.size());
        for (size_t i = 0; i < n; i++) {
            LightUpdate& queued = lightUpdates[i];
            // Layers are told apart by address, so callers must pass the shared LightLayer objects
            // and not copies.
            if (queued.layer == &layer && queued.expandToContain(x0, y0, z0, x1, y1, z1)) {
                lightQueueDepth--;
                return;
            }
        }
    }
    lightUpdates.emplace_back(layer, x0, y0, z0, x1, y1, z1);
    if (lightUpdates.size() > MAX_LIGHT_QUEUE) {
        std::fprintf(stderr, "light queue overflow: %zu boxes dropped, relighting their chunks\n",
                     lightUpdates.size());
        // The box just added is among these. The null reason keeps the log to the one line above
        // instead of one per box.
        for (const LightUpdate& box : lightUpdates) lightBoxDropped(box, nullptr);
        lightUpdates.clear();
    }
    lightQueueDepth--;
}

void Level::updateLight(const LightLayer& layer, int x0, int y0, int z0, int x1, int y1, int z1) {
    updateLight(layer, x0, y0, z0, x1, y1, z1, true);
}

void Level::updateLightIfOtherThan(const LightLayer& layer, int x, int y, int z, int expected) {
    if (outsideHeight(y) || !hasChunk(x >> 4, z >> 4)) return;
    if (&layer == &LightLayer::Sky) {
        // A cell under open sky is worth 15 whatever the caller expected. In the block layer a
        // tile's own emission is the lower bound: 9 expected at a tile that emits 14 becomes 14. A
        // box is queued just where the stored light differs, which lets the spread come to an end.
        if (isSkyLit(x, y, z)) expected = 15;
    } else {
        expected = std::max(expected, (int)Tile::lightEmission[getTile(x, y, z)]);
    }
    if (getBrightness(layer, x, y, z) != expected) updateLight(layer, x, y, z, x, y, z, true);
}

void Level::lightBoxDropped(const LightUpdate& box, const char* why) {
    if (why != nullptr) {
        std::fprintf(stderr, "light box %d,%d,%d..%d,%d,%d %s, relighting its chunks\n", box.x0,
                     box.y0, box.z0, box.x1, box.y1, box.z1, why);
    }
    // Cuts the range to the world's 16 by 16 chunks: x from -5 to 20 gives chunks -1 to 1, and 0
    // to 1 are marked. The set keeps a chunk once, however many boxes fall in it.
    const int cx0 = std::max(box.x0 >> 4, 0), cx1 = std::min(box.x1 >> 4, 15);
    const int cz0 = std::max(box.z0 >> 4, 0), cz1 = std::min(box.z1 >> 4, 15);
    for (int cx = cx0; cx <= cx1; cx++) {
        for (int cz = cz0; cz <= cz1; cz++) chunksToRelight.insert(ChunkPos(cx, cz));
    }
}

void Level::queueRelights() {
    // A chunk column is exactly the largest box that is settled; both layers
    // are swept, and the sweeps queue whatever spills over the borders.
    for (const ChunkPos& p : chunksToRelight) {
        // Chunks that are not loaded or are empty are skipped, and the clear below forgets their
        // marks too.
        if (!hasChunk(p.x, p.z) || getChunk(p.x, p.z)->isEmpty()) continue;
        const int x = p.x * 16, z = p.z * 16;
        lightUpdates.emplace_back(LightLayer::Sky, x, 0, z, x + 15, MAX_Y, z + 15);
        lightUpdates.emplace_back(LightLayer::Block, x, 0, z, x + 15, MAX_Y, z + 15);
    }
    chunksToRelight.clear();
}

void Level::lightColumnChanged(int x, int z, int y0, int y1) {
    setTilesDirty(x, std::min(y0, y1), z, x, std::max(y0, y1), z);
}

bool Level::updateLights() {
    // Running a box can lead back into this method, so the nesting is limited. False then means
    // that this call did nothing, not that the queue is empty.
    if (lightUpdateDepth >= MAX_LIGHT_NESTING) return false;
    lightUpdateDepth++;
    if (!chunksToRelight.empty()) queueRelights();
    // The run limit bounds the work of one call; a true result tells the caller that boxes are
    // left. The newest box is taken first, while updateLight tries to merge with the oldest at the
    // front.
    for (int i = 0; i < MAX_LIGHT_RUNS && !lightUpdates.empty(); i++) {
        // A copy: the run queues new boxes, which may move the vector.
        LightUpdate box = lightUpdates.back();
        lightUpdates.pop_back();
        box.update(this);
    }
    lightUpdateDepth--;
    return !lightUpdates.empty();
}

void Level::settleLights(unsigned threads) {
    bool wholeWorld = listeners.empty() && lightUpdateDepth == 0;
    for (int i = 0; i < 256 && wholeWorld; i++) {
        // All 256 chunks must be marked, with i split into chunk coordinates: i = 37 is chunk (2,
        // 5). The shortcut also needs a level without listeners and no updateLights in progress.
        wholeWorld = chunksToRelight.count(ChunkPos(i >> 4, i & 15)) != 0;
    }
    // If settle returns false the queue and the marks are untouched here, and the loop below does
    // the work box by box.
    if (wholeWorld && LightSettler::settle(*this, threads)) {
        // Every box still queued lies inside the world that was just settled.
        lightUpdates.clear();
        chunksToRelight.clear();
        return;
    }
    while (updateLights()) {
    }
}

int Level::getSkyDarken(float partialTick) {
    // Example values: t = 0 gives v = -1.5 and no darkening, t = 0.25 gives about 0.5 and so 5, t
    // = 0.5 gives 2.5 and the cap of 8. Just under the cap, 0.8 * 11 = 8.8 is also cut to 8, so
    // there is no jump.
    const float t = dimension->getTimeOfDay(visibleTime(), partialTick);
    const float angle = (float)(t * 3.1416);
    float v = 1.0f - (Mth::cos(angle * 2.0f) * 2.0f + 0.5f);
    if (v < 0.0f) return 0;
    if (v > 0.8f) return 8;
    return (int)(v * 11.0f);
}

// Stores the new darkening without telling the listeners; the result says whether it changed.
// updateSkyDarken adds the notice, and sends it just on a change.
bool Level::updateSkyBrightness() {
    const int darken = getSkyDarken(1.0f);
    if (darken == skyDarken) return false;
    skyDarken = darken;
    return true;
}

void Level::updateSkyDarken() {
    if (!updateSkyBrightness()) return;
    const size_t n = listeners.size();
    for (size_t i = 0; i < n && i < listeners.size(); i++) listeners[i]->skyColorChanged();
}

