#include "client/renderer/LevelRenderer.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <optional>
#include <utility>

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/renderer/CameraMaths.h"
#include "client/renderer/DirtyChunkSorter.h"
#include "client/renderer/EnableClientState.h"
#include "client/renderer/EnableState.h"
#include "client/renderer/GuardBand.h"
#include "client/renderer/culling/FrustumCuller.h"
#include "client/renderer/tile/TileRenderer.h"
#include "math/Mth.h"
#include "util/Clock.h"
#include "world/entity/Mob.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

namespace {

// Floor division, also for negative values.
int floorDiv(int a, int b) {
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

int floorMod(int a, int b) {
    const int m = a % b;
    return m < 0 ? m + b : m;
}

float distanceSqr(const Mob* e, float x, float y, float z) {
    const float dx = e->x - x, dy = e->y - y, dz = e->z - z;
    return dx * dx + dy * dy + dz * dz;
}

} // namespace

LevelRenderer::LevelRenderer(Cubeshire* game, std::shared_ptr<TextureAtlas> /*terrainAtlas*/)
    : culling(CullingSwitches::fromEnvironment()), cubeshire(game), effects(game), clock(getTimeS) {
    if (AppPlatform::_singleton != nullptr) AppPlatform::_singleton->addListener(this, 1.0f);
}

LevelRenderer::~LevelRenderer() {
    if (level != nullptr) level->removeListener(this);
    if (AppPlatform::_singleton != nullptr) AppPlatform::_singleton->removeListener(this);
    deleteChunks();
    farPass.stop();
    surfaceProgram.destroy();
}

int LevelRenderer::viewDistanceOption() const {
    return cubeshire != nullptr ? cubeshire->options.viewDistance : 2;
}

bool LevelRenderer::fancyGraphics() const {
    return cubeshire != nullptr && cubeshire->options.fancyGraphics;
}

const Mob* LevelRenderer::cameraEntity() const {
    return cubeshire != nullptr ? cubeshire->cameraTarget : nullptr;
}

void LevelRenderer::setLevel(Level* newLevel) {
    if (level != nullptr) level->removeListener(this);
    level = newLevel;
    tileRenderer = std::make_unique<TileRenderer>(level);
    if (level != nullptr) {
        level->addListener(this);
        allChanged();
    }
}

void LevelRenderer::setMeshUpload(RenderChunk::MeshUpload upload) {
    meshUpload = upload;
    for (auto& chunk : chunks) chunk->upload = upload;
}

unsigned LevelRenderer::getLayerFeature(int layer, bool fancy) {
    switch (layer) {
    case 1: return GL_ALPHA_TEST;
    case 2: return GL_BLEND;
    case 3: return fancy ? GL_ALPHA_TEST : 0;
    default: return 0;
    }
}

int LevelRenderer::chunksPerSide(int option, bool powerVR) {
    if (option > 2 || option < 0) return 5;
    int width = 64 << (3 - option);
    if (powerVR) width = static_cast<int>(static_cast<float>(width) * 0.8f);
    width = std::min(width, 400);
    return width / CHUNK_SIZE + 1;
}

void LevelRenderer::deleteChunks() {
    // The drawing thread may still be reading the meshes.
    farPass.settle();
    dropDepthPicture();
    chunks.clear();
    dirtyChunks.clear();
    cull.clear();
    xChunks = yChunks = zChunks = 0;
    cullCursor = 0;
}

void LevelRenderer::allChanged() {
    deleteChunks();
    const bool fancy = fancyGraphics();
    for (Tile* tile : Tile::tiles) {
        if (tile != nullptr) tile->onGraphicsModeChanged(fancy);
    }
    lastViewDistance = viewDistanceOption();
    lastSortPos = Vec3(FLT_MAX, FLT_MAX, FLT_MAX);
    // Without a level there is nothing to mesh; the next setLevel builds.
    if (level != nullptr) createChunks();
    noEntityRenderFrames = 2;
}

void LevelRenderer::createChunks() {
    const int side = chunksPerSide(lastViewDistance, cubeshire != nullptr && cubeshire->isPowerVR);
    xChunks = zChunks = side;
    yChunks = Y_CHUNKS;
    chunks.resize(static_cast<size_t>(xChunks * yChunks * zChunks));
    rebuildCauses.resize(chunks.size());
    dirtyChunks.clear();
    dirtyChunks.reserve(chunks.size());
    urgent.reserve(chunks.size());
    minX = minY = minZ = 0;
    maxX = xChunks;
    maxY = yChunks;
    maxZ = zChunks;
    int n = 0;
    for (int x = 0; x < xChunks; ++x) {
        for (int y = 0; y < yChunks; ++y) {
            for (int z = 0; z < zChunks; ++z, ++n) {
                auto chunk = std::make_unique<RenderChunk>(level, x * CHUNK_SIZE, y * CHUNK_SIZE, z * CHUNK_SIZE,
                                                           CHUNK_SIZE, listBase + 3 * n);
                chunk->id = n;
                chunk->visible = true;
                chunk->upload = meshUpload;
                chunk->setDirty();
                dirtyChunks.push_back(chunk.get());
                chunks[static_cast<size_t>(x + xChunks * (y + yChunks * z))] = std::move(chunk);
            }
        }
    }
}

void LevelRenderer::resortChunks(int x, int /*y*/, int z) {
    ++resorts;
    minX = minY = minZ = 2147483647;
    maxX = maxY = maxZ = -2147483647 - 1;
    const int sx = CHUNK_SIZE * xChunks;
    const int sz = CHUNK_SIZE * zChunks;
    bool moved = false;
    for (int i = 0; i < xChunks; ++i) {
        const int cx = CHUNK_SIZE * i - sx * floorDiv(CHUNK_SIZE * i + sx / 2 + 8 - x, sx);
        for (int k = 0; k < zChunks; ++k) {
            const int cz = CHUNK_SIZE * k - sz * floorDiv(CHUNK_SIZE * k + sz / 2 + 8 - z, sz);
            for (int j = 0; j < yChunks; ++j) {
                const int cy = CHUNK_SIZE * j;
                RenderChunk* chunk = getChunk(i, j, k);
                const bool wasDirty = chunk->isDirty();
                moved = moved || chunk->x != cx || chunk->y != cy || chunk->z != cz;
                chunk->setPos(cx, cy, cz);
                if (!wasDirty && chunk->isDirty()) dirtyChunks.push_back(chunk);
                minX = std::min(minX, cx), maxX = std::max(maxX, cx);
                minY = std::min(minY, cy), maxY = std::max(maxY, cy);
                minZ = std::min(minZ, cz), maxZ = std::max(maxZ, cz);
            }
        }
    }
    // Chunks made anew draw other faces.
    if (moved) dropDepthPicture();
}

void LevelRenderer::scanForDirty() {
    // A dirty flag set without a list entry is found within count / 10 frames.
    const int count = static_cast<int>(chunks.size());
    for (int i = 0; i < DIRTY_SCAN_PER_FRAME; ++i) {
        cullCursor = (cullCursor + 1) % count;
        RenderChunk* chunk = chunks[static_cast<size_t>(cullCursor)].get();
        if (chunk->isDirty() && std::find(dirtyChunks.begin(), dirtyChunks.end(), chunk) == dirtyChunks.end()) {
            dirtyChunks.push_back(chunk);
        }
    }
}

void LevelRenderer::cullAndSort(FrustumCuller* culler, float renderDistance, float partialTick, const Vec3* eye) {
    if (level != nullptr && viewDistanceOption() != lastViewDistance) allChanged();
    // The far pass's drawing thread reads the lists this cull refills.
    farPass.settle();
    if (culling.report) reportCounters();
    const Mob* camera = cameraEntity();
    if (chunks.empty() || camera == nullptr) {
        cull.clear();
        dropDepthPicture();
        return;
    }

    if (distanceSqr(camera, lastSortPos.x, lastSortPos.y, lastSortPos.z) > 16.0f) {
        lastSortPos = Vec3(camera->x, camera->y, camera->z);
        resortChunks(Mth::floor(camera->x), Mth::floor(camera->y), Mth::floor(camera->z));
    }
    scanForDirty();

    mainDraw.resetCounts();
    farPass.resetCounts();
    const float px = camera->lastTickX + (camera->x - camera->lastTickX) * partialTick;
    const float py = camera->lastTickY + (camera->y - camera->lastTickY) * partialTick;
    const float pz = camera->lastTickZ + (camera->z - camera->lastTickZ) * partialTick;
    cameraPos = Vec3(px, py, pz);
    const ChunkCull::Grid grid{chunks, xChunks, yChunks, zChunks, minX, minZ};
    cull.cull(grid, level, culler, cameraPos, eye != nullptr ? *eye : cameraPos, renderDistance, culling);
    // The same faces in the same places leave the same depths; where the
    // picture is kept through rebuilds, those keep it right themselves. A
    // picture is taken only once the chunks in view have stayed as they
    // were for a few culls: not while the rebuilds of a world coming in
    // would have it read again and again.
    if (!culling.depth || !(culling.keepDepth ? cull.sawSameInputs() : cull.sawSameView())) {
        dropDepthPicture();
    } else if (cull.sawSameView()) {
        ++stillCulls;
    } else {
        stillCulls = 0;
    }
    // The pixels opened for rebuilt sections let every face behind them
    // through: once the chunks in view stay as they are, a picture taken
    // again at the end of this frame's terrain, drawn without it, costs
    // fewer frames than those faces drawn on and on.
    if (depthTaken && depthPicture.reopenedShare() > 0.0 && stillCulls >= STILL_CULLS_BEFORE_DEPTH) {
        depthTaken = false;
    }
    depthChecked = false;
}

const SliceView& LevelRenderer::drawView() {
    frameView = cull.getSliceView();
    frameView.depth = nullptr;
    if (!depthTaken || !culling.depth) return frameView;
    if (!depthChecked) {
        depthChecked = true;
        GLint viewport[4];
        glGetIntegerv(GL_VIEWPORT, viewport);
        GLdouble range[2];
        glGetDoublev(GL_DEPTH_RANGE, range);
        if (!depthPicture.matches({viewport[0], viewport[1], viewport[2], viewport[3]}, range[0], range[1])) {
            dropDepthPicture();
            return frameView;
        }
    }
    frameView.depth = &depthPicture;
    return frameView;
}

bool LevelRenderer::wantsDepthPicture() const {
    return culling.depth && !depthTaken && !depthRefused && stillCulls >= STILL_CULLS_BEFORE_DEPTH &&
           cull.getSliceView().ready;
}

void LevelRenderer::takeDepthPicture() {
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    GLdouble range[2];
    glGetDoublev(GL_DEPTH_RANGE, range);
    GLint bits = 0, sampled = 0;
    glGetIntegerv(GL_DEPTH_BITS, &bits);
    // Faces of a picture of several samples a pixel reach pixels whose
    // centres they miss: the test holds only for one sample at the centre.
    glGetIntegerv(GL_SAMPLE_BUFFERS, &sampled);
    if (viewport[2] <= 0 || viewport[3] <= 0 || bits <= 0 || sampled != 0) {
        depthRefused = true;
        return;
    }
    const auto started = std::chrono::steady_clock::now();
    // Straight into the picture's own room.
    float* depths = depthPicture.room(viewport[2], viewport[3]);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(viewport[0], viewport[1], viewport[2], viewport[3], GL_DEPTH_COMPONENT, GL_FLOAT, depths);
    const SliceView& view = cull.getSliceView();
    depthPicture.take(depths, {viewport[0], viewport[1], viewport[2], viewport[3]}, range[0], range[1], bits,
                      view.view.clip);
    const Vec3& o = view.origin;
    for (const ChunkMap* list : {&cull.getNearChunks(), &cull.getFarChunks()}) {
        for (const SortedChunk& entry : *list) {
            if (!entry.chunk->flickers()) continue;
            const AABB& b = entry.chunk->getDrawnBounds();
            depthPicture.open(b.minX - o.x, b.minY - o.y, b.minZ - o.z, b.maxX - o.x, b.maxY - o.y, b.maxZ - o.z);
        }
    }
    depthTaken = true;
    depthChecked = true;
    depthSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ++depthTakes;
}

void LevelRenderer::reportCounters() {
    const auto now = std::chrono::steady_clock::now();
    if (now - reportedAt < std::chrono::seconds(1)) return;
    reportedAt = now;
    std::fprintf(stderr,
                 "culling: %d/%d chunks kept (%zu near, %zu far), %d occluded by %d boxes in %.0f us; quads: %ld drawn, "
                 "%ld elsewhere (share %.2f), %ld hidden by planes, %ld by the depth picture%s (%d taken, the last in "
                 "%.0f us, %.1f %% reopened), %ld drawn apart; rebuilt in view: %s\n",
                 cull.getKept(), getChunkCount(), getNearChunks().size(), getFarChunks().size(), cull.getOccluded(),
                 cull.getOccludersTried(), cull.getOcclusionSeconds() * 1e6, mainDraw.quads, farPass.getQuadsDrawn(),
                 farPass.getShare(), mainDraw.hiddenByPlanes, mainDraw.hiddenByDepthPicture,
                 depthTaken ? "" : " (none)", depthTakes, depthSeconds * 1e6,
                 depthTaken ? depthPicture.reopenedShare() * 100.0 : 0.0, mainDraw.apart,
                 rebuildCauses.takeReport().c_str());
}

bool LevelRenderer::updateDirtyChunks(Mob* camera, bool visibleOnly) {
    if (dirtyChunks.empty()) return true;
    if (camera == nullptr) return false;
    // A far job out reads the meshes about to change: it is dropped, and its
    // chunks drawn here.
    farPass.settle();
    const size_t listed = dirtyChunks.size();
    const DirtyChunkSorter sorter(camera);

    // The three best chunks beyond the urgent ones, best first, and their
    // slots in the dirty list.
    RenderChunk* candidates[MAX_FAR_REBUILDS] = {};
    size_t candidateSlots[MAX_FAR_REBUILDS] = {};
    urgent.clear();
    for (size_t i = 0; i < listed; ++i) {
        RenderChunk* chunk = dirtyChunks[i];
        const bool isUrgent = visibleOnly ? chunk->visible : chunk->distanceToSqr(camera) <= URGENT_DISTANCE_SQR;
        if (isUrgent) {
            urgent.push_back(chunk);
            dirtyChunks[i] = nullptr;
            continue;
        }
        if (visibleOnly) continue;
        for (int c = 0; c < MAX_FAR_REBUILDS; ++c) {
            if (candidates[c] != nullptr && !sorter(candidates[c], chunk)) continue;
            for (int d = MAX_FAR_REBUILDS - 1; d > c; --d) {
                candidates[d] = candidates[d - 1];
                candidateSlots[d] = candidateSlots[d - 1];
            }
            candidates[c] = chunk;
            candidateSlots[c] = i;
            break;
        }
    }

    const double start = clock();
    std::sort(urgent.begin(), urgent.end(), sorter);
    size_t rebuilt = 0;
    for (auto it = urgent.rbegin(); it != urgent.rend(); ++it) {
        rebuild(**it);
        ++rebuilt;
    }
    for (int c = 0; c < MAX_FAR_REBUILDS && candidates[c] != nullptr; ++c) {
        if (clock() - start >= REBUILD_BUDGET_S) break;
        // The best candidate is built even when out of view; a lesser one out
        // of view waits.
        if (c > 0 && !candidates[c]->visible) break;
        rebuild(*candidates[c]);
        dirtyChunks[candidateSlots[c]] = nullptr;
        ++rebuilt;
    }

    dirtyChunks.erase(std::remove(dirtyChunks.begin(), dirtyChunks.end(), nullptr), dirtyChunks.end());
    return rebuilt == listed;
}

void LevelRenderer::rebuild(RenderChunk& chunk) {
    const bool inView = chunk.visible;
    const AABB before = chunk.getDrawnBounds();
    chunk.rebuild();
    chunk.setClean();
    // New faces in view leave other depths.
    if (inView) rebuildCauses.rebuiltInView(chunk.id, keepDepthThrough(chunk, before));
}

RebuildCauses::Outcome LevelRenderer::keepDepthThrough(const RenderChunk& chunk, const AABB& before) {
    const bool held = depthTaken;
    if (!culling.keepDepth) {
        dropDepthPicture();
        return held ? RebuildCauses::DROPPED : RebuildCauses::NO_PICTURE;
    }
    // A picture taken later holds the new faces already.
    if (!held) return RebuildCauses::NO_PICTURE;
    // The pixels the old faces left and those the new ones may cover.
    const AABB& after = chunk.getDrawnBounds();
    const Vec3& o = cull.getSliceView().origin;
    const float x0 = std::min(before.minX, after.minX) - o.x, y0 = std::min(before.minY, after.minY) - o.y;
    const float z0 = std::min(before.minZ, after.minZ) - o.z, x1 = std::max(before.maxX, after.maxX) - o.x;
    const float y1 = std::max(before.maxY, after.maxY) - o.y, z1 = std::max(before.maxZ, after.maxZ) - o.z;
    // Faces wholly behind the terrain's depths left none of them.
    if (depthPicture.isHidden(x0, y0, z0, x1, y1, z1)) return RebuildCauses::BEHIND;
    if (depthPicture.reopen(x0, y0, z0, x1, y1, z1) <= MOST_REOPENED) return RebuildCauses::OPENED;
    // Taken again once the chunks in view stay as they are.
    dropDepthPicture();
    return RebuildCauses::RETAKEN;
}

bool LevelRenderer::_renderChunk(MeshBuffer& mesh) {
    return mainDraw.drawMesh(mesh);
}

void LevelRenderer::findEye() {
    float modelview[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    const Vec3 e = CameraMaths::eyeOfModelview(modelview);
    mainDraw.eye = Vec3(cameraPos.x + e.x, cameraPos.y + e.y, cameraPos.z + e.z);
}

int LevelRenderer::renderChunks(int layer, float /*partialTick*/, bool fog) {
    if (layer < 0 || layer >= RenderChunk::LAYERS) return 0;
    findEye();
    // Looked at before the guard band widens the viewport.
    const SliceView& view = drawView();
    glPushMatrix();
    EnableClientState colors(GL_COLOR_ARRAY);
    EnableClientState uvs(GL_TEXTURE_COORD_ARRAY);
    EnableState feature(getLayerFeature(layer, fancyGraphics()));
    EnableState fogState(fog ? GL_FOG : 0);
    std::optional<GuardBand> band;
    if (culling.clip) band.emplace();
    glTranslatef(-cameraPos.x, -cameraPos.y, -cameraPos.z);
    // The far pass's threads, or the swap of the frame before, may go on
    // meanwhile: this thread takes turns.
    mainDraw.setSharing(farPass.isOut() || farPass.firstFlushWait() != nullptr);
    int drawn = 0;
    auto draw = [&](const SortedChunk& entry) {
        MeshBuffer& mesh = entry.chunk->getRenderChunk(layer);
        if (!mesh.isValid()) return;
        glPushMatrix();
        glTranslatef(mesh.x, mesh.y, mesh.z);
        if (mainDraw.drawLayer(*entry.chunk, layer, view, culling)) ++drawn;
        glPopMatrix();
    };
    const ChunkMap& nearChunks = cull.getNearChunks();
    const ChunkMap& farChunks = cull.getFarChunks();
    if (layer == 2) {
        // Drawn beside the far pass's threads, the water is handed over only
        // after their chunks, over which it is blended.
        mainDraw.flushGate = farPass.besideFlushGate();
        // Joined faces of still water need their program; without it their
        // cells are drawn.
        mainDraw.joinedFaces = culling.merge && Tile::calmWater != nullptr &&
                               surfaceProgram.begin(Tile::calmWater->getTexture(1));
        if (mainDraw.joinedFaces) mainDraw.stateChanged();
        // Blended water is drawn far to near, so nearer water lies over farther.
        std::for_each(farChunks.rbegin(), farChunks.rend(), draw);
        std::for_each(nearChunks.rbegin(), nearChunks.rend(), draw);
        if (mainDraw.joinedFaces) surfaceProgram.end();
        mainDraw.joinedFaces = false;
        mainDraw.flushGate = nullptr;
    } else {
        // Before the first hand-over, the frame before may still be on its
        // way to the window.
        mainDraw.flushGate = farPass.firstFlushWait();
        std::for_each(nearChunks.begin(), nearChunks.begin() + static_cast<std::ptrdiff_t>(ownNearChunks(layer)), draw);
        mainDraw.flushGate = nullptr;
    }
    glPopMatrix();
    return drawn;
}

void LevelRenderer::beginFarChunks() {
    AppPlatform* platform = cubeshire != nullptr ? cubeshire->platform() : nullptr;
    farSplit = farPass.begin(cull.getNearChunks(), cull.getFarChunks(), cull.wasReused(), drawView(), culling,
                             cameraPos, fancyGraphics(), platform);
}

size_t LevelRenderer::ownNearChunks(int layer) const {
    const size_t all = cull.getNearChunks().size();
    // Blended water is drawn here whole, after the far pass's picture.
    return layer != 2 && farPass.isOut() ? std::min(farSplit, all) : all;
}

int LevelRenderer::renderFarChunks(float /*partialTick*/) {
    findEye();
    const ChunkMap& farChunks = cull.getFarChunks();
    const size_t nearCount = cull.getNearChunks().size();
    const size_t own = farPass.isOut() ? std::max(farSplit, nearCount) - nearCount : farChunks.size();
    mainDraw.setSharing(farPass.isOut());
    const int drawn = mainDraw.drawFarRange(farChunks, 0, own, fancyGraphics(), cameraPos, drawView(), culling);
    // The terrain is whole once the other threads' chunks are: a still
    // view's depths are read then, before any entity adds to them.
    if (wantsDepthPicture()) {
        finishFarChunks();
        takeDepthPicture();
    }
    // Where the GL keeps the order of hand-over, what this thread draws next
    // goes after the other threads' chunks as long as it is handed over
    // after them: the entities and shadows are drawn meanwhile, and
    // finishFarChunks waits.
    if (!farPass.drawsOnBeside()) finishFarChunks();
    return drawn;
}

void LevelRenderer::finishFarChunks() {
    farPass.finish(mainDraw);
    mainDraw.setSharing(false);
}

int LevelRenderer::renderStencilChunks(float /*partialTick*/) {
    glPushMatrix();
    glTranslatef(-cameraPos.x, -cameraPos.y, -cameraPos.z);
    int drawn = 0;
    for (const SortedChunk& entry : cull.getFarChunks()) {
        MeshBuffer& mesh = entry.chunk->getRenderChunk(2);
        if (!mesh.isValid()) continue;
        glPushMatrix();
        glTranslatef(mesh.x, mesh.y, mesh.z);
        // Untested by any view: a mesh of joined faces goes as its cells.
        if (mainDraw.drawLayer(*entry.chunk, 2, SliceView(), culling)) ++drawn;
        glPopMatrix();
    }
    glPopMatrix();
    return drawn;
}

std::string LevelRenderer::gatherStats1() const {
    // F and E stay 0: the cull counts only what it hides behind nearer cubes.
    return "C: " + std::to_string(cull.getKept()) + "/" + std::to_string(getChunkCount()) + ". F: 0, O: " +
           std::to_string(cull.getOccluded()) + ", E: 0\n";
}

void LevelRenderer::markDirty(RenderChunk* chunk) {
    if (chunk->isDirty()) return;
    rebuildCauses.marked(chunk->id);
    chunk->setDirty();
    dirtyChunks.push_back(chunk);
}

void LevelRenderer::setDirty(int x0, int y0, int z0, int x1, int y1, int z1) {
    if (chunks.empty()) return;
    const int cx0 = floorDiv(x0, CHUNK_SIZE), cy0 = floorDiv(y0, CHUNK_SIZE), cz0 = floorDiv(z0, CHUNK_SIZE);
    // A box wider than the grid wraps onto every slot once; going round
    // again would only revisit them.
    const int cx1 = std::min(floorDiv(x1, CHUNK_SIZE), cx0 + xChunks - 1);
    const int cy1 = std::min(floorDiv(y1, CHUNK_SIZE), cy0 + yChunks - 1);
    const int cz1 = std::min(floorDiv(z1, CHUNK_SIZE), cz0 + zChunks - 1);
    for (int cx = cx0; cx <= cx1; ++cx) {
        for (int cy = cy0; cy <= cy1; ++cy) {
            for (int cz = cz0; cz <= cz1; ++cz) {
                markDirty(getChunk(floorMod(cx, xChunks), floorMod(cy, yChunks), floorMod(cz, zChunks)));
            }
        }
    }
}

void LevelRenderer::tileChanged(int x, int y, int z) {
    rebuildCauses.setCause(RebuildCauses::TILE, culling.report && level != nullptr ? level->getTile(x, y, z) : 0);
    setDirty(x - 1, y - 1, z - 1, x + 1, y + 1, z + 1);
}

void LevelRenderer::tileBrightnessChanged(int x, int y, int z) {
    rebuildCauses.setCause(RebuildCauses::LIGHT);
    setDirty(x - 1, y - 1, z - 1, x + 1, y + 1, z + 1);
}

void LevelRenderer::setTilesDirty(int x0, int y0, int z0, int x1, int y1, int z1) {
    rebuildCauses.setCause(RebuildCauses::AREA);
    setDirty(x0 - 1, y0 - 1, z0 - 1, x1 + 1, y1 + 1, z1 + 1);
}

void LevelRenderer::skyColorChanged() {
    rebuildCauses.setCause(RebuildCauses::SKY);
    for (auto& chunk : chunks) {
        if (!chunk->isDirty() && chunk->touchedSky) markDirty(chunk.get());
    }
}

void LevelRenderer::levelEvent(Player* /*source*/, int type, int x, int y, int z, int /*data*/) {
    effects.levelEvent(level, type, x, y, z);
}

void LevelRenderer::playSound(const std::string& name, float x, float y, float z, float volume, float pitch) {
    effects.playSound(name, x, y, z, volume, pitch);
}

Particle* LevelRenderer::addParticle(ParticleType type, float x, float y, float z, float xa, float ya, float za,
                                     int data) {
    return effects.addParticle(type, x, y, z, xa, ya, za, data);
}

void LevelRenderer::takePicture(TripodCamera* camera, Entity* /*owner*/) {
    effects.takePicture(camera);
}

void LevelRenderer::onAppSuspended() {
    farPass.stop();
    deleteChunks();
    surfaceProgram.destroy();
}

void LevelRenderer::onAppResumed() {
    allChanged();
}
