/*
 * Builds the meshes of one section of the world, one for each render layer, with the data used to
 * cull it. setPos() moves the section and marks it dirty; rebuild() then snapshots the tiles,
 * tesselates them layer by layer, sorts or slices the quads and uploads them. Vertices are kept
 * relative to the section's corner, so a draw has to translate to it. Builds share static scratch
 * buffers and one tesselator, so they may run on one thread only and never inside each other.
 */
#include "client/renderer/RenderChunk.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>
#include <unordered_map>

#include <epoxy/gl.h>

#include "client/renderer/ShortPositions.h"
#include "client/renderer/SurfaceMerge.h"
#include "client/renderer/culling/SectionFloodFill.h"
#include "client/renderer/tile/TileRenderer.h"
#include "client/renderer/tile/TileSnapshot.h"
#include "world/entity/Entity.h"
#include "world/level/Region.h"
#include "world/level/chunk/LevelChunk.h"
#include "world/tile/Tile.h"

int RenderChunk::updates = 0;
bool RenderChunk::shortPositions = true;
const FacingRuns RenderChunk::NO_FACING;
const OrderedSlices RenderChunk::NO_ORDER;

namespace {

// Grows [lo, hi] to hold the positions (three floats at the start of each
// vertex) of the batch.
void growBounds(const Tesselator::Batch& batch, float* lo, float* hi) {
    // Positions here are relative to the section; rebuild() adds its corner when it makes
    // drawnBounds.
    for (int v = 0; v < batch.vertexCount; ++v) {
        float p[3];
        std::memcpy(p, batch.vertices + static_cast<size_t>(v) * batch.format->stride, sizeof p);
        for (int a = 0; a < 3; ++a) lo[a] = std::min(lo[a], p[a]), hi[a] = std::max(hi[a], p[a]);
    }
}

// The short form of a layout the tesselator made (and keeps), made once.
const MeshBuffer::VertexFormat* shortFormOf(const MeshBuffer::VertexFormat* format) {
    // Keyed by the layout's address, so a layout must outlive its entry. The short form is held by
    // pointer, so its own address stays the same as the map grows, which the meshes that keep it
    // rely on.
    static std::unordered_map<const MeshBuffer::VertexFormat*, std::unique_ptr<MeshBuffer::VertexFormat>> made;
    std::unique_ptr<MeshBuffer::VertexFormat>& entry = made[format];
    if (!entry) {
        MeshBuffer::VertexFormat to;
        // The entry stays null, so a layout with no short form is asked about again at the next
        // call.
        if (!ShortPositions::shortForm(*format, to)) return nullptr;
        entry = std::make_unique<MeshBuffer::VertexFormat>(to);
    }
    return entry.get();
}

// The shapes whose faces are drawn exactly when the neighbour behind them is
// not an opaque cube: the plain block and the log.
bool drawsAsBlock(Tile* tile) {
    const int shape = tile->getRenderShape();
    return shape == 0 || shape == 31;
}

} // namespace

void RenderChunk::uploadToGL(MeshBuffer& mesh, const Tesselator::Batch& batch) {
    if (batch.vertexCount == 0) {
        mesh.reset();
        return;
    }
    // Reuses the mesh's buffer names, so a rebuild takes none from the pool.
    // Uploads run on the main thread only.
    static ShortPositions::Bytes compact;
    // Falls back to the float layout when short positions are off, the layout has no short form or
    // the positions cannot be converted.
    const MeshBuffer::VertexFormat* format = shortPositions ? shortFormOf(batch.format) : nullptr;
    if (format != nullptr && ShortPositions::convert(batch.vertices, batch.vertexCount, *batch.format, compact)) {
        mesh.load(format, compact.data(), batch.vertexCount, batch.indices, batch.indexCount, batch.indexSize,
                  batch.mode);
        return;
    }
    mesh.load(batch.format, batch.vertices, batch.vertexCount, batch.indices, batch.indexCount, batch.indexSize,
              batch.mode);
}

// The radius is half the diagonal of the cube: for size 16, sqrt(768) / 2, about 13.86.
RenderChunk::RenderChunk(Level* level, int x, int y, int z, int size, int listBase)
    : level(level), xs(size), ys(size), zs(size),
      radius(std::sqrt(static_cast<float>(3 * size * size)) * 0.5f), tesselator(&Tesselator::instance),
      listBase(listBase) {
    setPos(x, y, z);
}

void RenderChunk::setPos(int nx, int ny, int nz) {
    // The same position keeps the finished build; a new one discards it.
    if (nx == x && ny == y && nz == z) return;
    x = nx;
    y = ny;
    z = nz;
    // The centre, from which distances are measured: x 32 with size 16 gives 40.
    xm = x + xs / 2;
    ym = y + ys / 2;
    zm = z + zs / 2;
    // One block wider and two taller, so tiles that reach into the next
    // section are not culled with it.
    bb = AABB(static_cast<float>(x - 1), static_cast<float>(y), static_cast<float>(z - 1),
              static_cast<float>(x + xs + 1), static_cast<float>(y + ys + 2), static_cast<float>(z + zs + 1));
    // Comes after bb is set, because reset() copies it into drawnBounds.
    reset();
    dirty = true;
}

// Forgets the build without touching the meshes: the empty flags alone keep getList() from
// offering them. Until the next rebuild the culling data takes its widest values, with all links
// open, no occluders and the whole box as drawn bounds, so nothing is hidden on account of an old
// build.
void RenderChunk::reset() {
    ++changes;
    for (bool& e : empty) e = true;
    allEmpty = true;
    visible = false;
    built = false;
    links = SectionLinks::open();
    occluders.clear();
    drawnBounds = bb;
    undrawnOpaque = false;
    flickering = false;
}

void RenderChunk::rebuild() {
    if (!dirty) return;
    ++updates;
    // Goes up on every reset and every rebuild that runs, so a changed value means the section's
    // data may differ.
    ++changes;
    for (int layer = 0; layer < LAYERS; ++layer) {
        empty[layer] = true;
        vertexCounts[layer] = 0;
    }
    allEmpty = true;
    // A static flag, cleared before the world is read and copied into the member at the end, so
    // that it speaks for this build alone.
    LevelChunk::touchedSky = false;

    // One block more on each side, as faces at the section's edge depend on the neighbours across
    // it.
    Region region(level, x - 1, y - 1, z - 1, x + xs + 1, y + ys + 1, z + zs + 1);
    // One snapshot serves every build: all builds run on the main thread.
    static TileSnapshot snapshot;
    snapshot.fill(&region, x, y, z);
    TileRenderer tiles(&snapshot);
    Tesselator& t = *tesselator;
    const Tesselator::Batch none;
    // Per build, as the graphics mode may change what a tile answers.
    int8_t layerOf[Tile::NUM_TILES];
    bool blockShaped[Tile::NUM_TILES];
    bool undrawnCube[Tile::NUM_TILES];
    bool animatedCutOut[Tile::NUM_TILES];
    for (int id = 0; id < Tile::NUM_TILES; ++id) {
        Tile* tile = Tile::tiles[id];
        animatedCutOut[id] = tile != nullptr && tile == Tile::fire;
        // Ids with no tile get -1, which the tile loop skips.
        layerOf[id] = static_cast<int8_t>(tile != nullptr ? tile->getRenderLayer() : -1);
        blockShaped[id] = tile != nullptr && drawsAsBlock(tile);
        // Solid tiles other than block-shaped ones of layer 0: undrawnOpaque records that the
        // section holds such a tile.
        undrawnCube[id] = tile != nullptr && Tile::solid[id] && !(blockShaped[id] && layerOf[id] == 0);
    }
    // The snapshot covers a 16-block section and its border.
    const bool snapshotted = xs == 16 && ys == 16 && zs == 16;
    const bool nothing = snapshotted && snapshot.sectionIsEmpty();
    // Open links and no occluders are the answer for an empty section, and the cautious one for a
    // size the snapshot does not fit.
    links = SectionLinks::open();
    occluders.clear();
    undrawnOpaque = false;
    flickering = false;
    if (snapshotted && !nothing) {
        static SectionFloodFill flood;
        static uint8_t opaque[SectionFloodFill::CELLS];
        snapshot.copySectionOpaque(opaque);
        links = flood.fill(opaque);
        occluders.build(opaque);
    }

    float lo[3], hi[3];
    // An inside-out box, so the first vertex sets both ends; if lo is still above hi after the
    // passes, no vertex was read.
    std::fill(lo, lo + 3, std::numeric_limits<float>::infinity());
    std::fill(hi, hi + 3, -std::numeric_limits<float>::infinity());
    bool boundsRead = true;

    // An empty section skips every pass, and the clean-up loop below then starts at layer 0.
    int layer = nothing ? LAYERS : 0;
    for (; layer < LAYERS; ++layer) {
        bool opened = false;
        bool drew = false;
        // Set when a tile belongs to a later pass. A section with tiles of layer 0 alone leaves it
        // false and ends after one pass instead of reading all its tiles again for each layer.
        bool higherLayer = false;
        for (int ty = y; ty < y + ys; ++ty) {
            for (int tz = z; tz < z + zs; ++tz) {
                for (int tx = x; tx < x + xs; ++tx) {
                    const int id = snapshotted ? snapshot.tileAt(tx, ty, tz) : snapshot.getTile(tx, ty, tz);
                    if (id <= 0) continue;
                    // The tesselator is opened at the first tile of any layer, so a pass over
                    // nothing but air never starts a batch.
                    if (!opened) {
                        opened = true;
                        t.begin(250);
                        // Makes positions relative to the section: a vertex at 1605.5 in a section
                        // at x 1600 is stored as 5.5. Small numbers keep their precision far from
                        // the origin.
                        t.offset(static_cast<float>(-x), static_cast<float>(-y), static_cast<float>(-z));
                    }
                    // Before the skips below, so that the first pass counts every tile, whatever
                    // its layer and whether or not it is enclosed.
                    if (layer == 0) undrawnOpaque |= undrawnCube[id & 255];
                    const int tileLayer = layerOf[id & 255];
                    if (tileLayer < 0) continue; // an unknown id in the data draws nothing
                    if (tileLayer == layer) {
                        // Most of a world is opaque cubes buried in opaque
                        // cubes, which show no face.
                        if (blockShaped[id & 255] && snapshotted && snapshot.isEnclosed(tx, ty, tz)) continue;
                        // The operator does not short-circuit, so each tile is tesselated even
                        // once drew is true.
                        drew |= tiles.tesselateInWorld(Tile::tiles[id & 255], tx, ty, tz);
                        flickering |= animatedCutOut[id & 255];
                    } else if (tileLayer > layer) {
                        higherLayer = true;
                    }
                }
            }
        }
        // Emptied before it is known whether this build sorts the layer, or runs of the last build
        // could be applied to a different mesh.
        if (facing[layer]) facing[layer]->clear();
        if (layer == 2 && ordered) ordered->clear();
        if (opened) {
            Tesselator::Batch batch = t.finishBatch();
            // Blended water keeps its order; the other layers go by facing.
            if (layer != 2 && batch.isQuadList()) {
                static FacingRuns::Bytes sorted;
                if (!facing[layer]) facing[layer] = std::make_unique<FacingRuns>();
                // The batch then points at the sorted copy, a buffer the next sort overwrites, so
                // the upload has to come before the next layer. The indices are left as they were.
                facing[layer]->sort(batch.vertices, batch.vertexCount, batch.format->stride, sorted);
                batch.vertices = sorted.data();
            } else if (layer == 2 && batch.isQuadList() && batch.format != nullptr &&
                       batch.format->offset(MeshBuffer::VertexFormat::POSITION) == 0) {
                if (!ordered) ordered = std::make_unique<OrderedSlices>();
                // Still water's tops join into larger faces, the cells they
                // stand for kept after the mesh's own faces.
                static SurfaceMerge surface;
                const bool joined = Tile::calmWater != nullptr &&
                                    surface.merge(batch.vertices, batch.vertexCount, *batch.format,
                                                  Tile::calmWater->getTexture(1));
                if (joined) {
                    batch.vertices = surface.vertices().data();
                    batch.vertexCount = surface.vertexCount();
                    // Six indices for every four vertices: 40 vertices are 10 quads and 60
                    // indices. The batch's own indices cover only the mesh as it was before the
                    // merge.
                    batch.indexCount = static_cast<unsigned>(batch.vertexCount / 4 * 6);
                    batch.indices = reinterpret_cast<const uint8_t*>(SurfaceMerge::quadIndices(batch.indexCount / 6));
                    batch.indexSize = 2;
                }
                // Slices are cut from the mesh's own quads only. The cells after them are reached
                // through the joined faces, and slicing them too would draw the same water twice.
                ordered->build(batch.vertices, joined ? static_cast<int>(surface.ownQuads() * 4) : batch.vertexCount,
                               batch.format->stride, joined ? &surface.joined() : nullptr);
            }
            if (batch.format != nullptr && batch.format->offset(MeshBuffer::VertexFormat::POSITION) == 0) {
                growBounds(batch, lo, hi);
            } else if (batch.vertexCount > 0) {
                // Vertices that cannot be read leave the bounds unknown, and the section's full
                // box is used instead.
                boundsRead = false;
            }
            upload(meshes[layer], batch);
            vertexCounts[layer] = batch.vertexCount;
            // The tesselator is shared, so the offset must not carry over to its next user.
            t.offset(0, 0, 0);
            // Takes both a tile that reported drawing and a vertex to show for it; otherwise the
            // layer stays marked empty and is given no list.
            if (drew && batch.vertexCount > 0) {
                empty[layer] = false;
                allEmpty = false;
            }
        } else {
            // The empty batch drops a mesh left from an earlier build.
            upload(meshes[layer], none);
        }
        if (!higherLayer) break;
    }
    // The layers above the last pass keep nothing from an earlier build.
    for (int rest = nothing ? 0 : layer + 1; rest < LAYERS; ++rest) {
        upload(meshes[rest], none);
        if (facing[rest]) facing[rest]->clear();
        if (rest == 2 && ordered) ordered->clear();
    }
    for (MeshBuffer& mesh : meshes) {
        // The owner's note of the origin, set on every mesh, even those with nothing to draw.
        mesh.x = static_cast<float>(x);
        mesh.y = static_cast<float>(y);
        mesh.z = static_cast<float>(z);
    }

    // A little wider, against rounding; empty meshes keep an empty box at
    // the origin, which nothing is drawn in.
    constexpr float PAD = 1.0f / 64.0f;
    if (!boundsRead) {
        drawnBounds = bb;
    } else if (lo[0] > hi[0]) {
        drawnBounds = AABB(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z), static_cast<float>(x),
                           static_cast<float>(y), static_cast<float>(z));
    } else {
        drawnBounds = AABB(static_cast<float>(x) + lo[0] - PAD, static_cast<float>(y) + lo[1] - PAD,
                           static_cast<float>(z) + lo[2] - PAD, static_cast<float>(x) + hi[0] + PAD,
                           static_cast<float>(y) + hi[1] + PAD, static_cast<float>(z) + hi[2] + PAD);
    }
    built = true;
    touchedSky = LevelChunk::touchedSky;
}

// From the entity to the section's centre, left squared, which is enough for comparing and spares
// the root.
float RenderChunk::distanceToSqr(const Entity* e) const {
    const float dx = e->x - static_cast<float>(xm);
    const float dy = e->y - static_cast<float>(ym);
    const float dz = e->z - static_cast<float>(zm);
    return dx * dx + dy * dy + dz * dz;
}

float RenderChunk::squishedDistanceToSqr(const Entity* e) const {
    const float dx = e->x - static_cast<float>(xm);
    // Height counts double, so four times once squared: 10 blocks up give 400 where 10 blocks
    // sideways give 100. Sections level with the entity thus rank as nearer.
    const float dy = (e->y - static_cast<float>(ym)) * 2.0f;
    const float dz = e->z - static_cast<float>(zm);
    return dx * dx + dy * dy + dz * dz;
}

// Each layer has its own number after listBase: base 30 and layer 2 give 32. A section that is not
// visible, or has nothing in the layer, gives -1.
int RenderChunk::getList(int layer) const {
    if (!visible || empty[layer]) return -1;
    return listBase + layer;
}

int RenderChunk::getAllLists(int* out, int n, int layer) const {
    if (!visible || empty[layer]) return n;
    // Writes at out[n] and returns the new count, so calls can be chained over many sections; the
    // caller must leave room for one more entry.
    out[n] = listBase + layer;
    return n + 1;
}

void RenderChunk::translateToPos() const {
    // Adds back the corner that rebuild() took off the vertices. It multiplies the current matrix,
    // so the caller has to save and restore that between sections.
    glTranslatef(static_cast<float>(x), static_cast<float>(y), static_cast<float>(z));
}
