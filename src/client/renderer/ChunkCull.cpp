#include "client/renderer/ChunkCull.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>

#include "client/renderer/GuardBand.h"
#include "client/renderer/RenderChunk.h"
#include "client/renderer/culling/FrustumCuller.h"
#include "math/Mth.h"
#include "world/level/Level.h"
#include "world/tile/Tile.h"

static_assert(SectionOccluders::MAX_BOXES <= 64, "a chunk's boxes are marked idle by the bits of 64");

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
    lastValid = false;
    sameView = sameInputs = false;
    slots.clear();
    slotsOf = nullptr;
}

bool ChunkCull::Inputs::operator==(const Inputs& o) const {
    const auto same = [](const Vec3& a, const Vec3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; };
    return chunks == o.chunks && count == o.count && xChunks == o.xChunks && yChunks == o.yChunks &&
           zChunks == o.zChunks && minX == o.minX && minZ == o.minZ && viewed == o.viewed &&
           (!viewed || (std::memcmp(&view, &o.view, sizeof view) == 0 && xOff == o.xOff && yOff == o.yOff &&
                        zOff == o.zOff)) &&
           same(cameraPos, o.cameraPos) && same(eye, o.eye) && renderDistance == o.renderDistance &&
           walk == o.walk && occlusion == o.occlusion && farBoxes == o.farBoxes && inOpaque == o.inOpaque && opaqueNear == o.opaqueNear;
}

void ChunkCull::cull(const Grid& grid, Level* level, const FrustumCuller* culler, const Vec3& cameraPos,
                     const Vec3& eye, float renderDistance, const CullingSwitches& switches) {
    const auto started = std::chrono::steady_clock::now();
    const size_t count = grid.chunks.size();
    Inputs in;
    in.chunks = grid.chunks.data();
    in.count = count;
    in.xChunks = grid.xChunks, in.yChunks = grid.yChunks, in.zChunks = grid.zChunks;
    in.minX = grid.minX, in.minZ = grid.minZ;
    in.viewed = culler != nullptr;
    if (culler != nullptr) {
        in.view = culler->data;
        in.xOff = culler->xOff, in.yOff = culler->yOff, in.zOff = culler->zOff;
    }
    in.cameraPos = cameraPos;
    in.eye = eye;
    in.renderDistance = renderDistance;
    in.walk = switches.walk && culler != nullptr;
    in.occlusion = switches.occlusion && culler != nullptr;
    in.farBoxes = in.occlusion && switches.farBoxes;
    // The tiles at the eye change without the chunks around them when
    // those are dirty already: they are read every time.
    in.inOpaque = in.walk && eyeInOpaque(level, eye);
    in.opaqueNear = in.occlusion && opaqueNearEye(level, *culler, eye);
    // With the view and the grid's place unchanged, the sections in view
    // are those of the last cull, and only they can change its result.
    sameInputs = lastValid && in == last;
    const bool same = sameInputs && !changedInView(grid, culler != nullptr);
    sameView = same;
    // A view that stays still keeps a picture that every box had its try
    // at: boxes idle at the last view may not be at this one.
    reused = same && triedAll;
    if (reused) {
        occlusionSeconds = 0.0;
        cullSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return;
    }
    refreshSlots(grid);
    nearChunks.clear();
    farChunks.clear();
    occluded = 0;
    occludersTried = 0;
    slices.occlusion = nullptr;
    nearChunks.reserve(count);
    farChunks.reserve(count);
    const float farFrom = 0.5f * renderDistance * renderDistance;
    if (culler != nullptr) testView(grid, *culler);
    walked = in.walk;
    if (walked) walkSections(grid, in.inOpaque, eye);
    const bool occluding = in.occlusion && !in.opaqueNear;
    triedAll = !occluding;
    slices.ready = culler != nullptr;
    if (culler != nullptr) {
        slices.view = culler->data;
        slices.uncut = ClipVolume(culler->data.clip, static_cast<float>(GuardBand::LEAST));
        slices.origin = Vec3(culler->xOff, culler->yOff, culler->zOff);
    }
    holes.clear();
    for (size_t i = 0; i < count; ++i) {
        const Slot& slot = slots[i];
        RenderChunk* chunk = grid.chunks[i].get();
        const bool seen = culler == nullptr || inView[i] != 0;
        if (slot.builtEmpty) {
            if (chunk->visible) chunk->visible = false;
            // Cubes placed since the empty build are not drawn yet.
            if (occluding && slot.stale && seen && shownByWalk(grid, slot)) holes.push_back(chunk);
            continue;
        }
        if (chunk->visible != seen) chunk->visible = seen;
        if (!seen || !shownByWalk(grid, slot)) continue;
        if (occluding && slot.stale) holes.push_back(chunk);
        const float dx = cameraPos.x - slot.xm;
        const float dy = (cameraPos.y - slot.ym) * 2.0f;
        const float dz = cameraPos.z - slot.zm;
        const float key = dx * dx + dy * dy + dz * dz;
        (key >= farFrom ? farChunks : nearChunks).push_back({key, static_cast<int>(i), chunk});
    }
    std::sort(nearChunks.begin(), nearChunks.end());
    std::sort(farChunks.begin(), farChunks.end());
    occlusionSeconds = 0.0;
    if (occluding) {
        const auto start = std::chrono::steady_clock::now();
        occlude(*culler, in.farBoxes, same, switches.boxThreads);
        occlusionSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    kept = static_cast<int>(nearChunks.size() + farChunks.size());
    last = in;
    lastValid = true;
    cullSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
}

bool ChunkCull::changedInView(const Grid& grid, bool viewed) const {
    if (slotsOf != grid.chunks.data() || slots.size() != grid.chunks.size() || inView.size() != slots.size()) {
        return true;
    }
    for (size_t i = 0; i < slots.size(); ++i) {
        if ((!viewed || inView[i] != 0) && slots[i].changes != grid.chunks[i]->getChangeCount()) return true;
    }
    return false;
}

void ChunkCull::refreshSlots(const Grid& grid) {
    const size_t count = grid.chunks.size();
    if (slotsOf != grid.chunks.data() || slots.size() != count) {
        slots.assign(count, Slot());
        slotsOf = grid.chunks.data();
    }
    for (size_t i = 0; i < count; ++i) {
        const RenderChunk& chunk = *grid.chunks[i];
        Slot& slot = slots[i];
        const unsigned changes = chunk.getChangeCount();
        if (slot.known && slot.changes == changes) continue;
        slot.changes = changes;
        slot.known = true;
        // Faces drawn may not match the cells: not yet built, changed since,
        // or holding cubes that draw nothing.
        slot.stale = !chunk.built || chunk.isDirty() || chunk.holdsUndrawnOpaque();
        slot.builtEmpty = chunk.built && chunk.allEmpty;
        slot.x = chunk.x, slot.y = chunk.y, slot.z = chunk.z;
        slot.xm = static_cast<float>(chunk.xm), slot.ym = static_cast<float>(chunk.ym);
        slot.zm = static_cast<float>(chunk.zm);
        slot.bb = chunk.bb;
        slot.links = chunk.getLinks();
        slot.idleBoxes = 0;
    }
}

void ChunkCull::testView(const Grid& grid, const FrustumCuller& culler) {
    const size_t count = grid.chunks.size();
    inView.resize(count);
    const float ox = culler.xOff, oy = culler.yOff, oz = culler.zOff;
    const int column = grid.xChunks; // slots between sections stacked in a column
    for (int k = 0; k < grid.zChunks; ++k) {
        for (int i = 0; i < grid.xChunks; ++i) {
            const size_t base = static_cast<size_t>(i + grid.xChunks * grid.yChunks * k);
            // The column's box holds each of its sections' boxes.
            float x0 = std::numeric_limits<float>::max(), y0 = x0, z0 = x0;
            float x1 = -x0, y1 = -x0, z1 = -x0;
            for (int j = 0; j < grid.yChunks; ++j) {
                const AABB& b = slots[base + static_cast<size_t>(column * j)].bb;
                x0 = std::min(x0, b.minX), y0 = std::min(y0, b.minY), z0 = std::min(z0, b.minZ);
                x1 = std::max(x1, b.maxX), y1 = std::max(y1, b.maxY), z1 = std::max(z1, b.maxZ);
            }
            const int side = culler.data.cubeSide(x0 - ox, y0 - oy, z0 - oz, x1 - ox, y1 - oy, z1 - oz);
            for (int j = 0; j < grid.yChunks; ++j) {
                const size_t slot = base + static_cast<size_t>(column * j);
                inView[slot] = side != 0 ? side > 0 : culler.isVisible(slots[slot].bb);
            }
        }
    }
}

bool ChunkCull::eyeInOpaque(Level* level, const Vec3& from) {
    const int ex = Mth::floor(from.x), ey = Mth::floor(from.y), ez = Mth::floor(from.z);
    return level != nullptr && ey >= 0 && ey <= Level::MAX_Y && Tile::solid[level->getTile(ex, ey, ez) & 255];
}

void ChunkCull::walkSections(const Grid& grid, bool inOpaque, const Vec3& from) {
    // After a resort the grid is the box of sections from (minX, 0, minZ).
    walk.resize(grid.xChunks, grid.yChunks, grid.zChunks);
    for (size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        walk.setSection((slot.x - grid.minX) / CHUNK_SIZE, slot.y / CHUNK_SIZE, (slot.z - grid.minZ) / CHUNK_SIZE,
                        slot.links, inView[i] != 0);
    }
    // From inside an opaque cube the sight passes through its neighbours,
    // which draw no faces towards it: nothing can be traced.
    if (inOpaque) {
        walk.reachAllInView();
        return;
    }
    const int ex = Mth::floor(from.x), ey = Mth::floor(from.y), ez = Mth::floor(from.z);
    walk.walk(floorDiv(ex - grid.minX, CHUNK_SIZE), floorDiv(ey, CHUNK_SIZE), floorDiv(ez - grid.minZ, CHUNK_SIZE));
}

bool ChunkCull::shownByWalk(const Grid& grid, const Slot& slot) const {
    return !walked ||
           walk.isShown((slot.x - grid.minX) / CHUNK_SIZE, slot.y / CHUNK_SIZE, (slot.z - grid.minZ) / CHUNK_SIZE);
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

bool ChunkCull::addsBoxes(const SortedChunk& entry, bool far, bool farBoxes) const {
    const RenderChunk& chunk = *entry.chunk;
    // Far hills hide the land beyond them: with farBoxes the far sections'
    // boxes count too.
    return (!far || farBoxes) && chunk.built && !chunk.isDirty() && !chunk.holdsUndrawnOpaque();
}

void ChunkCull::occlude(const FrustumCuller& view, bool farBoxes, bool stillView, int helpers) {
    // The helpers read the view the picture begins with.
    if (shapes) shapes->settle();
    if (helpers <= 0) {
        shapes.reset();
    } else if (!shapes || shapes->helperCount() != helpers) {
        shapes = std::make_unique<OccluderShapes>(helpers);
    }
    occlusion.begin(view.data.clip);
    occludersTried = 0;
    const bool tryAll = occlusionRound++ % ALL_BOXES_EVERY == 0 || stillView;
    triedAll = true;
    const float ox = view.xOff, oy = view.yOff, oz = view.zOff;
    slices.occlusion = &occlusion;
    for (const RenderChunk* hole : holes) {
        const AABB& b = hole->bb;
        occlusion.addHole(b.minX - ox, b.minY - oy, b.minZ - oz, b.maxX - ox, b.maxY - oy, b.maxZ - oz);
    }
    // A box of a chunk in the picture's units.
    const auto boxOf = [&](const RenderChunk& chunk, const SectionOccluders::Box& box) {
        const float x = static_cast<float>(chunk.x) - ox, y = static_cast<float>(chunk.y) - oy,
                    z = static_cast<float>(chunk.z) - oz;
        return OccluderShapes::Box{x + box.x0, y + box.y0, z + box.z0, x + box.x1, y + box.y1, z + box.z1};
    };
    // A box that changed no pixel at its last try most likely changes none
    // now: it waits for the next round that tries all.
    const auto tried = [&](const Slot& slot, int b) { return tryAll || (slot.idleBoxes & (uint64_t{1} << b)) == 0; };
    if (shapes) {
        // Every box each entry would try, in the order they are tried, so
        // the helpers shape them while the sections are tested and drawn.
        std::vector<OccluderShapes::Box>& pending = shapes->pending();
        pending.clear();
        firstBox.clear();
        for (const ChunkMap* list : {&nearChunks, &farChunks}) {
            for (const SortedChunk& entry : *list) {
                firstBox.push_back(pending.size());
                if (!addsBoxes(entry, list == &farChunks, farBoxes)) continue;
                const Slot& slot = slots[static_cast<size_t>(entry.slot)];
                const SectionOccluders& boxes = entry.chunk->getOccluders();
                for (int b = 0; b < boxes.count(); ++b) {
                    if (tried(slot, b)) pending.push_back(boxOf(*entry.chunk, boxes.box(b)));
                }
            }
        }
        firstBox.push_back(pending.size());
        shapes->start(occlusion);
    }
    size_t at = 0; // the entry, counting the near ones and then the far ones
    for (ChunkMap* list : {&nearChunks, &farChunks}) {
        size_t passed = 0;
        for (const SortedChunk& entry : *list) {
            const size_t index = at++;
            const RenderChunk& chunk = *entry.chunk;
            const AABB& b = chunk.getDrawnBounds();
            if (occlusion.isHidden(b.minX - ox, b.minY - oy, b.minZ - oz, b.maxX - ox, b.maxY - oy, b.maxZ - oz)) {
                ++occluded;
                continue;
            }
            (*list)[passed++] = entry;
            if (!addsBoxes(entry, list == &farChunks, farBoxes)) continue;
            Slot& slot = slots[static_cast<size_t>(entry.slot)];
            uint64_t idle = 0;
            size_t shape = shapes ? firstBox[index] : 0;
            const SectionOccluders& boxes = chunk.getOccluders();
            for (int b = 0; b < boxes.count(); ++b) {
                const uint64_t bit = uint64_t{1} << b;
                if (!tried(slot, b)) {
                    idle |= bit;
                    triedAll = false;
                    continue;
                }
                ++occludersTried;
                bool changed;
                if (shapes) {
                    changed = occlusion.drawShape(shapes->get(shape++));
                } else {
                    const OccluderShapes::Box o = boxOf(chunk, boxes.box(b));
                    changed = occlusion.addOccluder(o.x0, o.y0, o.z0, o.x1, o.y1, o.z1);
                }
                if (!changed) idle |= bit;
            }
            slot.idleBoxes = idle;
        }
        list->resize(passed);
    }
    // The helpers take no more boxes of this picture; the next one waits
    // for any they are still shaping.
    if (shapes) shapes->close();
}
