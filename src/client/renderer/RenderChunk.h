#pragma once

#include <memory>

#include "client/renderer/FacingRuns.h"
#include "client/renderer/KeptSpans.h"
#include "client/renderer/MeshBuffer.h"
#include "client/renderer/OrderedSlices.h"
#include "client/renderer/Tesselator.h"
#include "client/renderer/culling/SectionLinks.h"
#include "client/renderer/culling/SectionOccluders.h"
#include "math/AABB.h"

class Entity;
class Level;

// One 16 × 16 × 16 block section of the level renderer's grid with a mesh per
// render layer (0 opaque, 1 alpha-tested, 2 blended, 3 leaves). Rebuilding
// reads the level through a region one block wider than the section and
// tessellates every tile into the layer it asks for. Vertices are relative to
// the origin; each mesh keeps the origin as its position. The quads of the
// layers drawn without blending are sorted by facing (FacingRuns).
class RenderChunk {
public:
    static constexpr int LAYERS = 4;

    // How a closed layer batch reaches its mesh: the GL upload by default;
    // GL-free code and tests pass their own. An empty batch empties the mesh.
    using MeshUpload = void (*)(MeshBuffer& mesh, const Tesselator::Batch& batch);
    static void uploadToGL(MeshBuffer& mesh, const Tesselator::Batch& batch);
    // Whether that upload keeps the corners as integers where they all lie
    // on their grid (ShortPositions); on in play, the picture the same.
    static bool shortPositions;

    // Rebuilds since the last resetUpdates().
    static int updates;
    static void resetUpdates() { updates = 0; }

    RenderChunk(Level* level, int x, int y, int z, int size, int listBase);

    // Moves the chunk; a new origin makes it dirty, not built and not visible.
    void setPos(int x, int y, int z);
    // Rebuilds the meshes when dirty; leaves the dirty flag for the caller.
    void rebuild();
    // All layers empty, not visible, not built.
    void reset();

    void setDirty() { dirty = true, ++changes; }
    void setClean() { dirty = false, ++changes; }
    bool isDirty() const { return dirty; }
    // Counts up whenever what a cull reads of the chunk may change (its
    // place, flags, links, occluders or drawn box), so that a cull can tell
    // an unchanged grid from the sum over its chunks.
    unsigned getChangeCount() const { return changes; }

    MeshBuffer& getRenderChunk(int layer) { return meshes[layer]; }
    // The facing runs of a layer's quads; empty for the blended layer, whose
    // quads keep the order they were built in.
    const FacingRuns& getFacing(int layer) const { return facing[layer] ? *facing[layer] : NO_FACING; }
    // The blended layer's quads cut into slices in their order; empty for the
    // other layers.
    const OrderedSlices& getOrdered() const { return ordered ? *ordered : NO_ORDER; }
    // Vertices the layer's last build produced.
    int getVertexCount(int layer) const { return vertexCounts[layer]; }
    bool isEmpty(int layer) const { return empty[layer]; }
    // Which faces of the section see each other through its cells, as of
    // the last build; every face linked to every other before the first
    // build and while dirty, when the cells may have changed.
    SectionLinks getLinks() const { return built && !dirty ? links : SectionLinks::open(); }
    // Boxes of opaque cubes of the section as of the last build (in its own
    // cells), none before the first build.
    const SectionOccluders& getOccluders() const { return occluders; }
    // The last build found a tile counted as an opaque cube that does not
    // draw as one (an invisible tile): its neighbours leave out their faces
    // towards it, so sight passes through it.
    bool holdsUndrawnOpaque() const { return undrawnOpaque; }
    // A box (world coordinates) holding every vertex of the last build's
    // meshes; the section's box when they could not be read.
    const AABB& getDrawnBounds() const { return drawnBounds; }
    // The last build drew cut-out faces whose texture changes from frame to
    // frame (fire): the depths they leave change with it.
    bool flickers() const { return flickering; }
    // The spans of a layer (not the blended one) a still view draws, made on
    // first use and kept; only the thread drawing the layer touches them.
    KeptSpans& keptSpans(int layer) {
        if (!kept[layer]) kept[layer] = std::make_unique<KeptSpans>();
        return *kept[layer];
    }

    float distanceToSqr(const Entity* e) const;
    // The same with the vertical difference counted double.
    float squishedDistanceToSqr(const Entity* e) const;

    // List numbers of the layers (list base + layer), or -1 when the chunk
    // is not visible or the layer is empty.
    int getList(int layer) const;
    int getAllLists(int* out, int n, int layer) const;
    void translateToPos() const;

    Level* level;
    int x = -999, y = -999, z = -999;
    int xs, ys, zs;
    bool empty[LAYERS] = {true, true, true, true};
    int xm = 0, ym = 0, zm = 0; // the centre
    float radius;
    AABB bb;
    int id = 0;
    bool visible = false;
    bool touchedSky = false;

private:
    // Beside the box and the visible flag: a cull reads all three of every
    // chunk each frame.
    unsigned changes = 0;

public:
    MeshBuffer meshes[LAYERS];
    Tesselator* tesselator;
    int listBase;
    bool built = false;
    bool dirty = false;
    bool allEmpty = true;
    MeshUpload upload = uploadToGL;

private:
    // Runs of a layer that none of its chunk's builds gave quads to: a
    // grid's sections are mostly air or beyond the world.
    static const FacingRuns NO_FACING;
    static const OrderedSlices NO_ORDER;

    int vertexCounts[LAYERS] = {0, 0, 0, 0};
    // Made by the first build that sorts quads into the layer, and kept.
    std::unique_ptr<FacingRuns> facing[LAYERS];
    // Made by the first build that gives the blended layer quads, and kept.
    std::unique_ptr<OrderedSlices> ordered;
    std::unique_ptr<KeptSpans> kept[LAYERS];
    SectionLinks links = SectionLinks::open();
    SectionOccluders occluders;
    AABB drawnBounds;
    bool undrawnOpaque = false;
    bool flickering = false;
};
