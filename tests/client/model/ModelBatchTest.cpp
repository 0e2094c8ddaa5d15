#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "client/model/ModelBatch.h"

namespace {

struct MatrixCase {
    std::string name;
    float m[16]; // column-major, as the GL keeps it
};

// The reference: positions by the whole matrix, normals by the inverse
// transpose of its upper 3 x 3, worked out in double by solving M^T n' = n.
void reference(const float m[16], const ModelBatch::Vertex& v, double out[6]) {
    for (int r = 0; r < 3; ++r) out[r] = m[r] * v.x + m[4 + r] * v.y + m[8 + r] * v.z + m[12 + r];
    // (M^-1)^T n solves M^T x = n; Cramer's rule over A = M^T.
    double a[3][3];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) a[r][c] = m[4 * r + c]; // A[r][c] = M[c][r]
    auto det3 = [](double q[3][3]) {
        return q[0][0] * (q[1][1] * q[2][2] - q[1][2] * q[2][1]) - q[0][1] * (q[1][0] * q[2][2] - q[1][2] * q[2][0]) +
               q[0][2] * (q[1][0] * q[2][1] - q[1][1] * q[2][0]);
    };
    const double d = det3(a);
    const double n[3] = {v.nx, v.ny, v.nz};
    for (int k = 0; k < 3; ++k) {
        double q[3][3];
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) q[r][c] = c == k ? n[r] : a[r][c];
        out[3 + k] = det3(q) / d;
    }
}

// A part's triangles go into the batch moved as the GL would move them:
// positions by the model-view matrix, normals by its inverse transpose, the
// texture coordinates untouched, parts after one another.
TEST(ModelBatchTest, PartsAreMovedAsTheGLMovesThem) {
    const float c = std::cos(0.7f), s = std::sin(0.7f);
    const MatrixCase cases[] = {
        {"identity", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
        {"moved", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3.5f, -2.0f, 10.25f, 1}},
        {"turned about y and moved", {c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, -1.0f, 0.5f, -7.0f, 1}},
        {"mirrored as a mob is drawn", {-0.0625f, 0, 0, 0, 0, -0.0625f, 0, 0, 0, 0, 0.0625f, 0, 0.2f, 1.5f, -4, 1}},
        {"squashed unevenly, as a swelling creeper", {1.3f, 0, 0, 0, 0, 0.8f, 0, 0, 0, 0, 1.3f, 0, 0, 0, -5, 1}},
        {"sheared by a turn after an uneven scale",
         {c * 1.2f, 0.3f, -s, 0, -s * 0.4f, 0.9f, c * 0.2f, 0, s, 0.1f, c * 0.7f, 0, 1, 2, 3, 1}},
    };
    const std::vector<ModelBatch::Vertex> part = {
        {0.0f, 0.0f, 0.0f, 0.1f, 0.2f, 0.0f, 1.0f, 0.0f},
        {1.0f, -2.0f, 0.5f, 0.3f, 0.4f, 1.0f, 0.0f, 0.0f},
        {-0.25f, 0.75f, 2.0f, 0.5f, 0.6f, 0.0f, 0.0f, -1.0f},
    };
    for (const MatrixCase& mc : cases) {
        SCOPED_TRACE(mc.name);
        ModelBatch batch;
        const std::vector<unsigned> triangle = {0, 1, 2};
        batch.add(part, triangle, mc.m);
        batch.add(part, triangle, mc.m);
        ASSERT_EQ(batch.vertexCount(), 6);
        // The second part's triangle names its own vertices.
        EXPECT_EQ(batch.getTriangles(), (std::vector<unsigned>{0, 1, 2, 3, 4, 5}));
        for (int i = 0; i < 6; ++i) {
            const ModelBatch::Vertex& got = batch.getVertices()[i];
            const ModelBatch::Vertex& in = part[i % 3];
            double want[6];
            reference(mc.m, in, want);
            EXPECT_NEAR(got.x, want[0], 1e-5);
            EXPECT_NEAR(got.y, want[1], 1e-5);
            EXPECT_NEAR(got.z, want[2], 1e-5);
            EXPECT_NEAR(got.nx, want[3], 1e-4);
            EXPECT_NEAR(got.ny, want[4], 1e-4);
            EXPECT_NEAR(got.nz, want[5], 1e-4);
            EXPECT_EQ(got.u, in.u);
            EXPECT_EQ(got.v, in.v);
        }
        // No GL here to draw into.
        batch.discard();
    }
}

// Where the GL culls the faces turned away from the eye, so does the batch,
// before the GL lights their corners; faces seen edge-on stay for the GL to
// decide.
TEST(ModelBatchTest, FacesTheGLWouldCullGoNoFurther) {
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // In front of the eye (which looks down -z from the origin): a triangle
    // wound counter-clockwise as seen, the same wound the other way, and one
    // seen exactly edge-on.
    const std::vector<ModelBatch::Vertex> vertices = {
        {0.0f, 0.0f, -5.0f, 0, 0, 0, 0, 1}, {1.0f, 0.0f, -5.0f, 0, 0, 0, 0, 1}, {0.0f, 1.0f, -5.0f, 0, 0, 0, 0, 1},
        {0.0f, 0.0f, -5.0f, 0, 0, 0, 0, 1}, {0.0f, 1.0f, -5.0f, 0, 0, 0, 0, 1}, {1.0f, 0.0f, -5.0f, 0, 0, 0, 0, 1},
        {0.0f, 0.0f, -5.0f, 0, 0, 1, 0, 0}, {0.0f, 0.0f, -6.0f, 0, 0, 1, 0, 0}, {0.0f, 1.0f, -5.0f, 0, 0, 1, 0, 0},
    };
    const std::vector<unsigned> triangles = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    struct CullCase {
        std::string name;
        bool cullBack;
        std::vector<unsigned> kept;
    };
    const CullCase cases[] = {
        {"back faces culled", true, {0, 1, 2, 6, 7, 8}},
        {"front faces culled", false, {3, 4, 5, 6, 7, 8}},
    };
    for (const CullCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModelBatch batch;
        batch.add(vertices, triangles, identity);
        batch.cullTurned(c.cullBack);
        EXPECT_EQ(batch.getTriangles(), c.kept);
        batch.discard();
    }
}

// After culling, the vertices of the faces left out go too, so the GL copies
// only what it draws: every triangle keeps its corners' values in its place
// and order, the vertices kept stay in their order, and each is kept once
// however many triangles share it.
TEST(ModelBatchTest, VerticesOfCulledFacesAreLeftOut) {
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    auto at = [](float x, float y, float u) { return ModelBatch::Vertex{x, y, -5.0f, u, 0, 0, 0, 1}; };
    struct DropCase {
        std::string name;
        std::vector<ModelBatch::Vertex> vertices;
        std::vector<unsigned> triangles;
        size_t keptVertices;
    };
    const DropCase cases[] = {
        // A quad seen from the front, then one seen from behind: the second's
        // four corners go.
        {"a back-facing quad after a front-facing one",
         {at(0, 0, 0), at(1, 0, 1), at(1, 1, 2), at(0, 1, 3), at(0, 0, 4), at(0, 1, 5), at(1, 1, 6), at(1, 0, 7)},
         {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7},
         4},
        // The same the other way round: the kept corners move down.
        {"a back-facing quad before a front-facing one",
         {at(0, 0, 4), at(0, 1, 5), at(1, 1, 6), at(1, 0, 7), at(0, 0, 0), at(1, 0, 1), at(1, 1, 2), at(0, 1, 3)},
         {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7},
         4},
        // Nothing culled, one vertex no triangle names.
        {"an unnamed vertex between front faces",
         {at(0, 0, 0), at(1, 0, 1), at(9, 9, 9), at(1, 1, 2), at(0, 1, 3)},
         {0, 1, 3, 0, 3, 4},
         4},
        {"every face turned away", {at(0, 0, 0), at(0, 1, 1), at(1, 0, 2)}, {0, 1, 2}, 0},
    };
    for (const DropCase& c : cases) {
        SCOPED_TRACE(c.name);
        ModelBatch batch;
        batch.add(c.vertices, c.triangles, identity);
        batch.cullTurned(true);
        std::vector<float> before;
        for (unsigned i : batch.getTriangles()) {
            const ModelBatch::Vertex& v = batch.getVertices()[i];
            before.insert(before.end(), {v.x, v.y, v.z, v.u});
        }
        batch.dropUnused();
        EXPECT_EQ(batch.getVertices().size(), c.keptVertices);
        std::vector<float> after;
        for (unsigned i : batch.getTriangles()) {
            ASSERT_LT(i, batch.getVertices().size());
            const ModelBatch::Vertex& v = batch.getVertices()[i];
            after.insert(after.end(), {v.x, v.y, v.z, v.u});
        }
        EXPECT_EQ(after, before);
        for (size_t k = 1; k < batch.getVertices().size(); ++k) {
            EXPECT_LT(batch.getVertices()[k - 1].u, batch.getVertices()[k].u) << "kept in their order";
        }
        batch.discard();
    }
}

// A triangle's three corners as a batch holds them, every field.
using Corners = std::vector<float>;
std::vector<Corners> cornersOf(const std::vector<ModelBatch::Vertex>& vertices, const std::vector<unsigned>& triangles) {
    std::vector<Corners> out;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        Corners c;
        for (int k = 0; k < 3; ++k) {
            const ModelBatch::Vertex& v = vertices[triangles[t + k]];
            c.insert(c.end(), {v.x, v.y, v.z, v.u, v.v, v.nx, v.ny, v.nz});
        }
        out.push_back(c);
    }
    return out;
}

// The cosine between a triangle's plane normal and the line from its first
// corner to the eye at the origin, in double.
double cosineSeen(const Corners& c) {
    const double ux = c[8] - c[0], uy = c[9] - c[1], uz = c[10] - c[2];
    const double vx = c[16] - c[0], vy = c[17] - c[1], vz = c[18] - c[2];
    const double nx = uy * vz - uz * vy, ny = uz * vx - ux * vz, nz = ux * vy - uy * vx;
    const double dot = -(nx * c[0] + ny * c[1] + nz * c[2]);
    return dot / (std::sqrt(nx * nx + ny * ny + nz * nz) * std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]));
}

// A part culled as it is added leaves the batch holding what adding it
// whole and then culling it and dropping the unused vertices leaves, bit for
// bit, under every kind of matrix a mob is drawn with (a mirrored one turns
// which side is which); only faces too close to call may be kept besides,
// for the GL to cull. A matrix that flattens the part keeps every face.
// A box of six faces, each four corners of its own, wound outwards, each
// corner with a texture coordinate of its own.
void makeBox(std::vector<ModelBatch::Vertex>& box, std::vector<unsigned>& triangles) {
    const float corner[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                                {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    const int faces[6][4] = {{4, 5, 6, 7}, {1, 0, 3, 2}, {5, 1, 2, 6}, {0, 4, 7, 3}, {7, 6, 2, 3}, {0, 1, 5, 4}};
    const float normal[6][3] = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (int f = 0; f < 6; ++f) {
        const unsigned first = static_cast<unsigned>(box.size());
        for (int k = 0; k < 4; ++k) {
            const float* p = corner[faces[f][k]];
            box.push_back({p[0], p[1], p[2], 0.1f * static_cast<float>(first + k), 0.5f, normal[f][0], normal[f][1],
                           normal[f][2]});
        }
        triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
}

TEST(ModelBatchTest, APartCulledAsItIsAddedMatchesOneCulledAfter) {
    std::vector<ModelBatch::Vertex> box;
    std::vector<unsigned> triangles;
    makeBox(box, triangles);
    const float c = std::cos(0.7f), s = std::sin(0.7f);
    const MatrixCase cases[] = {
        {"in front of the eye", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0.5f, -0.3f, -6, 1}},
        {"turned and off to one side", {c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 4.0f, 1.5f, -9.0f, 1}},
        {"mirrored as a mob is drawn", {-0.0625f, 0, 0, 0, 0, -0.0625f, 0, 0, 0, 0, 0.0625f, 0, 0.2f, 1.5f, -4, 1}},
        {"mirrored on one axis", {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2.0f, 0.5f, -7, 1}},
        {"squashed unevenly", {1.3f, 0, 0, 0, 0, 0.8f, 0, 0, 0, 0, 1.3f, 0, 0, -2, -5, 1}},
        {"sheared by a turn after an uneven scale",
         {c * 1.2f, 0.3f, -s, 0, -s * 0.4f, 0.9f, c * 0.2f, 0, s, 0.1f, c * 0.7f, 0, 1, 2, -8, 1}},
        {"around the eye", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}},
    };
    for (const MatrixCase& mc : cases) {
        for (bool cullBack : {true, false}) {
            SCOPED_TRACE(mc.name + (cullBack ? ", back faces culled" : ", front faces culled"));
            // Batches one after the other: an inner one would draw the outer.
            std::vector<unsigned> wantTriangles;
            std::vector<ModelBatch::Vertex> wantVertices;
            {
                ModelBatch after;
                after.add(box, triangles, mc.m);
                after.add(box, triangles, mc.m);
                after.cullTurned(cullBack);
                after.dropUnused();
                wantTriangles = after.getTriangles();
                wantVertices = after.getVertices();
                after.discard();
            }
            ModelBatch asAdded;
            asAdded.addFacing(box, triangles, mc.m, cullBack);
            asAdded.addFacing(box, triangles, mc.m, cullBack);
            const std::vector<Corners> want = cornersOf(wantVertices, wantTriangles);
            const std::vector<Corners> got = cornersOf(asAdded.getVertices(), asAdded.getTriangles());
            // Every triangle kept after is kept as added, its corners moved
            // to the very same values, in the same order; any more are seen
            // within a degree of edge on, left for the GL to cull.
            size_t next = 0;
            for (const Corners& g : got) {
                if (next < want.size() && g == want[next]) {
                    ++next;
                    continue;
                }
                EXPECT_LT(std::fabs(cosineSeen(g)), 0.02) << "a face kept that is not too close to call";
            }
            EXPECT_EQ(next, want.size()) << "triangles kept after but not as added";
            // Each vertex once, as after.
            EXPECT_EQ(asAdded.getVertices().size(), 4 * (got.size() / 2));
            asAdded.discard();
        }
    }
    // A face seen exactly edge on, and a part flattened to nothing, stay
    // whole for the GL.
    const float edgeOn[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, -6, 1};
    const float flat[16] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, -6, 1};
    ModelBatch batch;
    batch.addFacing(box, triangles, edgeOn, true);
    // The face at x = -1 lies in the plane x = 0 with the eye: kept, with
    // the one facing the eye.
    EXPECT_EQ(batch.getTriangles().size(), 12u);
    batch.discard();
    batch.addFacing(box, triangles, flat, true);
    EXPECT_EQ(batch.getTriangles().size(), triangles.size());
    EXPECT_EQ(batch.vertexCount(), 24);
    batch.discard();
}

// A see-through part shows both its sides: each face the eye sees from the
// front goes in as it is, each seen from behind wound the other way round
// with its normals turned round (so culling back faces keeps it and one-sided
// light lights it as both-sided light lights its back), a face too close to
// call both ways; the corners moved as the GL moves them. They go to the
// alpha-tested list, never to the batch's other triangles.
TEST(ModelBatchTest, ASeeThroughPartShowsEachFaceFromTheSideTheEyeSees) {
    std::vector<ModelBatch::Vertex> box;
    std::vector<unsigned> triangles;
    makeBox(box, triangles);
    const float c = std::cos(0.7f), s = std::sin(0.7f);
    struct BothCase {
        MatrixCase matrix;
        size_t facesBothWays; // of the twelve
    };
    const BothCase cases[] = {
        {{"in front of the eye", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0.5f, -0.3f, -6, 1}}, 0},
        {{"turned and off to one side", {c, 0, -s, 0, 0, 1, 0, 0, s, 0, c, 0, 4.0f, 1.5f, -9.0f, 1}}, 0},
        {{"mirrored as a mob is drawn", {-0.0625f, 0, 0, 0, 0, -0.0625f, 0, 0, 0, 0, 0.0625f, 0, 0.2f, 1.5f, -4, 1}},
         0},
        {{"mirrored on one axis", {-1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 2.0f, 0.5f, -7, 1}}, 0},
        {{"sheared by a turn after an uneven scale",
          {c * 1.2f, 0.3f, -s, 0, -s * 0.4f, 0.9f, c * 0.2f, 0, s, 0.1f, c * 0.7f, 0, 1, 2, -8, 1}},
         0},
        // The face at x = -1 lies in the plane x = 0 with the eye.
        {{"a face edge on", {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, -6, 1}}, 2},
        {{"flattened to nothing", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, -6, 1}}, 12},
    };
    for (const BothCase& bc : cases) {
        SCOPED_TRACE(bc.matrix.name);
        std::vector<Corners> moved;
        {
            ModelBatch whole;
            whole.add(box, triangles, bc.matrix.m);
            moved = cornersOf(whole.getVertices(), whole.getTriangles());
            whole.discard();
        }
        ModelBatch batch;
        batch.addBothSides(box, triangles, bc.matrix.m);
        batch.addBothSides(box, triangles, bc.matrix.m);
        EXPECT_TRUE(batch.getTriangles().empty()) << "nothing among the triangles drawn without the alpha test";
        const std::vector<Corners> got = cornersOf(batch.getVertices(), batch.getBothSidesTriangles());
        // Each face of both parts, in order: as it is, turned round, or both.
        size_t next = 0, bothWays = 0;
        for (int part = 0; part < 2; ++part) {
            for (const Corners& m : moved) {
                Corners turned(m.begin(), m.begin() + 8);
                turned.insert(turned.end(), m.begin() + 16, m.end());
                turned.insert(turned.end(), m.begin() + 8, m.begin() + 16);
                for (int k = 0; k < 3; ++k)
                    for (int n = 5; n < 8; ++n) turned[8 * k + n] = -turned[8 * k + n];
                const bool asIs = next < got.size() && got[next] == m;
                if (asIs) ++next;
                const bool round = next < got.size() && got[next] == turned;
                if (round) ++next;
                ASSERT_TRUE(asIs || round) << "a face left out";
                if (asIs && round) ++bothWays;
                // One way only where the eye clearly sees that side.
                const double seen = cosineSeen(m);
                if (asIs && !round) {
                    EXPECT_GT(seen, 0.0);
                }
                if (round && !asIs) {
                    EXPECT_LT(seen, 0.0);
                }
            }
        }
        EXPECT_EQ(next, got.size()) << "faces besides the part's";
        EXPECT_EQ(bothWays, 2 * bc.facesBothWays);
        // A corner goes in once for each way it is drawn (the box's faces
        // share none): four a face, four more for a face both ways.
        EXPECT_EQ(batch.getVertices().size(), 2 * (24 + 2 * bc.facesBothWays));
        batch.discard();
    }
}

// One batch is open at a time: an inner one takes over and gives the outer
// one back when it closes.
TEST(ModelBatchTest, AnInnerBatchGivesTheOuterOneBack) {
    EXPECT_EQ(ModelBatch::current(), nullptr);
    {
        ModelBatch outer;
        EXPECT_EQ(ModelBatch::current(), &outer);
        {
            ModelBatch inner;
            EXPECT_EQ(ModelBatch::current(), &inner);
        }
        EXPECT_EQ(ModelBatch::current(), &outer);
    }
    EXPECT_EQ(ModelBatch::current(), nullptr);
}

// A kept batch is not opened when made and leaves the open one holding what
// it holds; while a Filling of it lasts, parts go to it (through current(),
// as model parts find their batch), and the open batch is current again
// after. Filled again later it holds both fillings, in their order.
TEST(ModelBatchTest, AKeptBatchTakesPartsOnlyWhileFilledAndLeavesTheOpenOneAlone) {
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const float moved[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 3, 0, 0, 1};
    const std::vector<ModelBatch::Vertex> part(4, ModelBatch::Vertex{0, 0, -5, 0, 0, 0, 0, 1});
    const std::vector<unsigned> triangles = {0, 1, 2, 0, 2, 3};
    {
        ModelBatch open;
        open.add(part, triangles, identity);
        ModelBatch later{ModelBatch::Later{}};
        EXPECT_TRUE(later.isKept());
        EXPECT_FALSE(open.isKept());
        EXPECT_EQ(ModelBatch::current(), &open) << "made, the kept batch is not opened";
        EXPECT_EQ(open.vertexCount(), 4) << "nor is the open one drawn";
        {
            ModelBatch::Filling filling(later);
            ASSERT_EQ(ModelBatch::current(), &later);
            ModelBatch::current()->add(part, triangles, moved);
        }
        EXPECT_EQ(ModelBatch::current(), &open);
        open.add(part, triangles, identity);
        {
            ModelBatch::Filling filling(later);
            ModelBatch::current()->add(part, triangles, identity);
        }
        EXPECT_EQ(open.vertexCount(), 8) << "the open batch keeps its own parts";
        ASSERT_EQ(later.vertexCount(), 8);
        EXPECT_FLOAT_EQ(later.getVertices()[0].x, 3.0f) << "the first filling first";
        EXPECT_FLOAT_EQ(later.getVertices()[4].x, 0.0f);
        const std::vector<unsigned> both = {0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};
        EXPECT_EQ(later.getTriangles(), both);
        later.discard();
        open.discard();
    }
    EXPECT_EQ(ModelBatch::current(), nullptr) << "a kept batch closed gives nothing back";
}

// A closed batch leaves its room to the next one, so drawing a frame of
// mobs allocates nothing once the first has been drawn; the next batch
// starts empty all the same. Batches open at once hold rooms of their own.
TEST(ModelBatchTest, TheNextBatchReusesTheRoomOfOneClosed) {
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const std::vector<ModelBatch::Vertex> part(24, ModelBatch::Vertex{0, 0, -5, 0, 0, 0, 0, 1});
    const std::vector<unsigned> triangles(36, 0u);
    {
        ModelBatch first;
        for (int i = 0; i < 10; ++i) first.add(part, triangles, identity);
        first.discard();
    }
    {
        ModelBatch next;
        EXPECT_EQ(next.vertexCount(), 0);
        EXPECT_TRUE(next.getTriangles().empty());
        EXPECT_GE(next.getVertices().capacity(), 240u) << "the vertices' room kept";
        EXPECT_GE(next.getTriangles().capacity(), 360u) << "the triangles' room kept";
        {
            ModelBatch inner;
            EXPECT_NE(&inner.getVertices(), &next.getVertices());
            inner.add(part, triangles, identity);
            EXPECT_EQ(next.vertexCount(), 0) << "the inner batch fills its own room";
            inner.discard();
        }
        next.add(part, triangles, identity);
        EXPECT_EQ(next.vertexCount(), 24);
        EXPECT_EQ(next.getTriangles().size(), 36u);
        next.discard();
    }
}

} // namespace
