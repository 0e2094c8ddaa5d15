#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "client/renderer/FacingRuns.h"

namespace {

// Quads as the tesselator lays them out: three position floats and a
// fourth float that tells the quads apart, drawn as triangles 0-1-2, 3-0-2.
constexpr int STRIDE = 16;

struct Quad {
    float p[4][3];
};

void append(std::vector<uint8_t>& bytes, const Quad& q, float tag) {
    for (const auto& corner : q.p) {
        const float v[4] = {corner[0], corner[1], corner[2], tag};
        const auto* b = reinterpret_cast<const uint8_t*>(v);
        bytes.insert(bytes.end(), b, b + STRIDE);
    }
}

// The faces of the unit cell at (x, y, z), wound so that their fronts face
// outwards, as the tile renderer emits them.
Quad face(FacingRuns::Facing f, float x, float y, float z) {
    const float X = x + 1, Y = y + 1, Z = z + 1;
    switch (f) {
    case FacingRuns::POS_X: return {{{X, y, z}, {X, Y, z}, {X, Y, Z}, {X, y, Z}}};
    case FacingRuns::NEG_X: return {{{x, y, Z}, {x, Y, Z}, {x, Y, z}, {x, y, z}}};
    case FacingRuns::POS_Y: return {{{x, Y, Z}, {X, Y, Z}, {X, Y, z}, {x, Y, z}}};
    case FacingRuns::NEG_Y: return {{{x, y, z}, {X, y, z}, {X, y, Z}, {x, y, Z}}};
    case FacingRuns::POS_Z: return {{{x, y, Z}, {X, y, Z}, {X, Y, Z}, {x, Y, Z}}};
    case FacingRuns::NEG_Z: return {{{x, Y, z}, {X, Y, z}, {X, y, z}, {x, y, z}}};
    default: return {{{x, y, z}, {X, Y, z}, {X, Y, Z}, {x, y, Z}}}; // a diagonal, as plants are
    }
}

// Whether the triangle 0-1-2 of the quad turns its front to the eye.
bool frontTo(const Quad& q, const float eye[3]) {
    const float* a = q.p[0];
    const float u[3] = {q.p[1][0] - a[0], q.p[1][1] - a[1], q.p[1][2] - a[2]};
    const float v[3] = {q.p[2][0] - a[0], q.p[2][1] - a[1], q.p[2][2] - a[2]};
    const float n[3] = {u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]};
    return (eye[0] - a[0]) * n[0] + (eye[1] - a[1]) * n[1] + (eye[2] - a[2]) * n[2] > 0.0f;
}

TEST(FacingRunsTest, EachQuadFindsItsFacingAndPlane) {
    struct Case {
        std::string name;
        Quad quad;
        FacingRuns::Facing facing;
        float plane;
    };
    const Case cases[] = {
        {"east side", face(FacingRuns::POS_X, 3, 4, 5), FacingRuns::POS_X, 4.0f},
        {"west side", face(FacingRuns::NEG_X, 3, 4, 5), FacingRuns::NEG_X, 3.0f},
        {"top", face(FacingRuns::POS_Y, 3, 4, 5), FacingRuns::POS_Y, 5.0f},
        {"bottom", face(FacingRuns::NEG_Y, 3, 4, 5), FacingRuns::NEG_Y, 4.0f},
        {"south side", face(FacingRuns::POS_Z, 3, 4, 5), FacingRuns::POS_Z, 6.0f},
        {"north side", face(FacingRuns::NEG_Z, 3, 4, 5), FacingRuns::NEG_Z, 5.0f},
        {"diagonal", face(FacingRuns::ANY, 3, 4, 5), FacingRuns::ANY, 0.0f},
        {"collapsed to a line", {{{1, 0, 0}, {1, 1, 0}, {1, 1, 0}, {1, 0, 0}}}, FacingRuns::ANY, 0.0f},
        {"bow-tie", {{{1, 0, 0}, {1, 1, 1}, {1, 1, 0}, {1, 0, 1}}}, FacingRuns::ANY, 0.0f},
        {"slab top at a half", {{{0, 0.5f, 1}, {1, 0.5f, 1}, {1, 0.5f, 0}, {0, 0.5f, 0}}}, FacingRuns::POS_Y, 0.5f},
    };
    for (const Case& c : cases) {
        float plane = -1.0f;
        const FacingRuns::Facing f = FacingRuns::facingOf(c.quad.p[0], c.quad.p[1], c.quad.p[2], c.quad.p[3], plane);
        EXPECT_EQ(f, c.facing) << c.name;
        if (f != FacingRuns::ANY) {
            EXPECT_EQ(plane, c.plane) << c.name;
        }
    }
}

TEST(FacingRunsTest, QuadsAreGroupedByFacingAndKeepTheirOrderWithinARun) {
    const FacingRuns::Facing order[] = {FacingRuns::POS_Y, FacingRuns::NEG_X, FacingRuns::ANY, FacingRuns::POS_Y,
                                        FacingRuns::NEG_Z, FacingRuns::NEG_X, FacingRuns::POS_Y};
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 7; ++i) append(bytes, face(order[i], static_cast<float>(i), 0, 0), static_cast<float>(i));
    FacingRuns runs;
    FacingRuns::Bytes out;
    runs.sort(bytes.data(), 28, STRIDE, out);
    ASSERT_EQ(out.size(), bytes.size());
    // Tags of the quads in their new order: -x, +y, -z, then the rest.
    std::vector<float> tags;
    for (size_t q = 0; q < 7; ++q) {
        float tag = 0.0f;
        std::memcpy(&tag, out.data() + q * 4 * STRIDE + 12, 4);
        tags.push_back(tag);
        // Each quad's four vertices stay together.
        for (int v = 1; v < 4; ++v) {
            float same = 0.0f;
            std::memcpy(&same, out.data() + (q * 4 + v) * STRIDE + 12, 4);
            EXPECT_EQ(same, tag);
        }
    }
    EXPECT_EQ(tags, (std::vector<float>{1, 5, 0, 3, 6, 4, 2}));
    EXPECT_EQ(runs.run(FacingRuns::NEG_X).firstQuad, 0u);
    EXPECT_EQ(runs.run(FacingRuns::NEG_X).quads, 2u);
    EXPECT_EQ(runs.run(FacingRuns::POS_Y).firstQuad, 2u);
    EXPECT_EQ(runs.run(FacingRuns::POS_Y).quads, 3u);
    EXPECT_EQ(runs.run(FacingRuns::NEG_Z).firstQuad, 5u);
    EXPECT_EQ(runs.run(FacingRuns::ANY).firstQuad, 6u);
    EXPECT_EQ(runs.run(FacingRuns::ANY).quads, 1u);
    EXPECT_EQ(runs.run(FacingRuns::NEG_X).plane, 5.0f) << "the greatest x of the -x faces";
    EXPECT_EQ(runs.nonEmpty(), 1u << FacingRuns::NEG_X | 1u << FacingRuns::POS_Y | 1u << FacingRuns::NEG_Z |
                                   1u << FacingRuns::ANY);

    runs.sort(bytes.data(), 0, STRIDE, out);
    EXPECT_EQ(runs.nonEmpty(), 0u);
    EXPECT_TRUE(out.empty());
}

// Against every eye on a grid around and inside a block of faces, a run
// left out never holds a face that turns its front to that eye.
TEST(FacingRunsTest, NoRunLeftOutHoldsAFaceTheEyeSees) {
    std::vector<uint8_t> bytes;
    std::vector<Quad> quads;
    for (int f = 0; f <= FacingRuns::ANY; ++f) {
        for (int i = 0; i < 3; ++i) {
            const Quad q = face(static_cast<FacingRuns::Facing>(f), static_cast<float>(i * 5), static_cast<float>(i * 3),
                                static_cast<float>(15 - i * 7));
            quads.push_back(q);
            append(bytes, q, 0.0f);
        }
    }
    FacingRuns runs;
    FacingRuns::Bytes out;
    runs.sort(bytes.data(), static_cast<int>(quads.size() * 4), STRIDE, out);
    int leftOut = 0;
    for (float x = -20.0f; x <= 36.0f; x += 3.5f) {
        for (float y = -20.0f; y <= 36.0f; y += 3.5f) {
            for (float z = -20.0f; z <= 36.0f; z += 3.5f) {
                const float eye[3] = {x, y, z};
                const unsigned shown = runs.shownTo(x, y, z);
                EXPECT_NE(shown & 1u << FacingRuns::ANY, 0u);
                for (size_t i = 0; i < quads.size(); ++i) {
                    float plane = 0.0f;
                    const auto f = FacingRuns::facingOf(quads[i].p[0], quads[i].p[1], quads[i].p[2], quads[i].p[3], plane);
                    if ((shown & 1u << f) != 0) continue;
                    ++leftOut;
                    EXPECT_FALSE(frontTo(quads[i], eye)) << "face " << i << " from " << x << "," << y << "," << z;
                }
            }
        }
    }
    EXPECT_GT(leftOut, 0) << "some eyes leave runs out";
    // An eye just short of a plane still draws the faces in it.
    EXPECT_NE(runs.shownTo(10.0f - FacingRuns::MARGIN / 2, 0, 0) & 1u << FacingRuns::POS_X, 0u);
}

// Within a run the quads go by plane, and the spans drawn for an eye hold
// every face that turns its front to it and leave out faces of runs that
// are only partly behind the eye.
TEST(FacingRunsTest, SpansHoldEveryFaceTheEyeSeesAndLeaveOutTheRestOfARun) {
    std::vector<uint8_t> bytes;
    std::vector<Quad> quads;
    // Faces of every facing in planes out of order, two in one plane.
    const float at[] = {9, 2, 14, 2, 6, 0, 11};
    for (int f = 0; f <= FacingRuns::ANY; ++f) {
        for (size_t i = 0; i < sizeof at / sizeof at[0]; ++i) {
            const float c = at[i];
            const Quad q = face(static_cast<FacingRuns::Facing>(f), c, 15 - c, c * 0.5f);
            quads.push_back(q);
            append(bytes, q, static_cast<float>(quads.size() - 1));
        }
    }
    FacingRuns runs;
    FacingRuns::Bytes out;
    runs.sort(bytes.data(), static_cast<int>(quads.size() * 4), STRIDE, out);
    // Sorted quads: their tags, and each axis run by plane.
    std::vector<int> tagAt(quads.size());
    for (size_t q = 0; q < quads.size(); ++q) {
        float tag = 0.0f;
        std::memcpy(&tag, out.data() + q * 4 * STRIDE + 12, 4);
        tagAt[q] = static_cast<int>(tag);
    }
    for (int f = 0; f < FacingRuns::ANY; ++f) {
        const FacingRuns::Run& r = runs.run(f);
        for (unsigned q = r.firstQuad + 1; q < r.firstQuad + r.quads; ++q) {
            float a = 0.0f, b = 0.0f;
            FacingRuns::facingOf(quads[tagAt[q - 1]].p[0], quads[tagAt[q - 1]].p[1], quads[tagAt[q - 1]].p[2],
                                 quads[tagAt[q - 1]].p[3], a);
            FacingRuns::facingOf(quads[tagAt[q]].p[0], quads[tagAt[q]].p[1], quads[tagAt[q]].p[2],
                                 quads[tagAt[q]].p[3], b);
            EXPECT_TRUE(a < b || (a == b && tagAt[q - 1] < tagAt[q])) << "run " << f << " at " << q;
        }
    }
    int leftOutOfShownRuns = 0;
    for (float x = -4.0f; x <= 20.0f; x += 1.75f) {
        for (float y = -4.0f; y <= 20.0f; y += 1.75f) {
            for (float z = -4.0f; z <= 20.0f; z += 1.75f) {
                const float eye[3] = {x, y, z};
                FacingRuns::Span spans[FacingRuns::COUNT];
                const int n = runs.spansShownTo(x, y, z, spans);
                std::vector<bool> drawn(quads.size(), false);
                for (int i = 0; i < n; ++i) {
                    if (i > 0) {
                        EXPECT_GT(spans[i].first, spans[i - 1].first + spans[i - 1].count) << "joined";
                    }
                    for (unsigned q = spans[i].first; q < spans[i].first + spans[i].count; ++q) drawn[q] = true;
                }
                const unsigned shown = runs.shownTo(x, y, z);
                for (size_t q = 0; q < quads.size(); ++q) {
                    if (drawn[q]) {
                        // A drawn face of an axis run lies in a plane the eye
                        // is past (or short of), within the margin.
                        const Quad& quad = quads[static_cast<size_t>(tagAt[q])];
                        float plane = 0.0f;
                        const auto f = FacingRuns::facingOf(quad.p[0], quad.p[1], quad.p[2], quad.p[3], plane);
                        if (f == FacingRuns::ANY) continue;
                        const float e = eye[f / 2];
                        EXPECT_TRUE(f % 2 == 0 ? e > plane - FacingRuns::MARGIN : e < plane + FacingRuns::MARGIN)
                            << "quad " << tagAt[q] << " drawn from " << x << "," << y << "," << z;
                        continue;
                    }
                    const Quad& quad = quads[static_cast<size_t>(tagAt[q])];
                    EXPECT_FALSE(frontTo(quad, eye)) << "quad " << tagAt[q] << " from " << x << "," << y << "," << z;
                    float plane = 0.0f;
                    const auto f = FacingRuns::facingOf(quad.p[0], quad.p[1], quad.p[2], quad.p[3], plane);
                    EXPECT_NE(f, FacingRuns::ANY);
                    if ((shown & 1u << f) != 0) ++leftOutOfShownRuns;
                }
            }
        }
    }
    EXPECT_GT(leftOutOfShownRuns, 0) << "faces of runs that partly show are left out";
    // An eye just short of a plane still draws the faces in it.
    FacingRuns::Span spans[FacingRuns::COUNT];
    const int n = runs.spansShownTo(7.0f - FacingRuns::MARGIN / 2, -100.0f, -100.0f, spans);
    bool planeSeven = false;
    for (int i = 0; i < n; ++i)
        for (unsigned q = spans[i].first; q < spans[i].first + spans[i].count; ++q)
            planeSeven = planeSeven || tagAt[q] == 4; // the +x face of the cell at x = 6, in x = 7
    EXPECT_TRUE(planeSeven);
}

using Planes = std::vector<std::pair<int, float>>;

// Whether the slice lies in one of the planes (axis, coordinate).
bool inOneOf(const Planes& planes, const FacingRuns::Slice& s) {
    const float lo[3] = {s.x0, s.y0, s.z0}, hi[3] = {s.x1, s.y1, s.z1};
    for (const auto& [axis, at] : planes) {
        if (lo[axis] == at && hi[axis] == at) return true;
    }
    return false;
}

// The runs of quads given in mesh order, sorted as a mesh's are.
FacingRuns runsOf(const std::vector<Quad>& quads) {
    std::vector<uint8_t> bytes;
    for (const Quad& q : quads) append(bytes, q, 0.0f);
    FacingRuns runs;
    FacingRuns::Bytes out;
    runs.sort(bytes.data(), static_cast<int>(quads.size()) * 4, STRIDE, out);
    return runs;
}

// Hides the slices that lie in the given planes.
class HidePlanes : public FacingRuns::SliceTest {
public:
    explicit HidePlanes(Planes planes) : planes(std::move(planes)) {}
    bool hidden(const FacingRuns::Slice& s) const override {
        asked++;
        return inOneOf(planes, s);
    }
    Planes planes;
    mutable int asked = 0;
};

TEST(FacingRunsTest, SlicesHoldEachTileOfAPlaneOfARunWithTheBoxOfItsFaces) {
    // Tops of cells in two planes (y = 3 and y = 5): in y = 3 two in the
    // tile at the origin and one four tiles' sides away in z and one in x;
    // a west face; a diagonal, which belongs to no slice.
    std::vector<uint8_t> bytes;
    const Quad quads[] = {face(FacingRuns::POS_Y, 1, 2, 1), face(FacingRuns::POS_Y, 6, 4, 2),
                          face(FacingRuns::POS_Y, 4, 2, 9), face(FacingRuns::NEG_X, 7, 0, 3),
                          face(FacingRuns::ANY, 0, 0, 0),   face(FacingRuns::POS_Y, 3, 2, 2)};
    for (const Quad& q : quads) append(bytes, q, 0.0f);
    FacingRuns runs;
    FacingRuns::Bytes out;
    runs.sort(bytes.data(), 6 * 4, STRIDE, out);
    struct Expected {
        unsigned first, quads;
        float box[6];
    };
    const unsigned tops = runs.run(FacingRuns::POS_Y).firstQuad;
    const Expected expected[] = {
        {runs.run(FacingRuns::NEG_X).firstQuad, 1, {7, 0, 3, 7, 1, 4}},
        {tops, 2, {1, 3, 1, 4, 3, 3}},
        {tops + 2, 1, {4, 3, 9, 5, 3, 10}},
        {tops + 3, 1, {6, 5, 2, 7, 5, 3}},
    };
    ASSERT_EQ(runs.sliceCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const FacingRuns::Slice& s = runs.slice(i);
        EXPECT_EQ(s.first, expected[i].first) << i;
        EXPECT_EQ(s.quads, expected[i].quads) << i;
        const float box[6] = {s.x0, s.y0, s.z0, s.x1, s.y1, s.z1};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(box[k], expected[i].box[k]) << "slice " << i << " bound " << k;
    }
    // Sorting again starts afresh.
    runs.sort(bytes.data(), 4, STRIDE, out);
    EXPECT_EQ(runs.sliceCount(), 1);
}

TEST(FacingRunsTest, VisibleSpansLeaveOutTheHiddenPlanesOfTheShownSpansOnly) {
    // Tops in planes y = 1, 2, 3 and 4 (two in y = 2), bottoms in y = 1 and
    // 3, and two diagonals.
    const FacingRuns runs =
        runsOf({face(FacingRuns::POS_Y, 0, 0, 0), face(FacingRuns::POS_Y, 0, 1, 0), face(FacingRuns::POS_Y, 3, 1, 3),
                face(FacingRuns::POS_Y, 0, 2, 0), face(FacingRuns::POS_Y, 0, 3, 0), face(FacingRuns::NEG_Y, 0, 1, 0),
                face(FacingRuns::NEG_Y, 0, 3, 0), face(FacingRuns::ANY, 0, 0, 0), face(FacingRuns::ANY, 2, 0, 0)});
    const unsigned tops = runs.run(FacingRuns::POS_Y).firstQuad;
    const unsigned bottoms = runs.run(FacingRuns::NEG_Y).firstQuad;
    const unsigned rest = runs.run(FacingRuns::ANY).firstQuad;
    struct Case {
        std::string name;
        float eyeY;
        Planes hiddenPlanes;
        std::vector<FacingRuns::Span> spans;
        unsigned leftOut;
    };
    const Case cases[] = {
        {"nothing hidden: the shown spans", 10.0f, {}, {{tops, 5}, {rest, 2}}, 0},
        {"a middle plane of the tops", 10.0f, {{1, 2.0f}}, {{tops, 1}, {tops + 3, 2}, {rest, 2}}, 2},
        {"every top", 10.0f, {{1, 1.0f}, {1, 2.0f}, {1, 3.0f}, {1, 4.0f}}, {{rest, 2}}, 5},
        {"a hidden plane the eye cannot see anyway", 2.5f, {{1, 4.0f}}, {{tops, 3}, {bottoms + 1, 3}}, 0},
        {"a bottom seen from below", 0.0f, {{1, 1.0f}}, {{bottoms + 1, 3}}, 1},
        {"a diagonal's place is never tested", 10.0f, {{0, 0.0f}, {2, 0.0f}}, {{tops, 5}, {rest, 2}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HidePlanes test(c.hiddenPlanes);
        std::vector<FacingRuns::Span> spans = {{99, 99}}; // cleared first
        EXPECT_EQ(runs.visibleSpans(0.5f, c.eyeY, 0.5f, test, spans), c.leftOut);
        ASSERT_EQ(spans.size(), c.spans.size());
        for (size_t i = 0; i < spans.size(); ++i) {
            EXPECT_EQ(spans[i].first, c.spans[i].first) << i;
            EXPECT_EQ(spans[i].count, c.spans[i].count) << i;
        }
    }
    // With nothing hidden the spans are those of spansShownTo, for any eye.
    for (float y = -2.0f; y <= 6.0f; y += 0.5f) {
        HidePlanes none({});
        std::vector<FacingRuns::Span> spans;
        runs.visibleSpans(0.5f, y, 0.5f, none, spans);
        FacingRuns::Span shown[FacingRuns::COUNT];
        const int n = runs.spansShownTo(0.5f, y, 0.5f, shown);
        ASSERT_EQ(spans.size(), static_cast<size_t>(n)) << y;
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(spans[static_cast<size_t>(i)].first, shown[i].first) << y;
            EXPECT_EQ(spans[static_cast<size_t>(i)].count, shown[i].count) << y;
        }
    }
}

// Hides the slices in some planes and finds those in others cut by the GL.
class HideAndCutPlanes : public HidePlanes {
public:
    HideAndCutPlanes(Planes hiddenPlanes, Planes cutPlanes)
        : HidePlanes(std::move(hiddenPlanes)), cut(std::move(cutPlanes)) {}
    bool clipped(const FacingRuns::Slice& s) const override { return inOneOf(cut, s); }
    Planes cut;
};

TEST(FacingRunsTest, VisibleSpansKeepTheSlicesTheGLMustCutApartFromTheRest) {
    // Tops in planes y = 1, 2, 3 and 4 (two in y = 2), a bottom in y = 3 and
    // a diagonal.
    const FacingRuns runs =
        runsOf({face(FacingRuns::POS_Y, 0, 0, 0), face(FacingRuns::POS_Y, 0, 1, 0), face(FacingRuns::POS_Y, 3, 1, 3),
                face(FacingRuns::POS_Y, 0, 2, 0), face(FacingRuns::POS_Y, 0, 3, 0), face(FacingRuns::NEG_Y, 0, 2, 0),
                face(FacingRuns::ANY, 0, 0, 0)});
    const unsigned tops = runs.run(FacingRuns::POS_Y).firstQuad;
    const unsigned rest = runs.run(FacingRuns::ANY).firstQuad;
    using Spans = std::vector<FacingRuns::Span>;
    struct Case {
        std::string name;
        Planes hidden, cut;
        Spans whole, apart;
        unsigned leftOut;
    };
    const Case cases[] = {
        // The diagonal may be cut anywhere: it is never tested and goes apart.
        {"nothing cut", {}, {}, {{tops, 5}}, {{rest, 1}}, 0},
        {"every top cut", {}, {{1, 1.0f}, {1, 2.0f}, {1, 3.0f}, {1, 4.0f}}, {}, {{tops, 5}, {rest, 1}}, 0},
        {"a middle plane cut", {}, {{1, 2.0f}}, {{tops, 1}, {tops + 3, 2}}, {{tops + 1, 2}, {rest, 1}}, 0},
        {"the last top plane cut, joined to the diagonal", {}, {{1, 4.0f}}, {{tops, 4}}, {{tops + 4, 1}, {rest, 1}},
         0},
        {"hidden before cut",
         {{1, 2.0f}},
         {{1, 2.0f}, {1, 3.0f}},
         {{tops, 1}, {tops + 4, 1}},
         {{tops + 3, 1}, {rest, 1}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HideAndCutPlanes test(c.hidden, c.cut);
        Spans whole = {{99, 99}}, apart = {{98, 98}}; // both cleared first
        EXPECT_EQ(runs.visibleSpans(0.5f, 10.0f, 0.5f, test, whole, &apart), c.leftOut);
        for (const auto& [got, want] : {std::pair<const Spans&, const Spans&>{whole, c.whole}, {apart, c.apart}}) {
            ASSERT_EQ(got.size(), want.size());
            for (size_t i = 0; i < got.size(); ++i) {
                EXPECT_EQ(got[i].first, want[i].first) << i;
                EXPECT_EQ(got[i].count, want[i].count) << i;
            }
        }
        // Without a list apart, every shown slice stays with the rest.
        Spans together;
        runs.visibleSpans(0.5f, 10.0f, 0.5f, test, together);
        unsigned shown = 0;
        for (const FacingRuns::Span& span : together) shown += span.count;
        unsigned split = 0;
        for (const Spans* list : {&whole, &apart})
            for (const FacingRuns::Span& span : *list) split += span.count;
        EXPECT_EQ(shown, split);
    }
}

} // namespace
