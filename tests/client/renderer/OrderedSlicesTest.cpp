/*
 * Builds lists of unit quads by hand, has OrderedSlices cut them into slices, and compares the
 * slices, then the spans and group ends that visibleSpans() writes for a chosen set of hidden,
 * clipped and cut slices. top() appends quads, built() turns the bytes into slices, and BySlice
 * plays the view, picking slices by their first quad. Spans are measured in quads, while a group
 * end is an index into the spans, one past the group's last. Floats are compared exactly, which
 * holds because the coordinates are whole numbers or quarters.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "client/renderer/OrderedSlices.h"

namespace {

// Vertices as the tesselator lays them out: three position floats and a
// fourth float, four to a quad.
constexpr int STRIDE = 16;

// A water surface's top face over the cell at (x, y, z).
void top(std::vector<uint8_t>& bytes, float x, float y, float z) {
    // The corners go round the face at height y + 1, so the quad covers x to x + 1 and z to z + 1.
    // The boxes expected below follow from that.
    const float corners[4][3] = {{x, y + 1, z + 1}, {x + 1, y + 1, z + 1}, {x + 1, y + 1, z}, {x, y + 1, z}};
    for (const auto& c : corners) {
        // Four floats are exactly the STRIDE bytes copied below; a larger STRIDE would read past
        // the end of v.
        const float v[4] = {c[0], c[1], c[2], 0.0f};
        const auto* b = reinterpret_cast<const uint8_t*>(v);
        bytes.insert(bytes.end(), b, b + STRIDE);
    }
}

OrderedSlices built(const std::vector<uint8_t>& bytes) {
    OrderedSlices slices;
    // build() takes a count of vertices, not of quads or bytes: 16 quads are 1,024 bytes, which
    // gives 64 vertices.
    slices.build(bytes.data(), static_cast<int>(bytes.size() / STRIDE), STRIDE);
    return slices;
}

TEST(OrderedSlicesTest, NeighbouringQuadsInTheirOrderFormSlicesOfBoundedSizeWithTheirBoxes) {
    struct Slice {
        // Both are in quads, not vertices. The box has no height here, so only x and z are
        // compared.
        unsigned first, quads;
        float x0, x1, z0, z1;
    };
    struct Case {
        std::string name;
        std::vector<uint8_t> bytes;
        std::vector<Slice> slices;
    };
    std::vector<Case> cases;
    {
        // Sixteen quads would fit the quad bound of a slice, yet the row splits at x 8: the extent
        // is bounded as well.
        Case c{"a section's row of water", {}, {{0, 8, 0, 8, 3, 4}, {8, 8, 8, 16, 3, 4}}};
        for (int x = 0; x < 16; ++x) top(c.bytes, static_cast<float>(x), 5, 3);
        cases.push_back(c);
    }
    {
        // Quad 16 jumps back to x 0 while the slice before it covers x 8 to 16, so it starts a
        // third one. It cannot join quads 0-7 either, since a slice is an unbroken range of the
        // list.
        Case c{"two rows, the second one short", {}, {{0, 8, 0, 8, 0, 1}, {8, 8, 8, 16, 0, 1}, {16, 3, 0, 3, 1, 2}}};
        for (int x = 0; x < 16; ++x) top(c.bytes, static_cast<float>(x), 5, 0);
        for (int x = 0; x < 3; ++x) top(c.bytes, static_cast<float>(x), 5, 1);
        cases.push_back(c);
    }
    {
        // Neighbours in the list, but a shared box would reach from x 0 to 13.
        Case c{"a gap wider than a slice", {}, {{0, 1, 0, 1, 0, 1}, {1, 1, 12, 13, 0, 1}}};
        top(c.bytes, 0, 5, 0);
        top(c.bytes, 12, 5, 0);
        cases.push_back(c);
    }
    {
        Case c{"a column of pools, one a level", {}, {}};
        // With x and z fixed the box never grows past one cell, so only the quad count can end a
        // slice: 17 quads give 16 and 1.
        for (int y = 0; y < 17; ++y) top(c.bytes, 2, static_cast<float>(y) * 0.25f, 2);
        // Sixteen quads to a slice at most, however close they lie.
        c.slices = {{0, 16, 2, 3, 2, 3}, {16, 1, 2, 3, 2, 3}};
        cases.push_back(c);
    }
    cases.push_back({"no quads", {}, {}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OrderedSlices slices = built(c.bytes);
        // Must stop the test on a mismatch, as the loop below indexes c.slices by the built count.
        ASSERT_EQ(slices.sliceCount(), static_cast<int>(c.slices.size()));
        EXPECT_EQ(slices.empty(), c.slices.empty());
        for (int i = 0; i < slices.sliceCount(); ++i) {
            const FacingRuns::Slice& s = slices.slice(i);
            const Slice& want = c.slices[static_cast<size_t>(i)];
            EXPECT_EQ(s.first, want.first) << i;
            EXPECT_EQ(s.quads, want.quads) << i;
            EXPECT_EQ(s.x0, want.x0) << i;
            EXPECT_EQ(s.x1, want.x1) << i;
            EXPECT_EQ(s.z0, want.z0) << i;
            EXPECT_EQ(s.z1, want.z1) << i;
        }
    }
}

// Hides and clips slices by their first quad.
class BySlice : public FacingRuns::SliceTest {
public:
    // The names inside the parentheses are the parameters, which hide the members of the same
    // name.
    BySlice(std::set<unsigned> hide, std::set<unsigned> clip) : hide(std::move(hide)), clip(std::move(clip)) {}
    bool hidden(const FacingRuns::Slice& s) const override { return hide.count(s.first) != 0; }
    bool clipped(const FacingRuns::Slice& s) const override { return clip.count(s.first) != 0; }

private:
    std::set<unsigned> hide, clip;
};

TEST(OrderedSlicesTest, TheShownSlicesKeepTheirOrderAndEachRunAlikeAsToCuttingIsOneDraw) {
    // Four rows of four quads too far apart to share a slice: quads 0-3,
    // 4-7, 8-11, 12-15.
    std::vector<uint8_t> bytes;
    // Two rows together would reach from z 0 to 9, wider than the eight blocks at which the row of
    // water above splits.
    for (int z = 0; z < 4; ++z)
        for (int x = 0; x < 4; ++x) top(bytes, static_cast<float>(x), 5, static_cast<float>(z) * 8.0f);
    const OrderedSlices slices = built(bytes);
    ASSERT_EQ(slices.sliceCount(), 4);

    struct Case {
        std::string name;
        std::set<unsigned> hide, clip;
        std::vector<FacingRuns::Span> spans;
        std::vector<unsigned> groupEnds;
        // Counted in quads, not slices: one hidden row is 4.
        unsigned hidden;
    };
    // Shown slices that adjoin and are alike in clipping merge into one span. A change in clipping
    // ends the group, whereas a hidden slice only breaks the span. With 4 hidden and 0 and 8
    // clipped, {0, 4} and {8, 4} stay in one clipped group ending at 2, and the unclipped {12, 4}
    // ends the next at 3.
    const Case cases[] = {
        {"all shown", {}, {}, {{0, 16}}, {1}, 0},
        {"one hidden in the middle", {4}, {}, {{0, 4}, {8, 8}}, {2}, 4},
        {"one cut in the middle, drawn between its neighbours", {}, {8}, {{0, 8}, {8, 4}, {12, 4}}, {1, 2, 3}, 0},
        {"the first two cut", {}, {0, 4}, {{0, 8}, {8, 8}}, {1, 2}, 0},
        {"cut ones either side of a hidden one", {4}, {0, 8}, {{0, 4}, {8, 4}, {12, 4}}, {2, 3}, 4},
        {"all cut", {}, {0, 4, 8, 12}, {{0, 16}}, {1}, 0},
        {"all hidden", {0, 4, 8, 12}, {}, {}, {}, 16},
    };
    // Filled with junk first, so that a call which appended to the vectors instead of replacing
    // their content would fail.
    std::vector<FacingRuns::Span> spans = {{99, 1}};
    std::vector<unsigned> groupEnds = {99};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const unsigned hidden = slices.visibleSpans(BySlice(c.hide, c.clip), spans, groupEnds);
        EXPECT_EQ(hidden, c.hidden);
        ASSERT_EQ(spans.size(), c.spans.size());
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].first, c.spans[i].first) << i;
            EXPECT_EQ(spans[i].count, c.spans[i].count) << i;
        }
        EXPECT_EQ(groupEnds, c.groupEnds);
    }
}

// Quads 0 and 3 are kept cells, 1 and 2 joined faces standing for cells
// 4-7 and 8-11: each joined face is a slice of its own, drawn as it is where
// the GL draws it uncut and as its cells elsewhere, in its place.
TEST(OrderedSlicesTest, AJoinedFaceIsASliceOfItsOwnDrawnAsItsCellsWhereTheGLWouldCutIt) {
    std::vector<uint8_t> bytes;
    for (int x = 0; x < 4; ++x) top(bytes, static_cast<float>(x), 5, 0);
    // Reads as first quad, quads, first cell, cells: {1, 1, 4, 4} is quad 1 alone, standing for
    // cells 4 to 7. Those cells lie past the four quads in the bytes and show up only in the
    // spans.
    const std::vector<SurfaceMerge::Joined> joined = {{1, 1, 4, 4}, {2, 1, 8, 4}};
    OrderedSlices slices;
    slices.build(bytes.data(), static_cast<int>(bytes.size() / STRIDE), STRIDE, &joined);
    EXPECT_TRUE(slices.hasJoined());
    ASSERT_EQ(slices.sliceCount(), 4);
    // Without the joined list these four adjoining quads would fit in a single slice.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(slices.slice(i).first, static_cast<unsigned>(i));

    struct Case {
        std::string name;
        std::set<unsigned> hide, clip, cut;
        bool uncutGiven;
        std::vector<FacingRuns::Span> spans;
        std::vector<unsigned> groupEnds;
        unsigned hidden;
    };
    // A joined face swaps its quad for its cells without leaving its place. With no volume, cells
    // 4-7 and 8-11 adjoin and become {4, 8}, between quads 0 and 3. With only the first face cut,
    // quad 2 stays whole and merges with quad 3 into {2, 2}. The hidden count follows the same
    // choice: 1 for a whole face, 4 for a cut one.
    const Case cases[] = {
        {"all uncut", {}, {}, {}, true, {{0, 4}}, {1}, 0},
        {"no uncut volume: the cells", {}, {}, {}, false, {{0, 1}, {4, 8}, {3, 1}}, {3}, 0},
        {"the first joined face cut", {}, {}, {1}, true, {{0, 1}, {4, 4}, {2, 2}}, {3}, 0},
        {"both cut and clipped, drawn apart in their place", {}, {1, 2}, {1, 2}, true,
         {{0, 1}, {4, 8}, {3, 1}}, {1, 2, 3}, 0},
        {"a hidden joined face", {2}, {}, {}, true, {{0, 2}, {3, 1}}, {2}, 1},
        {"a hidden cut one counts its cells", {2}, {}, {2}, true, {{0, 2}, {3, 1}}, {2}, 4},
    };
    std::vector<FacingRuns::Span> spans;
    std::vector<unsigned> groupEnds;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The volume answers through clipped(): a joined face it clips is drawn as its cells.
        // Passing null does the same to every joined face.
        const BySlice uncut({}, c.cut);
        const unsigned hidden =
            slices.visibleSpans(BySlice(c.hide, c.clip), spans, groupEnds, c.uncutGiven ? &uncut : nullptr);
        EXPECT_EQ(hidden, c.hidden);
        ASSERT_EQ(spans.size(), c.spans.size());
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].first, c.spans[i].first) << i;
            EXPECT_EQ(spans[i].count, c.spans[i].count) << i;
        }
        EXPECT_EQ(groupEnds, c.groupEnds);
    }
    slices.clear();
    EXPECT_FALSE(slices.hasJoined());
}

// A joined face drawn as a fan of many quads is one slice of all of them,
// past the bound of quads a slice holds; the quad after it starts another.
TEST(OrderedSlicesTest, AJoinedFaceOfManyQuadsIsOneSlice) {
    std::vector<uint8_t> bytes;
    // The x values repeat after 8, so all twenty quads lie within x 0 to 8 and the joined slice's
    // box ends at 8.
    for (int i = 0; i < 20; ++i) top(bytes, static_cast<float>(i % 8), 5, 0);
    top(bytes, 8, 5, 0);
    const std::vector<SurfaceMerge::Joined> joined = {{0, 20, 21, 64}};
    OrderedSlices slices;
    slices.build(bytes.data(), static_cast<int>(bytes.size() / STRIDE), STRIDE, &joined);
    ASSERT_EQ(slices.sliceCount(), 2);
    EXPECT_EQ(slices.slice(0).quads, 20u);
    EXPECT_EQ(slices.slice(0).x1, 8.0f);
    EXPECT_EQ(slices.slice(1).first, 20u);
    std::vector<FacingRuns::Span> spans;
    std::vector<unsigned> groupEnds;
    // Hides and clips nothing, so it can serve both as the view and as the uncut volume. The
    // joined face then stays whole, and its 20 quads merge with quad 20 into one span of 21.
    const BySlice none({}, {});
    slices.visibleSpans(none, spans, groupEnds, &none);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].count, 21u);
    // Without the uncut volume, its 64 cells and the quad after it.
    slices.visibleSpans(none, spans, groupEnds);
    // The cells are 21 to 84 and quad 20 is drawn after them, so the two ranges do not run on and
    // cannot merge.
    ASSERT_EQ(spans.size(), 2u);
    EXPECT_EQ(spans[0].first, 21u);
    EXPECT_EQ(spans[0].count, 64u);
    EXPECT_EQ(spans[1].first, 20u);
}

} // namespace
