/*
 * Draws chunk layers through the GL, leaving out quads that face away, lie outside the view or are
 * hidden. drawFarRange sets the matrix and state, drawFar walks the chunk list, and drawLayer
 * passes each mesh through takeTurn, which orders draws among threads and flushes a grown batch.
 * Inside that turn drawLayerNow picks the way: spans kept from an earlier frame, nothing for a
 * hidden section, ordered slices, the whole mesh, or spans chosen by facing and view. The scratch
 * vectors and counters are members shared by these steps, so one object must serve one thread at a
 * time.
 */
#include "client/renderer/ChunkLayerDraw.h"

#include <mutex>
#include <optional>

#include <epoxy/gl.h>

#include "client/renderer/EnableClientState.h"
#include "client/renderer/EnableState.h"
#include "client/renderer/FlushWait.h"
#include "client/renderer/GuardBand.h"
#include "client/renderer/MeshBuffer.h"
#include "client/renderer/RenderChunk.h"
#include "client/renderer/ShortPositions.h"
#include "client/renderer/culling/SliceCulling.h"

namespace {

// A mesh of integer corners is drawn with the model-view scaled to their
// unit, for the time of its draw.
class CornerUnit {
public:
    // A mesh without a format counts as unscaled. The push goes to whichever matrix stack is
    // current, so the matrix mode must be the same again when the destructor pops.
    explicit CornerUnit(const MeshBuffer& mesh)
        : scaled(mesh.getFormat() != nullptr && mesh.getFormat()->shortPositions) {
        if (!scaled) return;
        glPushMatrix();
        glScalef(ShortPositions::UNIT, ShortPositions::UNIT, ShortPositions::UNIT);
    }
    ~CornerUnit() {
        if (scaled) glPopMatrix();
    }
    // A copy would pop the same matrix twice.
    CornerUnit(const CornerUnit&) = delete;
    CornerUnit& operator=(const CornerUnit&) = delete;

private:
    bool scaled;
};

} // namespace

// The other's counts stay as they are, so adding it again without resetCounts in between counts
// its quads twice.
void ChunkLayerDraw::addCounts(const ChunkLayerDraw& other) {
    quads += other.quads;
    hiddenByPlanes += other.hiddenByPlanes;
    hiddenByDepthPicture += other.hiddenByDepthPicture;
    apart += other.apart;
}

// The size of a draw is taken from the growth of quads: 100 before and 340 after hand on 240. A
// draw passed in must therefore count there what it sends. It must not come back through takeTurn
// either, as the gate is a plain mutex that its holder cannot lock again; that is why the inner
// methods call drawMeshNow and not drawMesh.
template <typename Draw>
bool ChunkLayerDraw::takeTurn(Draw draw) {
    const long before = quads;
    bool drawn;
    if (turns.takesGate()) {
        // Held for the draw alone: the wait and the flush below run with the gate released, so
        // other threads can take their first draws meanwhile.
        const std::lock_guard<std::mutex> turn(DrawTurns::gate());
        drawn = draw();
    } else {
        drawn = draw();
    }
    if (turns.handed(quads - before)) {
        if (flushGate != nullptr) flushGate->waitOpen();
        glFlush();
    }
    return drawn;
}

bool ChunkLayerDraw::drawMesh(MeshBuffer& mesh) {
    return takeTurn([&] { return drawMeshNow(mesh); });
}

bool ChunkLayerDraw::drawLayer(RenderChunk& chunk, int layer, const SliceView& view,
                               const CullingSwitches& switches) {
    return takeTurn([&] { return drawLayerNow(chunk, layer, view, switches); });
}

bool ChunkLayerDraw::drawMeshNow(MeshBuffer& mesh) {
    if (mesh.getVertexCount() <= 2) return false;
    const CornerUnit unit(mesh);
    mesh.render();
    // Six indices make one quad, so 600 indices count as 100.
    quads += mesh.isValid() ? static_cast<long>(mesh.getIndexCount() / 6) : 0;
    return true;
}

bool ChunkLayerDraw::hiddenByDepth(RenderChunk& chunk, int layer, const SliceView& view) {
    if (view.depth == nullptr) return false;
    // The picture is asked in coordinates relative to the view's origin: a box from x 100 with the
    // origin at 96 is tested from 4.
    const AABB& b = chunk.getDrawnBounds();
    const Vec3& o = view.origin;
    if (!view.depth->isHidden(b.minX - o.x, b.minY - o.y, b.minZ - o.z, b.maxX - o.x, b.maxY - o.y, b.maxZ - o.z)) {
        return false;
    }
    hiddenByDepthPicture += static_cast<long>(chunk.getRenderChunk(layer).getIndexCount() / 6);
    return true;
}

bool ChunkLayerDraw::drawLayerNow(RenderChunk& chunk, int layer, const SliceView& view,
                                  const CullingSwitches& switches) {
    MeshBuffer& mesh = chunk.getRenderChunk(layer);
    const FacingRuns& runs = chunk.getFacing(layer);
    // Layer 2 is excluded because its quads must keep their order; drawOrdered tests its slices
    // instead.
    const bool planes = layer != 2 && switches.facing && runs.nonEmpty() != 0 && mesh.getIndexBuffer() != 0 &&
                        view.ready && switches.slices;
    // A still view's frames draw the spans its first frame with the depth
    // picture found, untested.
    KeptSpans* kept = planes && view.depth != nullptr ? &chunk.keptSpans(layer) : nullptr;
    // Part of the key because the clip switch decides whether spans are split into two lists;
    // spans kept under one setting would be grouped wrongly under the other.
    const unsigned keyed = switches.clip ? 1 : 0;
    // The key also holds the picture's serial and the chunk's change count, so a new picture or a
    // rebuilt mesh misses and is tested afresh. A hit adds the kept counts again, so the counters
    // read as if the tests had run.
    if (kept != nullptr && kept->holds(view.depth->serial(), chunk.getChangeCount(), keyed)) {
        if (kept->hidden) {
            hiddenByDepthPicture += static_cast<long>(mesh.getIndexCount() / 6);
            return false;
        }
        if (mesh.getVertexCount() <= 2) return false;
        hiddenByPlanes += kept->hiddenByPlanes;
        drawSpans(mesh, kept->visible, kept->clipped);
        return true;
    }
    // A section wholly behind the terrain's depths draws nothing there.
    if (hiddenByDepth(chunk, layer, view)) {
        // The empty lists are never drawn: a later hit sees the hidden flag and returns before
        // reading them.
        if (kept != nullptr) kept->keep(view.depth->serial(), chunk.getChangeCount(), keyed, true, 0, {}, {});
        return false;
    }
    if (layer == 2) return drawOrdered(chunk, mesh, view, switches);
    // Without facing runs or an index buffer there are no spans to pick from, so the mesh goes
    // whole.
    if (!switches.facing || runs.nonEmpty() == 0 || mesh.getIndexBuffer() == 0) return drawMeshNow(mesh);
    if (mesh.getVertexCount() <= 2) return false;
    // Reached when the view is not ready or the slices switch is off; only the facing of the runs
    // is tested then.
    if (!planes) {
        const CornerUnit unit(mesh);
        quads += mesh.drawShown(runs, eye.x - mesh.x, eye.y - mesh.y, eye.z - mesh.z);
        return true;
    }
    const bool split = switches.clip;
    // Two reference points are in play: the view tests place the mesh relative to view.origin,
    // while the facing test below takes the eye relative to the mesh. An eye at x 10 and a mesh at
    // x 16 give -6.
    const SliceCulling test(&view.view, view.occlusion, mesh.x - view.origin.x, mesh.y - view.origin.y,
                            mesh.z - view.origin.z, split ? &view.uncut : nullptr, view.depth);
    // Planes of faces outside the view or behind the occluders are left out.
    const unsigned left =
        runs.visibleSpans(eye.x - mesh.x, eye.y - mesh.y, eye.z - mesh.z, test, visible, split ? &clipped : nullptr);
    // visibleSpans gets no list for cut spans in this case, so clipped could still hold those of
    // an earlier mesh, and drawSpans would draw them from this one.
    if (!split) clipped.clear();
    hiddenByPlanes += left;
    if (kept != nullptr) kept->keep(view.depth->serial(), chunk.getChangeCount(), keyed, false, left, visible, clipped);
    drawSpans(mesh, visible, clipped);
    return true;
}

// Either list may be empty while the other is not. Quads of the cut list count in both quads and
// apart, so apart is a part of quads and not an addition to it.
void ChunkLayerDraw::drawSpans(MeshBuffer& mesh, const std::vector<FacingRuns::Span>& shown,
                               const std::vector<FacingRuns::Span>& cut) {
    if (shown.empty() && cut.empty()) return;
    const CornerUnit unit(mesh);
    mesh.bind();
    quads += mesh.drawQuadSpans(shown.data(), static_cast<int>(shown.size()));
    // The slices the GL must cut go in a draw of their own.
    if (cut.empty()) return;
    const unsigned apartQuads = mesh.drawQuadSpans(cut.data(), static_cast<int>(cut.size()));
    quads += apartQuads;
    apart += apartQuads;
}

bool ChunkLayerDraw::drawOrdered(RenderChunk& chunk, MeshBuffer& mesh, const SliceView& view,
                                 const CullingSwitches& switches) {
    const OrderedSlices& slices = chunk.getOrdered();
    const bool tested = view.ready && switches.slices && !slices.empty() && mesh.getIndexBuffer() != 0;
    // A mesh with joined faces holds their cells too: never drawn whole.
    if (!tested && !slices.hasJoined()) return drawMeshNow(mesh);
    if (mesh.getVertexCount() <= 2) return false;
    const CornerUnit unit(mesh);
    const float dx = mesh.x - view.origin.x, dy = mesh.y - view.origin.y, dz = mesh.z - view.origin.z;
    // An untested mesh with joined faces still goes through visibleSpans, with null for the view,
    // the occluders and the depths, because its spans must be chosen even when nothing is culled.
    const SliceCulling test(tested ? &view.view : nullptr, tested ? view.occlusion : nullptr, dx, dy, dz,
                            tested && switches.clip ? &view.uncut : nullptr, tested ? view.depth : nullptr);
    // Joined faces go as they are only where the GL draws them uncut.
    const SliceCulling uncut(nullptr, nullptr, dx, dy, dz, &view.uncut);
    hiddenByPlanes += slices.visibleSpans(test, visible, groupEnds, joinedFaces && tested ? &uncut : nullptr);
    // The mesh counts as drawn even when every slice was left out.
    if (visible.empty()) return true;
    mesh.bind();
    // Each run of spans alike as to being cut is one draw, in mesh order.
    unsigned from = 0;
    for (const unsigned end : groupEnds) {
        // groupEnds holds the end of each run: ends 3 and 5 draw spans 0 to 2, then 3 and 4.
        quads += mesh.drawQuadSpans(visible.data() + from, static_cast<int>(end - from));
        from = end;
    }
    return true;
}

int ChunkLayerDraw::drawFar(const ChunkMap& far, size_t from, size_t to, int layer, bool alphaTested,
                            bool secondLayer, const SliceView& view, const CullingSwitches& switches) {
    EnableState alpha(alphaTested ? GL_ALPHA_TEST : 0);
    // The alpha test may just have changed, so the next draw has to count as a first one.
    stateChanged();
    int drawn = 0;
    for (size_t i = from; i < to; ++i) {
        RenderChunk* chunk = far[i].chunk;
        // allEmpty is heeded only once the chunk is built; before that the vertex counts below
        // decide.
        if (chunk->built && chunk->allEmpty) continue;
        MeshBuffer& first = chunk->getRenderChunk(layer);
        MeshBuffer& second = chunk->getRenderChunk(3);
        const bool drawFirst = first.getVertexCount() > 2;
        const bool drawSecond = secondLayer && second.getVertexCount() > 2;
        if (!drawFirst && !drawSecond) continue;
        glPushMatrix();
        // One translation, taken from the mesh of layer 0, serves both layers of the chunk.
        const MeshBuffer& place = chunk->getRenderChunk(0);
        glTranslatef(place.x, place.y, place.z);
        if (drawSecond && drawLayer(*chunk, 3, view, switches)) ++drawn;
        if (drawFirst && drawLayer(*chunk, layer, view, switches)) ++drawn;
        glPopMatrix();
    }
    return drawn;
}

int ChunkLayerDraw::drawFarRange(const ChunkMap& far, size_t from, size_t to, bool fancy, const Vec3& cameraPos,
                                 const SliceView& view, const CullingSwitches& switches, bool fog) {
    if (from >= to) return 0;
    glPushMatrix();
    EnableClientState colors(GL_COLOR_ARRAY);
    EnableClientState uvs(GL_TEXTURE_COORD_ARRAY);
    EnableState fogState(fog ? GL_FOG : 0);
    // Declared last, so the guard band ends before the fog and array states do; without the clip
    // switch none is made.
    std::optional<GuardBand> band;
    if (switches.clip) band.emplace();
    glTranslatef(-cameraPos.x, -cameraPos.y, -cameraPos.z);
    stateChanged();
    // Leaves (layer 3) are opaque without fancy graphics and go with the
    // opaque pass; the cut-out layers need the alpha test.
    int drawn = drawFar(far, from, to, 0, false, !fancy, view, switches);
    // The two calls get opposite values for the second layer, so layer 3 is drawn in exactly one
    // of them; with fancy set it goes here, ahead of each chunk's layer 1.
    drawn += drawFar(far, from, to, 1, true, fancy, view, switches);
    glPopMatrix();
    return drawn;
}
