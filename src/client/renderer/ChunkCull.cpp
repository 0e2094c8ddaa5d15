#include "client/renderer/ChunkCull.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "client/renderer/GuardBand.h"
#include "client/renderer/RenderChunk.h"
#include "client/renderer/culling/FrustumCuller.h"
#include "math/Mth.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

namespace {

constexpr int CHUNK_SIZE = 16;

// Floor division, also for negative values.
int floorDiv(int a, int b) {
    int q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

} // namespace

void ChunkCull::clear() {
    nearChunks.clear();
    farChunks.clear();
}

void ChunkCull::cull(const Grid& grid, Level* level, const FrustumCuller* culler, const Vec3& cameraPos,
                     const Vec3& eye, float renderDistance, const CullingSwitches& switches) {
    nearChunks.clear();
    farChunks.clear();
    occluded = 0;
    slices.occlusion = nullptr;
    const size_t count = grid.chunks.size();
    nearChunks.reserve(count);
    farChunks.reserve(count);
    const float farFrom = 0.5f * renderDistance * renderDistance;
    walked = switches.walk && culler != nullptr;
    if (walked) walkSections(grid, level, *culler, eye);
    const bool occluding = switches.occlusion && culler != nullptr && !opaqueNearEye(level, *culler, eye);
    slices.ready = culler != nullptr;
    if (culler != nullptr) {
        slices.view = culler->data;
        slices.uncut = ClipVolume(culler->data.clip, static_cast<float>(GuardBand::LEAST));
        slices.origin = Vec3(culler->xOff, culler->yOff, culler->zOff);
    }
    holes.clear();
    for (size_t slot = 0; slot < count; ++slot) {
        RenderChunk* chunk = grid.chunks[slot].get();
        // Faces drawn may not match the cells: not yet built, changed since,
        // or holding cubes that draw nothing.
        const bool stale = !chunk->built || chunk->isDirty() || chunk->holdsUndrawnOpaque();
        if (chunk->built && chunk->allEmpty) {
            chunk->visible = false;
            // Cubes placed since the empty build are not drawn yet.
            if (occluding && stale && culler->isVisible(chunk->bb) && shownByWalk(grid, *chunk)) {
                holes.push_back(chunk);
            }
            continue;
        }
        chunk->visible = culler == nullptr || culler->isVisible(chunk->bb);
        if (!chunk->visible || !shownByWalk(grid, *chunk)) continue;
        if (occluding && stale) holes.push_back(chunk);
        const float dx = cameraPos.x - static_cast<float>(chunk->xm);
        const float dy = (cameraPos.y - static_cast<float>(chunk->ym)) * 2.0f;
        const float dz = cameraPos.z - static_cast<float>(chunk->zm);
        const float key = dx * dx + dy * dy + dz * dz;
        (key >= farFrom ? farChunks : nearChunks).push_back({key, static_cast<int>(slot), chunk});
    }
    std::sort(nearChunks.begin(), nearChunks.end());
    std::sort(farChunks.begin(), farChunks.end());
    occlusionSeconds = 0.0;
    if (occluding) {
        const auto start = std::chrono::steady_clock::now();
        occlude(*culler);
        occlusionSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    kept = static_cast<int>(nearChunks.size() + farChunks.size());
}

void ChunkCull::walkSections(const Grid& grid, Level* level, const FrustumCuller& culler, const Vec3& from) {
    // After a resort the grid is the box of sections from (minX, 0, minZ).
    walk.resize(grid.xChunks, grid.yChunks, grid.zChunks);
    for (const auto& chunk : grid.chunks) {
        walk.setSection((chunk->x - grid.minX) / CHUNK_SIZE, chunk->y / CHUNK_SIZE,
                        (chunk->z - grid.minZ) / CHUNK_SIZE, chunk->getLinks(), culler.isVisible(chunk->bb));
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
    walk.walk(floorDiv(ex - grid.minX, CHUNK_SIZE), floorDiv(ey, CHUNK_SIZE), floorDiv(ez - grid.minZ, CHUNK_SIZE));
}

bool ChunkCull::shownByWalk(const Grid& grid, const RenderChunk& chunk) const {
    return !walked || walk.isShown((chunk.x - grid.minX) / CHUNK_SIZE, chunk.y / CHUNK_SIZE,
                                   (chunk.z - grid.minZ) / CHUNK_SIZE);
}

bool ChunkCull::opaqueNearEye(Level* level, const FrustumCuller& view, const Vec3& from) {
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

void ChunkCull::occlude(const FrustumCuller& view) {
    occlusion.begin(view.data.clip);
    const float ox = view.xOff, oy = view.yOff, oz = view.zOff;
    slices.occlusion = &occlusion;
    for (const RenderChunk* hole : holes) {
        const AABB& b = hole->bb;
        occlusion.addHole(b.minX - ox, b.minY - oy, b.minZ - oz, b.maxX - ox, b.maxY - oy, b.maxZ - oz);
    }
    for (ChunkMap* list : {&nearChunks, &farChunks}) {
        size_t passed = 0;
        for (const SortedChunk& entry : *list) {
            const RenderChunk& chunk = *entry.chunk;
            const AABB& b = chunk.getDrawnBounds();
            if (occlusion.isHidden(b.minX - ox, b.minY - oy, b.minZ - oz, b.maxX - ox, b.maxY - oy, b.maxZ - oz)) {
                ++occluded;
                continue;
            }
            (*list)[passed++] = entry;
            // Far sections hide little beyond them for what their boxes cost.
            if (list == &farChunks || !chunk.built || chunk.isDirty() || chunk.holdsUndrawnOpaque()) continue;
            const float x = static_cast<float>(chunk.x) - ox, y = static_cast<float>(chunk.y) - oy,
                        z = static_cast<float>(chunk.z) - oz;
            for (const SectionOccluders::Box& box : chunk.getOccluders()) {
                occlusion.addOccluder(x + box.x0, y + box.y0, z + box.z0, x + box.x1, y + box.y1, z + box.z1);
            }
        }
        list->resize(passed);
    }
}
