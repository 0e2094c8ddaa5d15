#include "client/renderer/LevelRenderer.h"

#include <algorithm>
#include <chrono>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <optional>
#include <utility>

#include <epoxy/gl.h>

#include "client/Cubeshire.h"
#include "client/renderer/CameraMaths.h"
#include "client/renderer/DirtyChunkSorter.h"
#include "client/renderer/EnableClientState.h"
#include "client/renderer/EnableState.h"
#include "client/renderer/GameRenderer.h"
#include "client/renderer/GuardBand.h"
#include "client/renderer/culling/FrustumCuller.h"
#include "client/renderer/culling/ScreenBounds.h"
#include "client/renderer/culling/SliceCulling.h"
#include "client/renderer/texture/TextureAtlas.h"
#include "client/renderer/tile/TileRenderer.h"
#include "client/particle/ParticleEngine.h"
#include "client/sound/SoundEngine.h"
#include "math/Mth.h"
#include "util/Clock.h"
#include "world/entity/Mob.h"
#include "world/entity/TripodCamera.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

namespace {

constexpr int DOOR_EVENT = 1003;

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

LevelRenderer::LevelRenderer(Cubeshire* game, std::shared_ptr<TextureAtlas> atlas)
    : cloudColor(Color4::BLACK), shadowColor(0, 0, 0, 0), terrainAtlas(std::move(atlas)), cubeshire(game),
      clock(getTimeS) {
    if (cubeshire != nullptr) textures = cubeshire->textures.get();
    if (terrainAtlas) destroyStages = terrainAtlas->getTextureItem("destroy_stage_x");
    if (AppPlatform::_singleton != nullptr) AppPlatform::_singleton->addListener(this, 1.0f);
}

LevelRenderer::~LevelRenderer() {
    if (level != nullptr) level->removeListener(this);
    if (AppPlatform::_singleton != nullptr) AppPlatform::_singleton->removeListener(this);
    deleteChunks();
    stopWorker();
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
    entityDrawMap.clear();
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
    if (farPosted) worker->wait();
    farPosted = false;
    chunks.clear();
    dirtyChunks.clear();
    nearChunks.clear();
    farChunks.clear();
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
    dirtyChunks.clear();
    dirtyChunks.reserve(chunks.size());
    nearChunks.reserve(chunks.size());
    farChunks.reserve(chunks.size());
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
    for (int i = 0; i < xChunks; ++i) {
        const int cx = CHUNK_SIZE * i - sx * floorDiv(CHUNK_SIZE * i + sx / 2 + 8 - x, sx);
        for (int k = 0; k < zChunks; ++k) {
            const int cz = CHUNK_SIZE * k - sz * floorDiv(CHUNK_SIZE * k + sz / 2 + 8 - z, sz);
            for (int j = 0; j < yChunks; ++j) {
                const int cy = CHUNK_SIZE * j;
                RenderChunk* chunk = getChunk(i, j, k);
                const bool wasDirty = chunk->isDirty();
                chunk->setPos(cx, cy, cz);
                if (!wasDirty && chunk->isDirty()) dirtyChunks.push_back(chunk);
                minX = std::min(minX, cx), maxX = std::max(maxX, cx);
                minY = std::min(minY, cy), maxY = std::max(maxY, cy);
                minZ = std::min(minZ, cz), maxZ = std::max(maxZ, cz);
            }
        }
    }
}

void LevelRenderer::cullAndSort(FrustumCuller* culler, float renderDistance, float partialTick, const Vec3* eye) {
    if (level != nullptr && viewDistanceOption() != lastViewDistance) allChanged();
    if (farPosted) worker->wait();
    farPosted = false;
    nearChunks.clear();
    farChunks.clear();
    const Mob* camera = cameraEntity();
    if (chunks.empty() || camera == nullptr) return;

    if (distanceSqr(camera, lastSortPos.x, lastSortPos.y, lastSortPos.z) > 16.0f) {
        lastSortPos = Vec3(camera->x, camera->y, camera->z);
        resortChunks(Mth::floor(camera->x), Mth::floor(camera->y), Mth::floor(camera->z));
    }

    // A dirty flag set without a list entry is found within count / 10 frames.
    const int count = static_cast<int>(chunks.size());
    for (int i = 0; i < DIRTY_SCAN_PER_FRAME; ++i) {
        cullCursor = (cullCursor + 1) % count;
        RenderChunk* chunk = chunks[static_cast<size_t>(cullCursor)].get();
        if (chunk->isDirty() && std::find(dirtyChunks.begin(), dirtyChunks.end(), chunk) == dirtyChunks.end()) {
            dirtyChunks.push_back(chunk);
        }
    }

    culledF = culledO = culledE = 0;
    mainDraw.resetCounts();
    quadsElsewhere = 0;
    occlusionFilled = false;
    const float px = camera->lastTickX + (camera->x - camera->lastTickX) * partialTick;
    const float py = camera->lastTickY + (camera->y - camera->lastTickY) * partialTick;
    const float pz = camera->lastTickZ + (camera->z - camera->lastTickZ) * partialTick;
    cameraPos = Vec3(px, py, pz);
    const float farFrom = 0.5f * renderDistance * renderDistance;
    const Vec3 from = eye != nullptr ? *eye : cameraPos;
    walked = visibilityWalk && culler != nullptr;
    if (walked) walkSections(culler, from);
    const bool occluding = occlusionCulling && culler != nullptr && !opaqueNearEye(*culler, from);
    sliceViewReady = culler != nullptr;
    if (culler != nullptr) {
        sliceView = culler->data;
        uncut = ClipVolume(culler->data.clip, static_cast<float>(GuardBand::LEAST));
        sliceOrigin = Vec3(culler->xOff, culler->yOff, culler->zOff);
    }
    holes.clear();
    for (int slot = 0; slot < count; ++slot) {
        RenderChunk* chunk = chunks[static_cast<size_t>(slot)].get();
        // Faces drawn may not match the cells: not yet built, changed since,
        // or holding cubes that draw nothing.
        const bool stale = !chunk->built || chunk->isDirty() || chunk->holdsUndrawnOpaque();
        if (chunk->built && chunk->allEmpty) {
            chunk->visible = false;
            // Cubes placed since the empty build are not drawn yet.
            if (occluding && stale && culler->isVisible(chunk->bb) && shownByWalk(*chunk)) holes.push_back(chunk);
            continue;
        }
        chunk->visible = culler == nullptr || culler->isVisible(chunk->bb);
        if (!chunk->visible || !shownByWalk(*chunk)) continue;
        if (occluding && stale) holes.push_back(chunk);
        const float dx = px - static_cast<float>(chunk->xm);
        const float dy = (py - static_cast<float>(chunk->ym)) * 2.0f;
        const float dz = pz - static_cast<float>(chunk->zm);
        const float key = dx * dx + dy * dy + dz * dz;
        (key >= farFrom ? farChunks : nearChunks).push_back({key, slot, chunk});
    }
    std::sort(nearChunks.begin(), nearChunks.end());
    std::sort(farChunks.begin(), farChunks.end());
    occlusionSeconds = 0.0;
    if (occluding) {
        const auto start = std::chrono::steady_clock::now();
        occlude(*culler);
        occlusionSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    chunkCount = count;
    ++cullCount;
    chunksKept = static_cast<int>(nearChunks.size() + farChunks.size());
}

void LevelRenderer::walkSections(FrustumCuller* culler, const Vec3& from) {
    // After a resort the grid is the box of sections from (minX, 0, minZ).
    walk.resize(xChunks, yChunks, zChunks);
    for (const auto& chunk : chunks) {
        walk.setSection((chunk->x - minX) / CHUNK_SIZE, chunk->y / CHUNK_SIZE, (chunk->z - minZ) / CHUNK_SIZE,
                        chunk->getLinks(), culler->isVisible(chunk->bb));
    }
    const int ex = Mth::floor(from.x), ey = Mth::floor(from.y), ez = Mth::floor(from.z);
    // From inside an opaque cube the sight passes through its neighbours,
    // which draw no faces towards it: nothing can be traced.
    const bool inOpaque = level != nullptr && ey >= 0 && ey <= Level::MAX_Y &&
                          Tile::solid[level->getTile(ex, ey, ez) & 255];
    if (inOpaque) {
        walk.reachAllInView();
        return;
    }
    walk.walk(floorDiv(ex - minX, CHUNK_SIZE), floorDiv(ey, CHUNK_SIZE), floorDiv(ez - minZ, CHUNK_SIZE));
}

bool LevelRenderer::shownByWalk(const RenderChunk& chunk) const {
    return !walked ||
           walk.isShown((chunk.x - minX) / CHUNK_SIZE, chunk.y / CHUNK_SIZE, (chunk.z - minZ) / CHUNK_SIZE);
}

bool LevelRenderer::opaqueNearEye(const FrustumCuller& view, const Vec3& from) const {
    if (level == nullptr) return false;
    // The near plane's distance and its corners' farthest reach from the
    // eye, from the perspective projection (off centre when zoomed).
    const float* p = view.data.projection;
    if (p[10] == 1.0f || p[0] == 0.0f || p[5] == 0.0f) return true;
    const float zNear = p[14] / (p[10] - 1.0f);
    const float sideX = (1.0f + std::fabs(p[8])) / p[0], sideY = (1.0f + std::fabs(p[9])) / p[5];
    const float reach = std::fabs(zNear) * std::sqrt(1.0f + sideX * sideX + sideY * sideY);
    for (int x = Mth::floor(from.x - reach); x <= Mth::floor(from.x + reach); ++x)
        for (int y = Mth::floor(from.y - reach); y <= Mth::floor(from.y + reach); ++y)
            for (int z = Mth::floor(from.z - reach); z <= Mth::floor(from.z + reach); ++z)
                if (y >= 0 && y <= Level::MAX_Y && Tile::solid[level->getTile(x, y, z) & 255]) return true;
    return false;
}

void LevelRenderer::occlude(const FrustumCuller& view) {
    occlusion.begin(view.data.clip);
    const float ox = view.xOff, oy = view.yOff, oz = view.zOff;
    occlusionFilled = true;
    for (const RenderChunk* hole : holes) {
        const AABB& b = hole->bb;
        occlusion.addHole(b.minX - ox, b.minY - oy, b.minZ - oz, b.maxX - ox, b.maxY - oy, b.maxZ - oz);
    }
    for (ChunkMap* list : {&nearChunks, &farChunks}) {
        size_t kept = 0;
        for (const SortedChunk& entry : *list) {
            const RenderChunk& chunk = *entry.chunk;
            const AABB& b = chunk.getDrawnBounds();
            if (occlusion.isHidden(b.minX - ox, b.minY - oy, b.minZ - oz, b.maxX - ox, b.maxY - oy, b.maxZ - oz)) {
                ++culledO;
                continue;
            }
            (*list)[kept++] = entry;
            // Far sections hide little beyond them for what their boxes cost.
            if (list == &farChunks || !chunk.built || chunk.isDirty() || chunk.holdsUndrawnOpaque()) continue;
            const float x = static_cast<float>(chunk.x) - ox, y = static_cast<float>(chunk.y) - oy,
                        z = static_cast<float>(chunk.z) - oz;
            for (const SectionOccluders::Box& box : chunk.getOccluders()) {
                occlusion.addOccluder(x + box.x0, y + box.y0, z + box.z0, x + box.x1, y + box.y1, z + box.z1);
            }
        }
        list->resize(kept);
    }
}

bool LevelRenderer::updateDirtyChunks(Mob* camera, bool visibleOnly) {
    if (dirtyChunks.empty()) return true;
    if (camera == nullptr) return false;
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
        (*it)->rebuild();
        (*it)->setClean();
        ++rebuilt;
    }
    for (int c = 0; c < MAX_FAR_REBUILDS && candidates[c] != nullptr; ++c) {
        if (clock() - start >= REBUILD_BUDGET_S) break;
        // The best candidate is built even when out of view; a lesser one out
        // of view waits.
        if (c > 0 && !candidates[c]->visible) break;
        candidates[c]->rebuild();
        candidates[c]->setClean();
        dirtyChunks[candidateSlots[c]] = nullptr;
        ++rebuilt;
    }

    dirtyChunks.erase(std::remove(dirtyChunks.begin(), dirtyChunks.end(), nullptr), dirtyChunks.end());
    return rebuilt == listed;
}

bool LevelRenderer::_renderChunk(MeshBuffer& mesh) {
    return drawMesh(mesh, mainDraw);
}

bool LevelRenderer::drawMesh(MeshBuffer& mesh, LayerDraw& draw) {
    if (mesh.getVertexCount() <= 2) return false;
    mesh.render();
    draw.quads += mesh.isValid() ? static_cast<long>(mesh.getIndexCount() / 6) : 0;
    return true;
}

void LevelRenderer::findEye() {
    float modelview[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
    const Vec3 e = CameraMaths::eyeOfModelview(modelview);
    mainDraw.eye = Vec3(cameraPos.x + e.x, cameraPos.y + e.y, cameraPos.z + e.z);
}

bool LevelRenderer::renderLayer(RenderChunk& chunk, int layer) {
    return renderLayer(chunk, layer, mainDraw);
}

bool LevelRenderer::renderLayer(RenderChunk& chunk, int layer, LayerDraw& draw) {
    MeshBuffer& mesh = chunk.getRenderChunk(layer);
    const FacingRuns& runs = chunk.getFacing(layer);
    if (!facingCulling || runs.nonEmpty() == 0 || mesh.getIndexBuffer() == 0) return drawMesh(mesh, draw);
    if (mesh.getVertexCount() <= 2) return false;
    const Vec3& eye = draw.eye;
    if (!sliceViewReady || !sliceCulling) {
        draw.quads += mesh.drawShown(runs, eye.x - mesh.x, eye.y - mesh.y, eye.z - mesh.z);
        return true;
    }
    // Blended water keeps its order within a mesh.
    const bool split = clipSplitting && layer != 2;
    const SliceCulling test(&sliceView, occlusionFilled ? &occlusion : nullptr, mesh.x - sliceOrigin.x,
                            mesh.y - sliceOrigin.y, mesh.z - sliceOrigin.z, split ? &uncut : nullptr);
    // Planes of faces outside the view or behind the occluders are left out.
    draw.hiddenByPlanes += runs.visibleSpans(eye.x - mesh.x, eye.y - mesh.y, eye.z - mesh.z, test, draw.visible,
                                             split ? &draw.clipped : nullptr);
    if (draw.visible.empty() && (!split || draw.clipped.empty())) return true;
    mesh.bind();
    draw.quads += mesh.drawQuadSpans(draw.visible.data(), static_cast<int>(draw.visible.size()));
    if (split) {
        const unsigned apart = mesh.drawQuadSpans(draw.clipped.data(), static_cast<int>(draw.clipped.size()));
        draw.quads += apart;
        draw.apart += apart;
    }
    return true;
}

int LevelRenderer::renderChunks(int layer, float /*partialTick*/, bool fog) {
    if (layer < 0 || layer >= RenderChunk::LAYERS) return 0;
    findEye();
    glPushMatrix();
    EnableClientState colors(GL_COLOR_ARRAY);
    EnableClientState uvs(GL_TEXTURE_COORD_ARRAY);
    EnableState feature(getLayerFeature(layer, fancyGraphics()));
    EnableState fogState(fog ? GL_FOG : 0);
    std::optional<GuardBand> band;
    if (clipSplitting) band.emplace();
    glTranslatef(-cameraPos.x, -cameraPos.y, -cameraPos.z);
    int drawn = 0;
    auto draw = [&](const SortedChunk& entry) {
        MeshBuffer& mesh = entry.chunk->getRenderChunk(layer);
        if (!mesh.isValid()) return;
        glPushMatrix();
        glTranslatef(mesh.x, mesh.y, mesh.z);
        if (renderLayer(*entry.chunk, layer)) ++drawn;
        glPopMatrix();
    };
    if (layer == 2) {
        // Blended water is drawn far to near, so nearer water lies over farther.
        std::for_each(farChunks.rbegin(), farChunks.rend(), draw);
        std::for_each(nearChunks.rbegin(), nearChunks.rend(), draw);
    } else {
        std::for_each(nearChunks.begin(), nearChunks.end(), draw);
    }
    glPopMatrix();
    return drawn;
}

int LevelRenderer::drawFar(int layer, bool alphaTested, bool secondLayer, LayerDraw& draw, size_t from, size_t to) {
    EnableState alpha(alphaTested ? GL_ALPHA_TEST : 0);
    int drawn = 0;
    for (size_t i = from; i < to; ++i) {
        RenderChunk* chunk = farChunks[i].chunk;
        if (chunk->built && chunk->allEmpty) continue;
        MeshBuffer& first = chunk->getRenderChunk(layer);
        MeshBuffer& second = chunk->getRenderChunk(3);
        const bool drawFirst = first.getVertexCount() > 2;
        const bool drawSecond = secondLayer && second.getVertexCount() > 2;
        if (!drawFirst && !drawSecond) continue;
        glPushMatrix();
        const MeshBuffer& place = chunk->getRenderChunk(0);
        glTranslatef(place.x, place.y, place.z);
        if (drawSecond && renderLayer(*chunk, 3, draw)) ++drawn;
        if (drawFirst && renderLayer(*chunk, layer, draw)) ++drawn;
        glPopMatrix();
    }
    return drawn;
}

int LevelRenderer::drawFarRange(LayerDraw& draw, size_t from, size_t to, bool fancy) {
    glPushMatrix();
    EnableClientState colors(GL_COLOR_ARRAY);
    EnableClientState uvs(GL_TEXTURE_COORD_ARRAY);
    EnableState fogState(GL_FOG);
    std::optional<GuardBand> band;
    if (clipSplitting) band.emplace();
    glTranslatef(-cameraPos.x, -cameraPos.y, -cameraPos.z);
    // Leaves (layer 3) are opaque without fancy graphics and go with the
    // opaque pass; the cut-out layers need the alpha test.
    int drawn = drawFar(0, false, !fancy, draw, from, to);
    drawn += drawFar(1, true, fancy, draw, from, to);
    glPopMatrix();
    return drawn;
}

int LevelRenderer::renderFarChunks(float /*partialTick*/) {
    findEye();
    const size_t own = farPosted ? farSplit : farChunks.size();
    int drawn = drawFarRange(mainDraw, 0, own, fancyGraphics());
    if (farPosted) finishFarChunks();
    return drawn;
}

bool LevelRenderer::startWorker() {
    if (worker != nullptr) return true;
    if (workerRefused || cubeshire == nullptr || cubeshire->platform() == nullptr) return false;
    // Framebuffer objects and GLSL 1.30 come with GL 3.0.
    workerRefused = true;
    if (epoxy_gl_version() < 30 || !composite.ready()) return false;
    auto made = std::make_unique<GLWorker>();
    if (!made->start(cubeshire->platform()->createSharedGLContext())) return false;
    worker = std::move(made);
    workerRefused = false;
    return true;
}

void LevelRenderer::stopWorker() {
    if (worker == nullptr) return;
    // The picture, its framebuffer and the shared program go in the drawing
    // thread's context, which is current for certain.
    worker->post([this] {
        if (compositeDone != nullptr) glDeleteSync(static_cast<GLsync>(compositeDone));
        compositeDone = nullptr;
        farTarget.destroy();
        composite.destroy();
    });
    worker->wait();
    worker.reset();
    farPosted = false;
}

void LevelRenderer::beginFarChunks() {
    farPosted = false;
    if (!parallelFarPass || farChunks.empty()) return;
    if (fixedFarShare < 0.0 && !farShare.handOver()) return;
    if (!startWorker()) return;
    // The faces of the far layers, farthest first, until the drawing
    // thread's share is reached; the nearer ones stay here.
    const bool fancy = fancyGraphics();
    auto faces = [](RenderChunk& chunk) {
        long n = 0;
        for (int layer : {0, 1, 3}) n += chunk.getRenderChunk(layer).getIndexCount();
        return n;
    };
    long total = 0;
    for (const SortedChunk& entry : farChunks) total += faces(*entry.chunk);
    const double share = fixedFarShare >= 0.0 ? std::min(1.0, fixedFarShare) : farShare.get();
    const long wanted = static_cast<long>(share * static_cast<double>(total));
    farSplit = farChunks.size();
    long given = 0;
    while (farSplit > 0 && given < wanted) given += faces(*farChunks[--farSplit].chunk);
    if (farSplit == farChunks.size()) return;
    farState.capture();
    // The picture is cleared and laid in only where its chunks may show.
    const int* view = farState.getViewport();
    if (sliceViewReady) {
        ScreenBounds bounds(sliceView.clip);
        for (size_t i = farSplit; i < farChunks.size(); ++i) {
            const AABB& b = farChunks[i].chunk->getDrawnBounds();
            bounds.add(b.minX - sliceOrigin.x, b.minY - sliceOrigin.y, b.minZ - sliceOrigin.z, b.maxX - sliceOrigin.x,
                       b.maxY - sliceOrigin.y, b.maxZ - sliceOrigin.z);
        }
        if (!bounds.pixels(view[0], view[1], view[2], view[3], farRect[0], farRect[1], farRect[2], farRect[3])) {
            return;
        }
    } else {
        std::copy(view, view + 4, farRect);
    }
    const Vec3 e = CameraMaths::eyeOfModelview(farState.getModelview());
    workerDraw.eye = Vec3(cameraPos.x + e.x, cameraPos.y + e.y, cameraPos.z + e.z);
    farFancy = fancy;
    farPosted = true;
    worker->post([this] { drawFarElsewhere(); });
}

void LevelRenderer::drawFarElsewhere() {
    // The last frame's lay-in may still be reading the picture.
    if (compositeDone != nullptr) {
        constexpr GLuint64 SECOND = 1000000000;
        glClientWaitSync(static_cast<GLsync>(compositeDone), 0, SECOND);
    }
    farState.apply();
    // As the game renderer draws the chunk layers.
    glShadeModel(GL_SMOOTH);
    const int* view = farState.getViewport();
    farTargetMade = farTarget.bind(view[0] + view[2], view[1] + view[3]);
    workerDraw.resetCounts();
    if (!farTargetMade) return;
    int x0 = farRect[0], y0 = farRect[1], x1 = farRect[0] + farRect[2], y1 = farRect[1] + farRect[3];
    if (farState.hasScissor()) {
        const int* box = farState.getScissorBox();
        x0 = std::max(x0, box[0]), y0 = std::max(y0, box[1]);
        x1 = std::min(x1, box[0] + box[2]), y1 = std::min(y1, box[1] + box[3]);
    }
    glEnable(GL_SCISSOR_TEST);
    glScissor(x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0));
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawFarRange(workerDraw, farSplit, farChunks.size(), farFancy);
    OffscreenTarget::unbind();
    // The picture must be whole before the other context reads it.
    glFinish();
    farDoneAt = std::chrono::steady_clock::now();
}

void LevelRenderer::finishFarChunks() {
    const auto arrivedAt = std::chrono::steady_clock::now();
    worker->wait();
    farPosted = false;
    if (!farTargetMade) {
        // No picture could be had at this size: draw the rest here.
        drawFarRange(mainDraw, farSplit, farChunks.size(), farFancy);
        return;
    }
    composite.draw(farTarget.getColourTexture(), farTarget.getDepthTexture(), farRect[0], farRect[1], farRect[2],
                   farRect[3]);
    // The drawing thread waited on the last fence at its job's start.
    if (compositeDone != nullptr) glDeleteSync(static_cast<GLsync>(compositeDone));
    compositeDone = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    // Another context waits on it: it must reach the GL.
    glFlush();
    mainDraw.quads += workerDraw.quads;
    mainDraw.hiddenByPlanes += workerDraw.hiddenByPlanes;
    mainDraw.apart += workerDraw.apart;
    quadsElsewhere += workerDraw.quads;
    if (fixedFarShare < 0.0) farShare.arrived(std::chrono::duration<double>(arrivedAt - farDoneAt).count());
}

int LevelRenderer::renderStencilChunks(float /*partialTick*/) {
    glPushMatrix();
    glTranslatef(-cameraPos.x, -cameraPos.y, -cameraPos.z);
    int drawn = 0;
    for (const SortedChunk& entry : farChunks) {
        MeshBuffer& mesh = entry.chunk->getRenderChunk(2);
        if (!mesh.isValid()) continue;
        glPushMatrix();
        glTranslatef(mesh.x, mesh.y, mesh.z);
        if (_renderChunk(mesh)) ++drawn;
        glPopMatrix();
    }
    glPopMatrix();
    return drawn;
}

std::string LevelRenderer::gatherStats1() const {
    return "C: " + std::to_string(chunksKept) + "/" + std::to_string(chunkCount) + ". F: " +
           std::to_string(culledF) + ", O: " + std::to_string(culledO) + ", E: " + std::to_string(culledE) + "\n";
}

void LevelRenderer::markDirty(RenderChunk* chunk) {
    if (chunk->isDirty()) return;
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
    setDirty(x - 1, y - 1, z - 1, x + 1, y + 1, z + 1);
}

void LevelRenderer::setTilesDirty(int x0, int y0, int z0, int x1, int y1, int z1) {
    setDirty(x0 - 1, y0 - 1, z0 - 1, x1 + 1, y1 + 1, z1 + 1);
}

void LevelRenderer::skyColorChanged() {
    for (auto& chunk : chunks) {
        if (!chunk->isDirty() && chunk->touchedSky) markDirty(chunk.get());
    }
}

void LevelRenderer::levelEvent(Player* /*source*/, int type, int x, int y, int z, int /*data*/) {
    if (type != DOOR_EVENT || level == nullptr) return;
    const char* name = Mth::random() < 0.5f ? "random.door_open" : "random.door_close";
    const float pitch = level->random.nextFloat() * 0.1f + 0.9f;
    level->playSound(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, static_cast<float>(z) + 0.5f, name,
                     1.0f, pitch);
}

void LevelRenderer::playSound(const std::string& name, float x, float y, float z, float volume, float pitch) {
    const Mob* camera = cameraEntity();
    if (camera == nullptr || cubeshire == nullptr || !cubeshire->soundEngine) return;
    const float range = volume > 1.0f ? 16.0f * volume : 16.0f;
    if (distanceSqr(camera, x, y, z) < range * range) cubeshire->soundEngine->play(name, x, y, z, volume, pitch);
}

Particle* LevelRenderer::addParticle(ParticleType type, float x, float y, float z, float xa, float ya, float za,
                                     int data) {
    const Mob* camera = cameraEntity();
    if (camera == nullptr || !cubeshire->particleEngine || distanceSqr(camera, x, y, z) > 256.0f) return nullptr;
    return cubeshire->particleEngine->instance(type, x, y, z, xa, ya, za, data);
}

void LevelRenderer::takePicture(TripodCamera* camera, Entity* /*owner*/) {
    if (cubeshire == nullptr || camera == nullptr) return;
    // The level once as the tripod camera sees it: no hand, no HUD.
    Options& options = cubeshire->options;
    const bool hideGui = options.hideGui, thirdPerson = options.thirdPersonView;
    Mob* const viewer = cubeshire->cameraTarget;
    // The picture's frame picks from the camera; the player's build actions
    // of the ticks still due must keep the player's own pick.
    const HitResult pick = cubeshire->hitResult;
    options.hideGui = true;
    options.thirdPersonView = false;
    cubeshire->cameraTarget = camera;
    if (cubeshire->gameRenderer) cubeshire->gameRenderer->renderLevel(0.0f);
    options.hideGui = hideGui;
    options.thirdPersonView = thirdPerson;
    cubeshire->cameraTarget = viewer;
    cubeshire->hitResult = pick;
    if (AppPlatform* platform = cubeshire->platform()) {
        platform->saveScreenshot(pictureName(cubeshire->dataPath, getTimeMs()), cubeshire->width, cubeshire->height);
    }
}

std::string LevelRenderer::pictureName(const std::string& dataPath, int64_t timeMs) {
    char number[32];
    std::snprintf(number, sizeof number, "%.4d", static_cast<int>(timeMs));
    return dataPath + "/games/com.tarvok/img_" + number + ".jpg";
}

void LevelRenderer::_initResources() {
    // The sky code builds these again on first use.
    shadowVolumeMesh.reset();
    shadowOverlayMesh.reset();
    skyMesh.reset();
    cloudMesh.reset();
    starMesh.reset();
}

void LevelRenderer::onAppSuspended() {
    stopWorker();
    _initResources();
    deleteChunks();
}

void LevelRenderer::onAppResumed() {
    _initResources();
    allChanged();
}
