#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "client/renderer/CullingSwitches.h"
#include "client/renderer/SortedChunk.h"
#include "client/renderer/culling/OccluderShapes.h"
#include "client/renderer/culling/OcclusionBuffer.h"
#include "client/renderer/culling/SectionLinks.h"
#include "client/renderer/culling/SectionWalk.h"
#include "client/renderer/culling/SliceView.h"
#include "math/AABB.h"
#include "math/Vec3.h"

class FrustumCuller;
class Level;
class RenderChunk;

// The frame's cull of the level renderer's grid: which chunks can show and in
// what order they are drawn. A chunk passes when its box is in view, a sight
// line from the eye reaches it through joined faces of open cells (the walk)
// and, with the occlusion test, its drawn box is not behind the boxes of
// opaque cubes of nearer sections (near ones, and far ones too with
// CullingSwitches::farBoxes); the chunks passed are sorted into the
// near and far lists by squared distance. What it leaves for the drawing:
// the lists, and the view and occlusion picture for the plane tests.
// A cull with the same view, eye, camera and switches over a grid in the
// same place none of whose chunks in view changed (RenderChunk::
// getChangeCount) keeps the last one's result as it is, once a cull at that
// view has tried every occluder box: a still view costs a look at the change
// counts of the chunks in view. Chunks out of view count
// for nothing (the walk never enters them), so the rebuilds of those do not
// stop it. What a cull reads of the chunks it copies into slots of its own,
// each when its chunk's change count moves on. The
// view is tested a column of sections at a time, each section only where
// its column lies neither wholly inside nor wholly outside a plane. An
// occluder box that lay in view and changed no pixel of the occlusion
// picture at its last try is left out of the next pictures until every
// ALL_BOXES_EVERY-th cull tries all boxes again (and at once when its chunk
// changes): fewer occluders only ever leave more in, never less.
class ChunkCull {
public:
    // Every so many occlusion tests try each box again.
    static constexpr unsigned ALL_BOXES_EVERY = 4;
    // The grid as the level renderer holds it: the chunks by slot, the slots
    // per side, and its lowest origin in blocks after the last resort.
    struct Grid {
        const std::vector<std::unique_ptr<RenderChunk>>& chunks;
        int xChunks, yChunks, zChunks;
        int minX, minZ;
    };

    // Culls and sorts the grid for the camera at cameraPos with the sight
    // lines from eye; without a view every chunk is in view. Chunks farther
    // than the render distance's square halved go to the far list. Sets each
    // chunk's visible flag.
    void cull(const Grid& grid, Level* level, const FrustumCuller* culler, const Vec3& cameraPos, const Vec3& eye,
              float renderDistance, const CullingSwitches& switches);
    // Empties the lists (the grid is going); the next cull starts afresh.
    void clear();
    // The last cull kept the one before's result.
    bool wasReused() const { return reused; }
    // The last cull saw the view, eye, camera, switches and chunks in view of
    // the one before: the same faces in the same places, whatever it kept.
    bool sawSameView() const { return sameView; }
    // The last cull saw the view, eye, camera and switches of the one
    // before, over a grid in the same place, whatever changed in its chunks.
    bool sawSameInputs() const { return sameInputs; }

    const ChunkMap& getNearChunks() const { return nearChunks; }
    const ChunkMap& getFarChunks() const { return farChunks; }
    const SliceView& getSliceView() const { return slices; }
    // Chunks that passed, of the chunks in the grid.
    int getKept() const { return kept; }
    // Sections in view that the last cull left out as hidden behind opaque
    // cubes nearer to the eye.
    int getOccluded() const { return occluded; }
    // Occluder boxes the last cull drew into its occlusion picture: each box
    // that changed no pixel at its last try waits for the next cull of every
    // ALL_BOXES_EVERY that tries them all.
    int getOccludersTried() const { return occludersTried; }
    // Seconds the last cull spent on the occlusion test, and in all.
    double getOcclusionSeconds() const { return occlusionSeconds; }
    double getCullSeconds() const { return cullSeconds; }

private:
    // What a cull's result depends on besides the chunks themselves.
    struct Inputs {
        const void* chunks = nullptr;
        size_t count = 0;
        int xChunks = 0, yChunks = 0, zChunks = 0, minX = 0, minZ = 0;
        bool viewed = false;            // a culler was given
        FrustumData view;
        float xOff = 0, yOff = 0, zOff = 0;
        Vec3 cameraPos{0, 0, 0};
        Vec3 eye{0, 0, 0};
        float renderDistance = 0;
        bool walk = false, occlusion = false, farBoxes = false;
        bool inOpaque = false, opaqueNear = false; // the eye's tiles, read each cull
        bool operator==(const Inputs& o) const;
    };
    // What a cull reads of a chunk, copied when its change count moves on,
    // so that a cull walks a small array rather than the chunks themselves.
    struct Slot {
        unsigned changes = 0;
        bool known = false;
        bool stale = false;      // not built, dirty, or holding cubes that draw nothing
        bool builtEmpty = false; // built, and drawing nothing
        int x = 0, y = 0, z = 0;
        float xm = 0, ym = 0, zm = 0;
        AABB bb;
        SectionLinks links;
        // The chunk's occluder boxes (by bit) that brought no pixel of the
        // occlusion picture nearer at their last try.
        uint64_t idleBoxes = 0;
    };

    // Whether a chunk the last view test found in view (any, without a
    // view) changed since its slot was copied.
    bool changedInView(const Grid& grid, bool viewed) const;
    // Brings every slot up to date with its chunk.
    void refreshSlots(const Grid& grid);
    bool shownByWalk(const Grid& grid, const Slot& slot) const;
    // Which sections' boxes are in view, by slot, a column at a time.
    void testView(const Grid& grid, const FrustumCuller& culler);
    // Fills the walk with the grid's sections and walks it from the eye.
    void walkSections(const Grid& grid, bool inOpaque, const Vec3& from);
    static bool eyeInOpaque(Level* level, const Vec3& from);
    // True when an opaque cube comes so near the eye that the near plane may
    // cut its faces away, showing what lies behind it.
    static bool opaqueNearEye(Level* level, const FrustumCuller& view, const Vec3& from);
    // Leaves the sections hidden behind nearer sections' occluders out of
    // the near and far lists, nearest first; the far sections' boxes are
    // occluders too with farBoxes. Every box is tried in a still view (the
    // last cull's inputs again), whose picture is kept from then on.
    // With helpers, the boxes are shaped ahead on that many threads of
    // their own (OccluderShapes): the same picture.
    void occlude(const FrustumCuller& view, bool farBoxes, bool stillView, int helpers);
    // Whether an entry's chunk puts its boxes into the picture.
    bool addsBoxes(const SortedChunk& entry, bool far, bool farBoxes) const;

    // Read by the far pass's drawing thread while its job is out: the cull
    // waits for that job before it starts.
    ChunkMap nearChunks;
    ChunkMap farChunks;
    OcclusionBuffer occlusion;
    SliceView slices;
    // Made for the number of helpers the switches ask for.
    std::unique_ptr<OccluderShapes> shapes;
    // Per entry of the near list and then the far one, its first box among
    // the shapes' pending ones (and one past the last).
    std::vector<size_t> firstBox;

    SectionWalk walk;
    bool walked = false; // the last cull walked the sections
    std::vector<Slot> slots;
    const void* slotsOf = nullptr; // the grid's chunk array the slots copy
    std::vector<unsigned char> inView; // by slot, with a view
    Inputs last;
    bool lastValid = false;
    bool reused = false;
    bool sameView = false;
    bool sameInputs = false;
    // The last cull left out no idle occluder box (or had no occlusion test).
    bool triedAll = false;
    // Sections in view whose drawn faces may not match their cells (not yet
    // built, dirty, or holding cubes that draw nothing): occluders behind
    // them do not count.
    std::vector<const RenderChunk*> holes;
    int kept = 0;
    int occluded = 0;
    int occludersTried = 0;
    double occlusionSeconds = 0.0;
    double cullSeconds = 0.0;
    unsigned occlusionRound = 0;
};
