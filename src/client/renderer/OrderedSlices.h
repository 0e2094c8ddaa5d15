#pragma once

#include <cstdint>
#include <vector>

#include "client/renderer/FacingRuns.h"
#include "client/renderer/SurfaceMerge.h"

// The quads of a mesh that must keep the order they were built in (blended
// water, each face laid over what is already drawn), cut into slices of
// neighbouring quads with the box each spans, so that a frame can leave out
// the slices outside the view or behind the occluders and draw the rest in
// their own order: a left-out slice covers no pixel, so the picture stays
// as it was. A slice the GL may have to cut at the edges of what it draws
// goes in a draw of its own (a software GL sends a whole batch down its slow
// clipping path for one such vertex), between the draws of its neighbours,
// so the order holds there too. A joined face of still water (SurfaceMerge)
// is a slice of its own that knows the cells it stands for, drawn in its
// place when the GL would cut the joined face. GL-free.
class OrderedSlices {
public:
    // A slice ends before its box would reach past this many blocks along
    // an axis, or past this many quads: a row of a section's water surface
    // makes two.
    static constexpr float SIDE = 8.0f;
    static constexpr unsigned MOST_QUADS = 16;

    // The slices of the quads (positions as three floats at the start of each
    // vertex of stride bytes) in their order. The vertex count must be a
    // multiple of four. Joined faces among them (in quad order) each make a
    // slice of their own, of all their quads.
    void build(const uint8_t* vertices, int vertexCount, int stride,
               const std::vector<SurfaceMerge::Joined>* joined = nullptr);
    void clear() {
        slices.clear();
        joins.clear();
    }
    bool empty() const { return slices.empty(); }

    // The slices the test does not find hidden, as spans in mesh order with
    // neighbours joined, into out (cleared first); groupEnds (cleared first)
    // gets the end of every run of spans that the test finds alike as to
    // being clipped, so that each run can be one draw. Answers the number of
    // quads left out. A joined face is drawn as it is only where uncut is
    // given and does not find it clipped; elsewhere its cells are.
    unsigned visibleSpans(const FacingRuns::SliceTest& test, std::vector<FacingRuns::Span>& out,
                          std::vector<unsigned>& groupEnds, const FacingRuns::SliceTest* uncut = nullptr) const;
    // Whether some slice is a joined face.
    bool hasJoined() const { return !joins.empty(); }

    int sliceCount() const { return static_cast<int>(slices.size()); }
    const FacingRuns::Slice& slice(int i) const { return slices[static_cast<size_t>(i)]; }

private:
    // The slice a joined face makes and the cells it stands for.
    struct Join {
        unsigned slice = 0;
        FacingRuns::Span cells;
    };
    std::vector<FacingRuns::Slice> slices;
    std::vector<Join> joins; // by slice

};
