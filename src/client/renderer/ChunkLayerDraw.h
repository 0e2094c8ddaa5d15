#pragma once

#include <cstddef>
#include <vector>

#include "client/renderer/CullingSwitches.h"
#include "client/renderer/DrawTurns.h"
#include "client/renderer/FacingRuns.h"
#include "client/renderer/SortedChunk.h"
#include "client/renderer/culling/SliceView.h"
#include "math/Vec3.h"

class FlushWait;
class MeshBuffer;
class RenderChunk;

// One thread's drawing of chunk layers: the eye its facing and plane tests
// start from, its scratch spans, and what it handed the GL since its counts
// were reset. The main thread keeps one; each of the far pass's drawing
// threads another, which only that thread touches while its job is out.
// While several threads draw, each takes its turns (DrawTurns).
class ChunkLayerDraw {
public:
    Vec3 eye{0, 0, 0};
    long quads = 0;
    long hiddenByPlanes = 0; // quads the plane test left out
    long apart = 0;          // quads of slices the GL must cut, drawn apart
    long hiddenByDepthPicture = 0; // quads of the meshes of sections the depth picture left out whole
    // The blended layer's joined faces may be drawn as they are (their
    // program is bound); off, their cells are drawn instead.
    bool joinedFaces = false;
    // Where set, a batch flushed at its bound waits for this first.
    FlushWait* flushGate = nullptr;

    void resetCounts() { quads = hiddenByPlanes = apart = hiddenByDepthPicture = 0; }
    // Other threads draw chunks at once (on) or this one alone (off).
    void setSharing(bool on) { turns.setShared(on); }
    // The GL state changed (fog, the alpha test, the arrays, a texture):
    // the next draw is a first one.
    void stateChanged() { turns.stateChanged(); }
    void addCounts(const ChunkLayerDraw& other);

    // Draws the mesh whole when it holds more than two vertices.
    bool drawMesh(MeshBuffer& mesh);
    // A layer of a chunk at the current matrix, leaving out the quads of its
    // facing runs that cannot face the eye and, with the view ready, the
    // planes of faces the view tests hide; of the blended layer, which keeps
    // its order, the slices the view tests hide.
    bool drawLayer(RenderChunk& chunk, int layer, const SliceView& view, const CullingSwitches& switches);
    // Layers 0, 1 and 3 of chunks [from, to) of the list, with their state
    // (fog when asked for, as the far chunks have it and the near ones not;
    // the alpha test for the cut-out layers), the camera at cameraPos; the
    // number of meshes drawn.
    int drawFarRange(const ChunkMap& far, size_t from, size_t to, bool fancy, const Vec3& cameraPos,
                     const SliceView& view, const CullingSwitches& switches, bool fog = true);

private:
    bool drawOrdered(RenderChunk& chunk, MeshBuffer& mesh, const SliceView& view, const CullingSwitches& switches);
    bool drawMeshNow(MeshBuffer& mesh);
    bool drawLayerNow(RenderChunk& chunk, int layer, const SliceView& view, const CullingSwitches& switches);
    // The spans of a mesh (the slices the GL must cut apart), if any.
    void drawSpans(MeshBuffer& mesh, const std::vector<FacingRuns::Span>& shown,
                   const std::vector<FacingRuns::Span>& cut);
    // The section's drawn box lies behind the view's depth picture, if any:
    // its layer is counted and left out.
    bool hiddenByDepth(RenderChunk& chunk, int layer, const SliceView& view);
    // Runs a draw, through the gate where it is a first one, and flushes the
    // batch where it has grown to its bound.
    template <typename Draw>
    bool takeTurn(Draw draw);
    int drawFar(const ChunkMap& far, size_t from, size_t to, int layer, bool alphaTested, bool secondLayer,
                const SliceView& view, const CullingSwitches& switches);

    std::vector<FacingRuns::Span> visible;
    std::vector<FacingRuns::Span> clipped;
    std::vector<unsigned> groupEnds;
    DrawTurns turns;
};
