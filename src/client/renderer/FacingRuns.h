#pragma once

#include <cstdint>
#include <vector>

#include "client/renderer/UninitialisedAllocator.h"

// The quads of a chunk mesh sorted into runs by the way they face, so that a
// frame draws only the runs that can turn a face towards the eye: a face that
// lies in the plane x = c and faces +x shows only to an eye with x > c, and
// the back faces are culled anyway, so leaving such runs out changes no
// pixel. Within a run the quads go by their plane, least first, so the
// faces of a run that can show to an eye form one span: the first ones of a
// + run, the last ones of a - run. Within a plane they go by square tiles of
// the plane (in their order within a tile), so that each tile of a plane is
// a slice an occlusion test can leave out on its own.
// Quads that lie in no axis plane, or whose two triangles disagree, form the
// last run, which is always drawn whole. GL-free.
class FacingRuns {
public:
    // +x, -x, +y, -y, +z, -z, then the rest.
    enum Facing : uint8_t { POS_X, NEG_X, POS_Y, NEG_Y, POS_Z, NEG_Z, ANY, COUNT };
    // An eye this close to a run's nearest plane still draws it.
    static constexpr float MARGIN = 0.01f;
    // The side of a slice's square tile in a plane: a section's plane holds
    // sixteen.
    static constexpr float TILE = 4.0f;

    struct Run {
        unsigned firstQuad = 0;
        unsigned quads = 0;
        // The plane of the run's faces nearest to showing: the least
        // coordinate for a + run, the greatest for a - run.
        float plane = 0.0f;
    };
    // Quads [first, first + count) of the mesh.
    struct Span {
        unsigned first = 0;
        unsigned count = 0;
    };
    using Bytes = std::vector<uint8_t, UninitialisedAllocator<uint8_t>>;

    // The facing of one quad (four positions of three floats, drawn as the
    // triangles 0-1-2 and 3-0-2) and, for an axis facing, its plane.
    static Facing facingOf(const float* p0, const float* p1, const float* p2, const float* p3, float& plane);

    // Copies the quads (positions as three floats at the start of each
    // vertex of stride bytes) into out grouped by facing, in their order
    // within each run, and records the runs. The vertex count must be a
    // multiple of four; out keeps its storage between calls.
    void sort(const uint8_t* vertices, int vertexCount, int stride, Bytes& out);
    // No quads: every run empty.
    void clear();

    // Bit f set when run f has quads and may show a face to an eye at
    // (x, y, z) in the mesh's own coordinates.
    unsigned shownTo(float x, float y, float z) const;
    // Bit f set for every run that has quads.
    unsigned nonEmpty() const;
    // The quads that may show a face to an eye at (x, y, z) in the mesh's own
    // coordinates, as at most COUNT spans in mesh order, neighbours joined;
    // the number of spans.
    int spansShownTo(float x, float y, float z, Span out[COUNT]) const;

    const Run& run(int facing) const { return runs[facing]; }

    // The quads of one tile of a plane of an axis run, and the box they
    // span in the mesh's own coordinates (flat along the run's axis).
    struct Slice {
        unsigned first = 0;
        unsigned quads = 0;
        float x0 = 0.0f, y0 = 0.0f, z0 = 0.0f, x1 = 0.0f, y1 = 0.0f, z1 = 0.0f;
    };
    // Tells which slices cannot be seen (an occlusion test).
    class SliceTest {
    public:
        virtual ~SliceTest() = default;
        virtual bool hidden(const Slice& slice) const = 0;
        // Whether the GL may have to cut some of a shown slice's faces at
        // the edges of what it draws.
        virtual bool clipped(const Slice& /*slice*/) const { return false; }
    };
    // The spans of spansShownTo less the slices the test finds hidden, in
    // mesh order, neighbours joined, into out (cleared first); the last run
    // is never tested. With clipped given (cleared first), the slices the
    // test finds clipped, and the last run, go there instead of into out.
    // Answers the number of quads left out.
    unsigned visibleSpans(float x, float y, float z, const SliceTest& test, std::vector<Span>& out,
                          std::vector<Span>* clipped = nullptr) const;
    int sliceCount() const { return static_cast<int>(slices.size()); }
    const Slice& slice(int i) const { return slices[static_cast<size_t>(i)]; }

private:
    // What a sort works with and no frame reads, one set per thread for
    // every sort it makes: a grid holds thousands of runs.
    struct Scratch;

    // Where the quads of one plane of an axis run begin: a section's run
    // holds at most seventeen planes, so a frame finds its span among these
    // rather than among the quads.
    struct PlaneStart {
        float plane = 0.0f;
        unsigned firstQuad = 0;
    };

    Run runs[COUNT];
    std::vector<PlaneStart> planeStarts; // the axis runs' planes, in mesh order
    unsigned firstPlane[COUNT + 1] = {}; // run f's planes: [firstPlane[f], firstPlane[f + 1])
    std::vector<Slice> slices;           // the axis runs' planes' tiles, in mesh order
    unsigned firstSlice[COUNT + 1] = {}; // run f's slices: [firstSlice[f], firstSlice[f + 1])

    // From the sorted quads and their planes and tiles in that order.
    void findSlices(const uint8_t* sorted, int stride, const std::vector<float>& planes,
                    const std::vector<uint16_t>& tiles);
    // The tile of a quad (four corners) in its plane across the given axis,
    // as one number that orders the tiles.
    static uint16_t tileOf(const float corners[4][3], int axis);
};
