/*
 * Checks box models at two levels: the vertices a part compiles to, and the links between parts,
 * their model and the platform. The geometry tests add boxes to a ModelPart, compile it with
 * compiledVertices and read positions, texture coordinates and normals back by index, counting on
 * four vertices a face and six faces a box in a fixed order. PolygonQuad is also tested alone, for
 * its normal and its mirroring. The later tests follow lifetimes: parts enter and leave a model's
 * list as they are set, reset, assigned or destroyed, and a model is listed with the platform
 * while both live.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "client/model/Cube.h"
#include "client/model/Model.h"
#include "client/model/ModelPart.h"
#include "client/model/PolygonQuad.h"
#include "client/model/support/ModelBytes.h"
#include "client/renderer/Tesselator.h"
#include "platform/AppPlatform.h"
#include "platform/ImageData.h"

namespace {

// A texel rectangle as the face's corners carry it: corner 0 at (u1, v0),
// 1 at (u0, v0), 2 at (u0, v1), 3 at (u1, v1).
struct Rect {
    // v0 may be greater than v1; that is how a face whose texture runs backwards in v is written.
    int u0, v0, u1, v1;
};

// The order has to follow the face indices of Cube, since the loops use one index for both.
constexpr const char* FACE_NAMES[Cube::FACE_COUNT] = {"+x", "-x", "-y", "+y", "-z", "+z"};

// The texel rectangle of face f, read back from the compiled bytes.
Rect texelsOfFace(const std::vector<ModelVertex>& vs, int box, int f, float texW, float texH) {
    // Boxes lie one after another, each with its faces in index order: face 1 of box 1 starts at
    // vertex (1 * 6 + 1) * 4 = 28.
    const ModelVertex* c = &vs[(box * Cube::FACE_COUNT + f) * 4];
    // Corners 1 and 3 are opposite, so together they give the whole rectangle. Scaling a fraction
    // back may land just beside a whole texel, hence rounding and not truncation.
    return {int(std::lround(c[1].u * texW)), int(std::lround(c[1].v * texH)), int(std::lround(c[3].u * texW)),
            int(std::lround(c[3].v * texH))};
}

class BoxModelTest : public ::testing::Test {};

TEST_F(BoxModelTest, EachFaceTakesItsTexelRectangleOfTheUnwrap) {
    struct Case {
        const char* name;
        int texU, texV, texW, texH;
        int w, h, d;
        float grow;
        Rect faces[Cube::FACE_COUNT]; // +x, -x, -y, +y (v backwards), -z, +z
    };
    // With the offset at (U, V), the upper strip holds -y and +y from U + d on, each w wide and d
    // high. The strip below, starting at V + d, holds -x, -z, +x and +z from left to right, d, w,
    // d and w wide. For the arm, U = 40 and w = d = 4, so +x begins at 40 + 4 + 4 = 48 and +z at
    // 52.
    const Case cases[] = {
        {"a head 8 x 8 x 8 at the origin of a 64 x 32 texture", 0, 0, 64, 32, 8, 8, 8, 0.0f,
         {{16, 8, 24, 16}, {0, 8, 8, 16}, {8, 0, 16, 8}, {16, 8, 24, 0}, {8, 8, 16, 16}, {24, 8, 32, 16}}},
        {"an arm 4 x 12 x 4 at texels (40, 16)", 40, 16, 64, 32, 4, 12, 4, 0.0f,
         {{48, 20, 52, 32}, {40, 20, 44, 32}, {44, 16, 48, 20}, {48, 20, 52, 16}, {44, 20, 48, 32}, {52, 20, 56, 32}}},
        {"a flat board 24 x 12 x 2", 0, 0, 64, 32, 24, 12, 2, 0.0f,
         {{26, 2, 28, 14}, {0, 2, 2, 14}, {2, 0, 26, 2}, {26, 2, 50, 0}, {2, 2, 26, 14}, {28, 2, 52, 14}}},
        {"an inflated box keeps its rectangles", 0, 32, 64, 64, 6, 6, 6, 0.6f,
         {{12, 38, 18, 44}, {0, 38, 6, 44}, {6, 32, 12, 38}, {12, 38, 18, 32}, {6, 38, 12, 44}, {18, 38, 24, 44}}},
    };
    for (const Case& c : cases) {
        ModelPart part(c.texU, c.texV, c.texW, c.texH);
        // The box's position and inflation must not enter the texels; only the offset and the
        // uninflated size do.
        part.addBox(-1, -2, -3, c.w, c.h, c.d, c.grow);
        const std::vector<ModelVertex> vs = compiledVertices(part);
        // The reads below index up to vertex 23, so a wrong count has to stop the test first.
        ASSERT_EQ(vs.size(), 24u) << c.name;
        for (int f = 0; f < Cube::FACE_COUNT; ++f) {
            const Rect got = texelsOfFace(vs, 0, f, float(c.texW), float(c.texH));
            const Rect& want = c.faces[f];
            EXPECT_EQ(got.u0, want.u0) << c.name << " face " << FACE_NAMES[f];
            EXPECT_EQ(got.v0, want.v0) << c.name << " face " << FACE_NAMES[f];
            EXPECT_EQ(got.u1, want.u1) << c.name << " face " << FACE_NAMES[f];
            EXPECT_EQ(got.v1, want.v1) << c.name << " face " << FACE_NAMES[f];
            // The four corners carry the rectangle's corners in their fixed order.
            const ModelVertex* q = &vs[f * 4];
            // texelsOfFace reads only corners 1 and 3; these comparisons tie corners 0 and 2 to
            // them.
            EXPECT_FLOAT_EQ(q[0].u, q[3].u) << c.name;
            EXPECT_FLOAT_EQ(q[1].u, q[2].u) << c.name;
            EXPECT_FLOAT_EQ(q[0].v, q[1].v) << c.name;
            EXPECT_FLOAT_EQ(q[2].v, q[3].v) << c.name;
        }
    }
}

TEST_F(BoxModelTest, FacesLieOnTheirSidesMovedOutByTheInflationWithOutwardNormals) {
    struct Case {
        const char* name;
        bool mirror;
        float grow;
    };
    const Case cases[] = {{"plain", false, 0.0f}, {"inflated", false, 0.5f}, {"mirrored", true, 0.0f},
                          {"mirrored and inflated", true, 1.75f}};
    // The side each face lies on: axis and direction.
    const int axis[Cube::FACE_COUNT] = {0, 0, 1, 1, 2, 2};
    // Entry f belongs to face f, as in axis: face 2 has axis 1 and side -1, which is -y.
    const int side[Cube::FACE_COUNT] = {1, -1, -1, 1, -1, 1};
    for (const Case& c : cases) {
        ModelPart part;
        part.mirror = c.mirror;
        part.addBox(-4, -8, -2, 8, 12, 4, c.grow);
        const std::vector<ModelVertex> vs = compiledVertices(part);
        ASSERT_EQ(vs.size(), 24u) << c.name;
        // The inflation moves each side outwards by the full amount, so a box 8 wide inflated by
        // 0.5 spans -4.5 to 4.5, 9 in all.
        const float low[3] = {-4 - c.grow, -8 - c.grow, -2 - c.grow};
        const float high[3] = {4 + c.grow, 4 + c.grow, 2 + c.grow};
        for (int f = 0; f < Cube::FACE_COUNT; ++f) {
            // A mirrored box swaps its x sides: the +x face's texels go to −x.
            const int s = c.mirror && axis[f] == 0 ? -side[f] : side[f];
            const float plane = s > 0 ? high[axis[f]] : low[axis[f]];
            // All four corners must share the coordinate along the face's axis; the other two
            // coordinates are not looked at.
            for (int k = 0; k < 4; ++k) {
                const float coords[3] = {vs[f * 4 + k].pos.x, vs[f * 4 + k].pos.y, vs[f * 4 + k].pos.z};
                EXPECT_FLOAT_EQ(coords[axis[f]], plane) << c.name << " face " << FACE_NAMES[f];
            }
            int want[3] = {0, 0, 0};
            // Compiled normals are whole numbers with 127 for a full unit, so the +y face expects
            // (0, 127, 0). In a mirrored box the sign of the x faces turns with their side, which
            // keeps the normals pointing outwards.
            want[axis[f]] = 127 * s;
            for (int k = 0; k < 3; ++k) EXPECT_EQ(vs[f * 4].normal[k], want[k]) << c.name << " face " << FACE_NAMES[f];
        }
    }
}

TEST_F(BoxModelTest, AMirroredBoxShowsItsTextureFlippedInX) {
    ModelPart plain(0, 0, 64, 32), mirrored(0, 0, 64, 32);
    mirrored.mirror = true;
    // The box spans x from -1 to 3, so its middle is x = 1 and a mirrored point lies at 2 - x: 3
    // goes to -1.
    plain.addBox(-1, -2, -2, 4, 12, 4);
    mirrored.addBox(-1, -2, -2, 4, 12, 4);
    const std::vector<ModelVertex> a = compiledVertices(plain), b = compiledVertices(mirrored);
    ASSERT_EQ(a.size(), 24u);
    ASSERT_EQ(b.size(), 24u);
    const Cube& cube = *mirrored.getCubes()[0];
    EXPECT_FLOAT_EQ(cube.corner(0).pos.x, 3.0f); // x0 and x1 swapped
    EXPECT_FLOAT_EQ(cube.corner(1).pos.x, -1.0f);
    EXPECT_FLOAT_EQ(cube.x0, -1.0f); // the stored box is as given
    EXPECT_FLOAT_EQ(cube.x1, 3.0f);
    // Every texel of each face sits at the mirror image (about x = 1) of
    // where the plain box shows it.
    for (int f = 0; f < Cube::FACE_COUNT; ++f) {
        for (int k = 0; k < 4; ++k) {
            const ModelVertex& m = b[f * 4 + k];
            bool found = false;
            // Corners are paired by texture coordinates and not by index, because mirroring may
            // change the order of a face's corners. Exact comparison works as both boxes use the
            // same offset, size and texture.
            for (int j = 0; j < 4; ++j) {
                const ModelVertex& p = a[f * 4 + j];
                if (p.u != m.u || p.v != m.v) continue;
                found = true;
                EXPECT_FLOAT_EQ(m.pos.x, 2.0f - p.pos.x) << FACE_NAMES[f];
                EXPECT_FLOAT_EQ(m.pos.y, p.pos.y) << FACE_NAMES[f];
                EXPECT_FLOAT_EQ(m.pos.z, p.pos.z) << FACE_NAMES[f];
            }
            // Without this a corner matching no texel of the plain face would pass unnoticed, as
            // the comparisons above would not run.
            EXPECT_TRUE(found) << FACE_NAMES[f] << " corner " << k;
        }
    }
}

TEST_F(BoxModelTest, PositionsAreScaledWhenCompiledAndTexturesAreNot) {
    ModelPart part;
    part.addBox(-4, -8, -4, 8, 8, 8);
    const std::vector<ModelVertex> unit = compiledVertices(part, 1.0f);
    // A sixteenth is exact in binary: a corner at y = -8 compiles to -0.5, while its u and v stay
    // as they were.
    const std::vector<ModelVertex> small = compiledVertices(part, 0.0625f);
    ASSERT_EQ(small.size(), unit.size());
    for (size_t i = 0; i < unit.size(); ++i) {
        EXPECT_FLOAT_EQ(small[i].pos.x, unit[i].pos.x * 0.0625f);
        EXPECT_FLOAT_EQ(small[i].pos.y, unit[i].pos.y * 0.0625f);
        EXPECT_FLOAT_EQ(small[i].u, unit[i].u);
        EXPECT_FLOAT_EQ(small[i].v, unit[i].v);
    }
}

TEST_F(BoxModelTest, FaceNormalsComeFromTheCornersAndADegenerateFaceHasNone) {
    struct Case {
        const char* name;
        VertexPT corners[4];
        Vec3 normal;
    };
    // The order of the corners sets the direction. In the first case the edges 0 to 1 and 1 to 2
    // are (-1, 0, 0) and (0, 1, 0), whose cross product is (0, 0, -1); reversing the corners turns
    // it round. Corners on one line or one point give a cross product of length zero, and the
    // answer must then be a zero vector, not a division by that length.
    const Case cases[] = {
        {"a face towards -z", {{1, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {1, 1, 0, 0, 0}}, {0, 0, -1}},
        {"the same face reversed", {{1, 1, 0, 0, 0}, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 0, 0, 0, 0}}, {0, 0, 1}},
        {"a slanted face", {{1, 0, 1, 0, 0}, {0, 0, 0, 0, 0}, {0, 1, 0, 0, 0}, {1, 1, 1, 0, 0}},
         {float(M_SQRT1_2), 0, float(-M_SQRT1_2)}},
        {"all corners on a line", {{0, 0, 0, 0, 0}, {1, 1, 1, 0, 0}, {2, 2, 2, 0, 0}, {3, 3, 3, 0, 0}}, {0, 0, 0}},
        {"all corners on one point", {{5, 5, 5, 0, 0}, {5, 5, 5, 0, 0}, {5, 5, 5, 0, 0}, {5, 5, 5, 0, 0}}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const PolygonQuad q(&c.corners[0], &c.corners[1], &c.corners[2], &c.corners[3]);
        const Vec3 n = q.normal();
        EXPECT_NEAR(n.x, c.normal.x, 1e-5) << c.name;
        EXPECT_NEAR(n.y, c.normal.y, 1e-5) << c.name;
        EXPECT_NEAR(n.z, c.normal.z, 1e-5) << c.name;
        // No negative zero reaches the vertex bytes.
        EXPECT_FALSE(std::signbit(n.x) && n.x == 0.0f) << c.name;
        // Negative zero compares equal to zero, so the comparisons above cannot tell it apart;
        // only the sign bit does.
        EXPECT_FALSE(std::signbit(n.y) && n.y == 0.0f) << c.name;
        EXPECT_FALSE(std::signbit(n.z) && n.z == 0.0f) << c.name;
    }
}

TEST_F(BoxModelTest, MirroringAFaceReversesItsCornersWithTheirTextureCoordinates) {
    const VertexPT a(0, 0, 0, 0, 0), b(1, 0, 0, 0, 0), c(1, 1, 0, 0, 0), d(0, 1, 0, 0, 0);
    // The numbers are the texel rectangle (2, 4)-(6, 8) and a texture 8 wide and 16 high, giving
    // u1 = 6 / 8 = 0.75 and v0 = 4 / 16 = 0.25.
    PolygonQuad q(&a, &b, &c, &d, 2, 4, 6, 8, 8, 16);
    // mirror() changes the quad in place, so the old corners are kept in a copy.
    const PolygonQuad before = q;
    q.mirror();
    for (int i = 0; i < 4; ++i) {
        // Corner 0 trades places with 3, and 1 with 2, each taking its u and v along.
        EXPECT_EQ(q.corner(i).pos.x, before.corner(3 - i).pos.x);
        EXPECT_EQ(q.corner(i).u, before.corner(3 - i).u);
        EXPECT_EQ(q.corner(i).v, before.corner(3 - i).v);
    }
    EXPECT_FLOAT_EQ(before.corner(0).u, 0.75f); // u1 / texW
    EXPECT_FLOAT_EQ(before.corner(1).v, 0.25f); // v0 / texH
}

TEST_F(BoxModelTest, APartWithNoBoxesCompilesNothing) {
    const ModelPart part;
    EXPECT_TRUE(compiledVertices(part).empty());
}

TEST_F(BoxModelTest, NamedBoxesTakeThePartsIdAsPrefix) {
    ModelPart part("head");
    part.addBox("hat", -4, -8, -4, 8, 8, 8);
    part.addBox(0, 0, 0, 1, 1, 1);
    EXPECT_EQ(part.getCubes()[0]->getId(), "head.hat");
    // A box without a name has an empty id, not the prefix alone.
    EXPECT_EQ(part.getCubes()[1]->getId(), "");
}

TEST_F(BoxModelTest, TextureOffsetAndSizeApplyToTheBoxesAddedAfterThem) {
    ModelPart part(0, 0, 64, 32);
    part.addBox(0, 0, 0, 2, 2, 2);
    // Both setters return the part, so they chain; the box added before them keeps the offset and
    // size it was made with.
    part.texOffs(32, 16)->setTexSize(128, 64)->addBox(0, 0, 0, 2, 2, 2);
    const std::vector<ModelVertex> vs = compiledVertices(part);
    ASSERT_EQ(vs.size(), 48u);
    // Each box has to be read with its own texture size: u = 32 / 128 is 0.25, which a width of 64
    // would turn into texel 16. The west face starts one depth below the offset, so v0 is 0 + 2
    // for the first box and 16 + 2 for the second.
    const Rect first = texelsOfFace(vs, 0, Cube::WEST, 64, 32);
    const Rect second = texelsOfFace(vs, 1, Cube::WEST, 128, 64);
    EXPECT_EQ(first.u0, 0);
    EXPECT_EQ(first.v0, 2);
    EXPECT_EQ(second.u0, 32);
    EXPECT_EQ(second.v0, 18);
}

// A model with two member parts, for the part-list rules.
class TwoPartModel : public Model {
public:
    // As members, the parts are destroyed before the Model base, so a part leaving the list still
    // finds it there.
    ModelPart a, b;
};

TEST_F(BoxModelTest, PartsJoinAndLeaveTheirModelsPartList) {
    TwoPartModel m, other;
    m.a.setModel(&m);
    m.b.setModel(&m);
    m.b.setModel(&m); // listed once
    EXPECT_EQ(m.getParts(), (std::vector<ModelPart*>{&m.a, &m.b}));
    // A part belongs to one model at a time: joining another takes it off the first one's list.
    m.a.setModel(&other);
    EXPECT_EQ(m.getParts(), (std::vector<ModelPart*>{&m.b}));
    EXPECT_EQ(other.getParts(), (std::vector<ModelPart*>{&m.a}));
    // Resetting a part also takes it off its model's list.
    m.b.reset();
    EXPECT_TRUE(m.getParts().empty());
    {
        ModelPart shortLived;
        shortLived.setModel(&m);
        EXPECT_EQ(m.getParts().size(), 1u);
    }
    EXPECT_TRUE(m.getParts().empty()); // a destroyed part leaves the list
}

TEST_F(BoxModelTest, AssigningAFreshPartRegistersItAndDropsTheOldBoxes) {
    TwoPartModel m;
    m.a.addBox(0, 0, 0, 4, 4, 4);
    m.a.addBox(0, 0, 0, 4, 4, 4);
    // The arguments after the model are the texture offset (40, 16) and the texture size 64 x 64.
    ModelPart fresh(&m, 40, 16, 64, 64);
    EXPECT_TRUE(m.getParts().empty()); // made with the model, not listed
    fresh.id = "arm";
    fresh.mirror = true;
    fresh.setPos(1, 2, 3);
    fresh.yRot = 0.5f;
    fresh.addBox(0, 0, 0, 1, 1, 1);
    // Assignment carries over the fields but no boxes: the two old ones go and the one in fresh
    // does not arrive. Boxes therefore have to be added after assigning.
    m.a = fresh;
    EXPECT_TRUE(m.a.getCubes().empty());
    EXPECT_EQ(m.a.id, "arm");
    EXPECT_EQ(m.a.texU, 40);
    EXPECT_EQ(m.a.texV, 16);
    EXPECT_EQ(m.a.texHeight, 64.0f);
    EXPECT_TRUE(m.a.mirror);
    EXPECT_EQ(m.a.y, 2.0f);
    EXPECT_EQ(m.a.yRot, 0.5f);
    // The list holds the address of the part assigned to, not that of fresh.
    EXPECT_EQ(m.getParts(), (std::vector<ModelPart*>{&m.a}));
}

TEST_F(BoxModelTest, MimicCopiesPivotAndRotationOnly) {
    ModelPart from, to;
    from.setPos(1, 2, 3);
    from.xRot = 0.1f;
    from.yRot = 0.2f;
    from.zRot = 0.3f;
    // Made to differ from the default, so that copying visibility by mistake would show.
    from.visible = false;
    to.mimic(&from);
    EXPECT_EQ(to.z, 3.0f);
    EXPECT_EQ(to.zRot, 0.3f);
    EXPECT_TRUE(to.visible);
}

// The least a platform needs to be created here: image paths come back unchanged and loading
// leaves the image as it is.
class ListeningPlatform : public AppPlatform {
public:
    std::string getImagePath(const std::string& name, bool) override { return name; }
    void loadPNG(ImageData&, const std::string&, bool) override {}
};

TEST_F(BoxModelTest, AModelListensToThePlatformWhileItLives) {
    ListeningPlatform platform;
    {
        // The model is not handed the platform, yet registers with it, so the platform has to
        // exist first.
        TwoPartModel m;
        // Has to hold before begin() is dereferenced, as an empty collection has no first entry.
        ASSERT_EQ(platform.getListeners().size(), 1u);
        EXPECT_EQ(platform.getListeners().begin()->first, 1.0f);
        EXPECT_EQ(platform.getListeners().begin()->second, &m);
    }
    EXPECT_TRUE(platform.getListeners().empty());
}

TEST_F(BoxModelTest, AModelOutlivingItsPlatformIsDestroyedSafely) {
    // Held by pointers so that the platform can be destroyed first, the reverse of the usual scope
    // order.
    auto platform = std::make_unique<ListeningPlatform>();
    auto model = std::make_unique<TwoPartModel>();
    platform.reset();
    model.reset(); // must not reach the destroyed platform
    // A platform made afterwards starts anew: its one listener is the model created after it.
    ListeningPlatform next;
    TwoPartModel m;
    EXPECT_EQ(next.getListeners().size(), 1u);
}

} // namespace
