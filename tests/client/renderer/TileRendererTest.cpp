/*
 * Draws tiles into the tesselator and compares the resulting vertex bytes with tables and
 * hand-worked values. The first part calls single face emitters on a probe tile with uneven
 * bounds, which ties each position and texture coordinate to one bound. The second part places
 * tiles in the fixture's world and goes through tesselateInWorld, covering the choice by shape,
 * light averaged at corners, tints, culling and face rotation. Throughout, a cube's faces come in
 * the order down, up, north, south, west, east with four vertices each, so vertex 4 starts the top
 * and vertex 8 the north side. restart() separates draws whose vertices must not mix.
 */
#include <cmath>
#include <sstream>
#include <string>

#include "client/renderer/support/TileRenderFixture.h"
#include "math/Vec3.h"
#include "world/tile/Tile.h"

// The face emitters, the dispatch by shape and the shaded block path, read
// back from the bytes the renderer leaves in the tesselator.
namespace tilerender {
namespace {

// Shape bounds that are all different, so every coordinate tells which
// bound it came from; a texture spanning 0..1 makes U(s) = s, U'(s) = 1 - s.
constexpr float kX0 = 0.125f, kY0 = 0.25f, kZ0 = 0.375f, kX1 = 0.5f, kY1 = 0.625f, kZ1 = 0.75f;
const TextureUVCoordinateSet kUnit(0, 0, 1, 1, 16, 16);

// at() throws on a name that is not in the map, so a typing slip in the tables fails the test
// instead of reading as 0.
float boundNamed(const std::string& name) {
    static const std::map<std::string, float> bounds = {{"x0", kX0}, {"y0", kY0}, {"z0", kZ0},
                                                        {"x1", kX1}, {"y1", kY1}, {"z1", kZ1}};
    return bounds.at(name);
}

// "U'y0" -> 1 - y0, "Vx1" -> x1.
float coordinate(const std::string& term) {
    // The bound's name starts after the letter, or after the apostrophe if there is one: "U'z1"
    // gives 1 - 0.75 = 0.25. The leading U or V is not looked at; the order of the two terms
    // decides which is which.
    const bool flipped = term[1] == '\'';
    const float s = boundNamed(term.substr(flipped ? 2 : 1));
    return flipped ? 1.0f - s : s;
}

// One drawing of one face: the rotation and mirror settings to apply, and the texture coordinates
// expected at its four vertices. The positions do not depend on those settings and stand in
// kFacePositions.
struct EmitterRow {
    const char* name;
    int face;
    int rotation;
    bool mirror;
    const char* uv[4]; // "U.. V.." per vertex
};

// Rotation 3 is a half turn, which flips both terms, while 1 and 2 are quarter turns, which swap
// the two axes. Mirroring acts on the four sides at rotation 0. North and east give each vertex
// the u of the opposite bound: the first north vertex lies at x0 = 0.125 but has u = x1 = 0.5.
// Bounds symmetric about the middle would hide the difference between that and 1 - x0.
const EmitterRow kEmitterRows[] = {
    {"down 0", 0, 0, false, {"Ux0 Vz1", "Ux0 Vz0", "Ux1 Vz0", "Ux1 Vz1"}},
    {"down 1", 0, 1, false, {"U'z1 Vx0", "U'z0 Vx0", "U'z0 Vx1", "U'z1 Vx1"}},
    {"down 2", 0, 2, false, {"Uz1 V'x0", "Uz0 V'x0", "Uz0 V'x1", "Uz1 V'x1"}},
    {"down 3", 0, 3, false, {"U'x0 V'z1", "U'x0 V'z0", "U'x1 V'z0", "U'x1 V'z1"}},
    {"down mirror ignored", 0, 0, true, {"Ux0 Vz1", "Ux0 Vz0", "Ux1 Vz0", "Ux1 Vz1"}},
    {"up 0", 1, 0, false, {"Ux1 Vz1", "Ux1 Vz0", "Ux0 Vz0", "Ux0 Vz1"}},
    {"up 1", 1, 1, false, {"Uz1 V'x1", "Uz0 V'x1", "Uz0 V'x0", "Uz1 V'x0"}},
    {"up 2", 1, 2, false, {"U'z1 Vx1", "U'z0 Vx1", "U'z0 Vx0", "U'z1 Vx0"}},
    {"up 3", 1, 3, false, {"U'x1 V'z1", "U'x1 V'z0", "U'x0 V'z0", "U'x0 V'z1"}},
    {"north 0", 2, 0, false, {"Ux1 V'y1", "Ux0 V'y1", "Ux0 V'y0", "Ux1 V'y0"}},
    {"north 1", 2, 1, false, {"U'y0 Vx0", "U'y0 Vx1", "U'y1 Vx1", "U'y1 Vx0"}},
    {"north 2", 2, 2, false, {"Uy0 V'x0", "Uy0 V'x1", "Uy1 V'x1", "Uy1 V'x0"}},
    {"north 3", 2, 3, false, {"U'x1 Vy1", "U'x0 Vy1", "U'x0 Vy0", "U'x1 Vy0"}},
    {"north mirrored", 2, 0, true, {"Ux0 V'y1", "Ux1 V'y1", "Ux1 V'y0", "Ux0 V'y0"}},
    {"north 1 mirror ignored", 2, 1, true, {"U'y0 Vx0", "U'y0 Vx1", "U'y1 Vx1", "U'y1 Vx0"}},
    {"south 0", 3, 0, false, {"Ux0 V'y1", "Ux0 V'y0", "Ux1 V'y0", "Ux1 V'y1"}},
    {"south 1", 3, 1, false, {"Uy0 V'x0", "Uy1 V'x0", "Uy1 V'x1", "Uy0 V'x1"}},
    {"south 2", 3, 2, false, {"U'y0 Vx0", "U'y1 Vx0", "U'y1 Vx1", "U'y0 Vx1"}},
    {"south 3", 3, 3, false, {"U'x0 Vy1", "U'x0 Vy0", "U'x1 Vy0", "U'x1 Vy1"}},
    {"south mirrored", 3, 0, true, {"Ux1 V'y1", "Ux1 V'y0", "Ux0 V'y0", "Ux0 V'y1"}},
    {"west 0", 4, 0, false, {"Uz1 V'y1", "Uz0 V'y1", "Uz0 V'y0", "Uz1 V'y0"}},
    {"west 1", 4, 1, false, {"Uy0 V'z1", "Uy0 V'z0", "Uy1 V'z0", "Uy1 V'z1"}},
    {"west 2", 4, 2, false, {"U'y0 Vz1", "U'y0 Vz0", "U'y1 Vz0", "U'y1 Vz1"}},
    {"west 3", 4, 3, false, {"U'z1 Vy1", "U'z0 Vy1", "U'z0 Vy0", "U'z1 Vy0"}},
    {"west mirrored", 4, 0, true, {"Uz0 V'y1", "Uz1 V'y1", "Uz1 V'y0", "Uz0 V'y0"}},
    {"east 0", 5, 0, false, {"Uz0 V'y0", "Uz1 V'y0", "Uz1 V'y1", "Uz0 V'y1"}},
    {"east 1", 5, 1, false, {"U'y1 Vz1", "U'y1 Vz0", "U'y0 Vz0", "U'y0 Vz1"}},
    {"east 2", 5, 2, false, {"Uy1 V'z1", "Uy1 V'z0", "Uy0 V'z0", "Uy0 V'z1"}},
    {"east 3", 5, 3, false, {"U'z0 Vy0", "U'z1 Vy0", "U'z1 Vy1", "U'z0 Vy1"}},
    {"east mirrored", 5, 0, true, {"Uz1 V'y0", "Uz0 V'y0", "Uz0 V'y1", "Uz1 V'y1"}},
};

// Vertex positions of each face, as bounds, in emitter order.
const char* const kFacePositions[6][4] = {
    {"x0 y0 z1", "x0 y0 z0", "x1 y0 z0", "x1 y0 z1"}, {"x1 y1 z1", "x1 y1 z0", "x0 y1 z0", "x0 y1 z1"},
    {"x0 y1 z0", "x1 y1 z0", "x1 y0 z0", "x0 y0 z0"}, {"x0 y1 z1", "x0 y0 z1", "x1 y0 z1", "x1 y1 z1"},
    {"x0 y1 z1", "x0 y1 z0", "x0 y0 z0", "x0 y0 z1"}, {"x1 y0 z1", "x1 y0 z0", "x1 y1 z0", "x1 y1 z1"},
};

// The face number used here is also the index into faceRotation and kFacePositions, so the three
// must keep the same order.
void emit(TileRenderer& r, int face, Tile* tile, float x, float y, float z, const TextureUVCoordinateSet& uv) {
    switch (face) {
    case 0: r.renderFaceDown(tile, x, y, z, uv); break;
    case 1: r.renderFaceUp(tile, x, y, z, uv); break;
    case 2: r.renderNorth(tile, x, y, z, uv); break;
    case 3: r.renderSouth(tile, x, y, z, uv); break;
    case 4: r.renderWest(tile, x, y, z, uv); break;
    default: r.renderEast(tile, x, y, z, uv); break;
    }
}

class TileEmitterTest : public TileRenderTest {
protected:
    void SetUp() override {
        TileRenderTest::SetUp();
        probe.setShape(kX0, kY0, kZ0, kX1, kY1, kZ1);
    }
    // Handed straight to the emitters and not placed in the world, so no neighbour or light plays
    // a part.
    Tile probe{200, Material::stone};
};

TEST_F(TileEmitterTest, FaceRotationAndMirrorTable) {
    for (const EmitterRow& row : kEmitterRows) {
        restart();
        // Both settings are written for each row, so a turn or a mirror from the row before cannot
        // carry over.
        renderer.faceRotation[row.face] = row.rotation;
        renderer.mirrorSideTexture = row.mirror;
        emit(renderer, row.face, &probe, 10, 20, 30, kUnit);
        const std::vector<Vertex> got = vertices();
        ASSERT_EQ(got.size(), 4u) << row.name;
        for (int k = 0; k < 4; ++k) {
            std::istringstream terms(row.uv[k]);
            std::string u, v;
            terms >> u >> v;
            EXPECT_FLOAT_EQ(got[k].u, coordinate(u)) << row.name << " vertex " << k + 1;
            EXPECT_FLOAT_EQ(got[k].v, coordinate(v)) << row.name << " vertex " << k + 1;
            std::istringstream corner(kFacePositions[row.face][k]);
            std::string bx, by, bz;
            corner >> bx >> by >> bz;
            // The three origins differ, so a position added on the wrong axis shows: an x0 corner
            // must land at 10.125.
            EXPECT_FLOAT_EQ(got[k].x, 10 + boundNamed(bx)) << row.name << " vertex " << k + 1;
            EXPECT_FLOAT_EQ(got[k].y, 20 + boundNamed(by)) << row.name << " vertex " << k + 1;
            EXPECT_FLOAT_EQ(got[k].z, 30 + boundNamed(bz)) << row.name << " vertex " << k + 1;
        }
    }
}

TEST_F(TileEmitterTest, BoundsOutsideTheCellSpreadTheWholeTextureUnmirrored) {
    // A gate bar from -0.125 to 1.125 in z: at rotation 0 the whole texture
    // once, and no mirroring on that axis; turned, the bounds as they are.
    probe.setShape(0.4375f, 0.3125f, -0.125f, 0.5625f, 0.4375f, 1.125f);
    renderer.mirrorSideTexture = true;
    renderer.renderWest(&probe, 0, 0, 0, kUnit);
    std::vector<Vertex> got = vertices();
    ASSERT_EQ(got.size(), 4u);
    // Taken from the bounds, u would be 1.125 and reach outside the picture. An axis that leaves
    // the cell runs from 0 to 1 instead, and the mirror asked for above does not turn it round.
    EXPECT_FLOAT_EQ(got[0].u, 1.0f) << "z1 end";
    EXPECT_FLOAT_EQ(got[1].u, 0.0f) << "z0 end";
    // The y bounds are 0.3125 and 0.4375, both inside the cell, so v still follows them and is
    // 0.5625 here.
    EXPECT_FLOAT_EQ(got[0].v, 1.0f - 0.4375f) << "y stays inside the cell";

    restart();
    renderer.faceRotation[4] = 3;
    renderer.renderWest(&probe, 0, 0, 0, kUnit);
    got = vertices();
    // The result is -0.125: limiting to the cell belongs to rotation 0, and a turned face uses its
    // bounds even when they pass the edge.
    EXPECT_FLOAT_EQ(got[0].u, 1.0f - 1.125f) << "U'(z1) with z1 as it is";
}

TEST_F(TileEmitterTest, FixedTextureAndNormals) {
    renderer.fixedTexture = TextureUVCoordinateSet(0.5f, 0.5f, 0.75f, 0.75f, 16, 16);
    renderer.useFixedTexture = true;
    renderer.emitNormals = true;
    probe.setShape(0, 0, 0, 1, 1, 1);
    // The texture passed in covers 0 to 1; the fixed one has to win, so the u values checked below
    // stay within 0.5 and 0.75.
    renderer.renderEast(&probe, 0, 0, 0, kUnit);
    const Tesselator& t = Tesselator::instance;
    // This has to stop the test, because the offset read next means nothing if the format has no
    // normal.
    ASSERT_TRUE(t.getFormat().has(MeshBuffer::VertexFormat::NORMAL));
    // Normals are stored as signed bytes, with 127 for a length of 1, so the east face reads 127,
    // 0, 0.
    const int8_t* n =
        reinterpret_cast<const int8_t*>(t.getVertexBytes().data() + t.getFormat().offset(MeshBuffer::VertexFormat::NORMAL));
    EXPECT_EQ(n[0], 127);
    EXPECT_EQ(n[1], 0);
    EXPECT_EQ(n[2], 0);
    for (const Vertex& v : vertices()) {
        EXPECT_GE(v.u, 0.5f);
        EXPECT_LE(v.u, 0.75f);
    }
}

// Pins the numbers that choose a face's turn from its cell. A change in either function would turn
// faces all over the world, so the rows include negative coordinates and hashes below zero, and
// rotations that stay within 0 to 3.
TEST(TilePositionHash, HashesAndRotationsOfCells) {
    struct Row {
        const char* name;
        int x, y, z;
        int hash, rotation;
    } rows[] = {
        {"origin", 0, 0, 0, 0, 0},
        {"small", 1, 2, 3, 351026642, 1},
        {"negative x", -5, 64, 7, -815609274, 3},
        {"negative z", 100, 70, -30, 587189456, 2},
        {"far corner", 255, 127, 255, -897468027, 0},
    };
    for (const Row& r : rows) {
        EXPECT_EQ(TileRenderer::positionHash(r.x, r.y, r.z), r.hash) << r.name;
        EXPECT_EQ(TileRenderer::randomFaceRotation(r.x, r.y, r.z), r.rotation) << r.name;
    }
}

TEST(TileCanRender, ObjectShapes) {
    // The loop runs past both ends of the listed shapes, so negative numbers and those above 32
    // must be refused as well.
    for (int shape = -2; shape < 40; ++shape) {
        const bool object = shape == 0 || shape == 10 || shape == 11 || shape == 13 || shape == 21 ||
                            shape == 22 || shape == 31 || shape == 32;
        EXPECT_EQ(TileRenderer::canRender(shape), object) << shape;
    }
}

// The dispatch and the shaded block path over the real tiles.
class TileShadingTest : public TileRenderTest {
protected:
    // Cells inside the world: faces towards negative coordinates are never drawn.
    // Colour of vertex k of the batch as (r, g, b) bytes.
    static std::vector<int> rgb(const Vertex& v) { return {v.r, v.g, v.b}; }
};

TEST_F(TileShadingTest, OpenAirCubeBytes) {
    world.set(8, 64, 8, Tile::rock);
    ASSERT_TRUE(renderer.tesselateInWorld(Tile::rock, 8, 64, 8));
    const std::vector<Vertex> got = vertices();
    ASSERT_EQ(got.size(), 24u) << "six faces";
    // Full light everywhere: every vertex of a face is its factor.
    const int expected[6] = {127, 255, 204, 204, 153, 153};
    for (int face = 0; face < 6; ++face) {
        for (int k = 0; k < 4; ++k) {
            const Vertex& v = got[face * 4 + k];
            EXPECT_EQ(rgb(v), (std::vector<int>{expected[face], expected[face], expected[face]}))
                << "face " << face << " vertex " << k;
            // Shading touches the colour only; alpha stays full.
            EXPECT_EQ(v.a, 255);
        }
    }
}

// The direction a quad faces by its winding (counter-clockwise seen from
// the front), as the GL's face culling reads it.
Vec3 facing(const Vertex* q) {
    // The cross product of the edges from the first vertex to the second and third. For a top face
    // (1,1,1), (1,1,0), (0,1,0) the edges are (0,0,-1) and (-1,0,-1), and the product is (0,1,0),
    // pointing up. The length is not brought to 1, as only the direction is used.
    const float ax = q[1].x - q[0].x, ay = q[1].y - q[0].y, az = q[1].z - q[0].z;
    const float bx = q[2].x - q[0].x, by = q[2].y - q[0].y, bz = q[2].z - q[0].z;
    return Vec3(ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx);
}

TEST_F(TileShadingTest, EveryCubeFaceWindsOutwards) {
    world.set(8, 64, 8, Tile::rock);
    ASSERT_TRUE(renderer.tesselateInWorld(Tile::rock, 8, 64, 8));
    const std::vector<Vertex> got = vertices();
    ASSERT_EQ(got.size(), 24u);
    // Listed in the order in which the faces are drawn, so the index picks the matching direction.
    const Vec3 outward[6] = {Vec3(0, -1, 0), Vec3(0, 1, 0), Vec3(0, 0, -1), Vec3(0, 0, 1), Vec3(-1, 0, 0), Vec3(1, 0, 0)};
    for (int face = 0; face < 6; ++face) {
        const Vec3 n = facing(&got[face * 4]);
        // A positive product means the face points outwards; one wound the wrong way gives a
        // negative value and would be culled when seen from outside.
        EXPECT_GT(n.x * outward[face].x + n.y * outward[face].y + n.z * outward[face].z, 0.0f) << "face " << face;
    }
}

TEST_F(TileShadingTest, CornersAverageTheirFourCells) {
    world.set(8, 64, 8, Tile::rock);
    // The brightness of a top vertex is the mean of four cells in the layer above: the one over
    // the block, the two beside it along the edges, and the diagonal one.
    world.light(8, 65, 8, 1.0f);
    world.light(7, 65, 8, 0.2f); // a dark cell beside the top, on -x
    world.light(7, 65, 7, 0.6f);
    world.light(7, 65, 9, 0.6f);
    ASSERT_TRUE(renderer.tesselateInWorld(Tile::rock, 8, 64, 8));
    const std::vector<Vertex> got = vertices();
    // Up face vertices: +x+z, +x-z, -x-z, -x+z.
    const Vertex* up = &got[4];
    // The vertices on the +x side touch none of the darkened cells and stay at full brightness.
    EXPECT_EQ(up[0].r, 255);
    EXPECT_EQ(up[1].r, 255);
    // (1 + 0.2 + 1 + 0.6) / 4 = 0.7, which is a byte of about 178. The vertex at +z has the same
    // value because its diagonal cell is also 0.6.
    EXPECT_EQ(up[2].r, int((1.0f + 0.2f + 1.0f + 0.6f) * 0.25f * 255.0f));
    EXPECT_EQ(up[3].r, up[2].r);
}

TEST_F(TileShadingTest, HiddenCornerCopiesItsEdge) {
    // Both edge cells beside the -x-z corner of the top keep light out, so
    // the corner cell is never read: it takes the -x edge's brightness.
    world.set(8, 64, 8, Tile::rock);
    world.set(7, 65, 8, Tile::rock);
    world.set(8, 65, 7, Tile::rock);
    world.light(7, 65, 8, 0.4f);
    world.light(8, 65, 7, 0.8f);
    // The corner is black so that reading it would show: the vertex would drop from 0.65 to 0.55.
    world.light(7, 65, 7, 0.0f);
    ASSERT_TRUE(renderer.tesselateInWorld(Tile::rock, 8, 64, 8));
    const std::vector<Vertex> got = vertices();
    const Vertex* up = &got[4];
    // The four parts are the cell above, the -x edge, the -z edge and the -x edge again in place
    // of the corner: 2.6 / 4 = 0.65, a byte of 165. Copying the other edge would give 0.75.
    EXPECT_EQ(up[2].r, int((1.0f + 0.4f + 0.8f + 0.4f) * 0.25f * 255.0f)) << "-x,-z vertex";
    // With one edge open the corner cell is read.
    restart();
    // Only the tile goes; the light of 0.8 set for this cell still counts. With the corner now
    // read as 0 the mean is 2.2 / 4 = 0.55, a byte of 140.
    world.set(8, 65, 7, nullptr);
    ASSERT_TRUE(renderer.tesselateInWorld(Tile::rock, 8, 64, 8));
    EXPECT_EQ(vertices()[6].r, int((1.0f + 0.4f + 0.8f + 0.0f) * 0.25f * 255.0f));
}

TEST_F(TileShadingTest, ThinTileTopSamplesItsOwnLayer) {
    // The test rests on the snow having a thickness, which is what makes its top take light from
    // its own layer.
    ASSERT_GT(Tile::topSnow->getThickness(), 0.0f);
    world.set(8, 64, 8, Tile::topSnow);
    world.set(7, 64, 8, Tile::rock);
    world.light(7, 65, 8, 0.0f); // above the neighbour: ignored by the thin top
    world.light(7, 64, 8, 0.5f);
    ASSERT_TRUE(renderer.tesselateInWorld(Tile::topSnow, 8, 64, 8));
    const std::vector<Vertex> got = vertices();
    // Faces: down, up, ... (west is hidden by the stone).
    const Vertex* up = &got[4];
    // (1 + 0.5 + 1 + 1) / 4 = 0.875, a byte of 223. Reading the black cell one layer up instead
    // would give 0.75, a byte of 191.
    EXPECT_EQ(up[2].r, int((1.0f + 0.5f + 1.0f + 1.0f) * 0.25f * 255.0f));
}

TEST_F(TileShadingTest, GrassTopTintedSidesGrey) {
    world.set(8, 64, 8, Tile::grass);
    ASSERT_TRUE(renderer.tesselateInWorld(Tile::grass, 8, 64, 8));
    const std::vector<Vertex> got = vertices();
    const int tint = Tile::grass->getColor(&world, 8, 64, 8);
    // In full light the top's factor is 1, so the three bytes of the tint come through unchanged,
    // red from the highest.
    EXPECT_EQ(rgb(got[4]), (std::vector<int>{(tint >> 16) & 255, (tint >> 8) & 255, tint & 255})) << "top";
    // Grey 204 is the north factor 0.8 alone; the tint must not reach the sides of grass.
    EXPECT_EQ(rgb(got[8]), (std::vector<int>{204, 204, 204})) << "north side untinted";
    restart();
    world.set(8, 64, 8, Tile::leaves);
    ASSERT_TRUE(renderer.tesselateInWorld(Tile::leaves, 8, 64, 8));
    const int leaf = Tile::leaves->getColor(&world, 8, 64, 8);
    // Leaves are tinted on each face, so the green byte of the north side is the tint's green
    // times 0.8.
    EXPECT_EQ(vertices()[8].g, int(0.8f * float((leaf >> 8) & 255) / 255.0f * 255.0f)) << "leaves tinted on sides";
}

TEST_F(TileShadingTest, BuriedBlockDrawsNothingAndClearsRotations) {
    for (int d = 0; d < 6; ++d) {
        // One step for each face, in face order, so that all six neighbours are solid and hide the
        // block.
        static const int step[6][3] = {{0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}};
        world.set(8 + step[d][0], 64 + step[d][1], 8 + step[d][2], Tile::rock);
    }
    world.set(8, 64, 8, Tile::rock);
    // A rotation left over from earlier work; it must be gone afterwards even though the call
    // draws nothing and returns false.
    renderer.faceRotation[1] = 2;
    EXPECT_FALSE(renderer.tesselateBlockInWorldWithAmbienceOcclusion(Tile::rock, 8, 64, 8, 1, 1, 1));
    EXPECT_EQ(vertices().size(), 0u);
    for (int r : renderer.faceRotation) EXPECT_EQ(r, 0);
    // With culling off every face is drawn anyway.
    EXPECT_TRUE(renderer.tesselateInWorldNoCulling(Tile::rock, 8, 64, 8));
    EXPECT_EQ(vertices().size(), 24u);
    EXPECT_FALSE(renderer.noCulling);
}

TEST_F(TileShadingTest, ShapesThatDrawNothing) {
    struct Row {
        const char* name;
        Tile* tile;
    } rows[] = {{"chest", Tile::chest}, {"sign", Tile::sign}, {"invisible", Tile::invisible_bedrock}};
    for (const Row& r : rows) {
        ASSERT_NE(r.tile, nullptr) << r.name;
        world.set(8, 64, 8, r.tile);
        EXPECT_FALSE(renderer.tesselateInWorld(r.tile, 0, 64, 0)) << r.name;
        EXPECT_EQ(vertices().size(), 0u) << r.name;
    }
    // A null tile is answered with false, so a caller may pass an empty cell.
    EXPECT_FALSE(renderer.tesselateInWorld(nullptr, 8, 64, 8));
}

// A plain tile that claims any render shape.
class ShapeTile : public Tile {
public:
    // The shape can be set per row, which gives the dispatch a shape number without the class that
    // normally comes with it.
    ShapeTile() : Tile(201, Material::stone) {}
    int getRenderShape() override { return shape; }
    bool isSolidRender() override { return false; }
    int shape = 0;
};

TEST_F(TileShadingTest, ShapesNoTileUsesOrOfAnotherClassDrawNothing) {
    ShapeTile tile;
    struct Row {
        const char* name;
        int shape;
    } rows[] = {
        {"unused 5", 5},   {"unused 12", 12},    {"unused 20", 20},       {"unused 30", 30},    {"out of range", 99},
        {"fire", 3},       {"rail", 9},          {"stairs", 10},          {"fence", 11},        {"pane", 18},
        {"stem", 19},      {"gate", 21},         {"wall", 32},
    };
    // The first five numbers have no drawing path. The others belong to tiles with a class of
    // their own, and a plain Tile that claims one must be turned away and not be taken for that
    // class.
    for (const Row& r : rows) {
        tile.shape = r.shape;
        EXPECT_FALSE(renderer.tesselateInWorld(&tile, 8, 64, 8)) << r.name;
        EXPECT_EQ(vertices().size(), 0u) << r.name;
    }
}

TEST_F(TileShadingTest, LogAxisRotatesFacesForOneBlockOnly) {
    const TextureUVCoordinateSet uv(0, 0, 1, 1, 16, 16);
    struct Row {
        const char* name;
        int data;
        // In face order. A log along x turns the bottom, top, north and south, and one along z
        // turns the west and east.
        bool rotated[6];
    } rows[] = {
        {"upright", 0, {false, false, false, false, false, false}},
        {"along x", 4, {true, true, true, true, false, false}},
        {"along z", 8, {false, false, false, false, true, true}},
        {"bark only", 12, {false, false, false, false, false, false}},
    };
    // The upright log is the unrotated picture of every face.
    world.set(8, 64, 8, Tile::treeTrunk, 0);
    // The whole picture is passed in for every face, so a difference in the coordinates can come
    // only from a rotation and not from bark and end grain having different textures.
    ASSERT_TRUE(renderer.tesselateInWorld(Tile::treeTrunk, 8, 64, 8, uv));
    const std::vector<Vertex> plain = vertices();
    ASSERT_EQ(plain.size(), 24u);
    for (const Row& r : rows) {
        restart();
        world.set(8, 64, 8, Tile::treeTrunk, r.data);
        ASSERT_TRUE(renderer.tesselateInWorld(Tile::treeTrunk, 8, 64, 8, uv)) << r.name;
        const std::vector<Vertex> got = vertices();
        ASSERT_EQ(got.size(), 24u);
        for (int face = 0; face < 6; ++face) {
            bool same = true;
            // Only texture coordinates are compared, since a rotation moves the picture and leaves
            // the corners in place. One differing vertex is enough to count the face as turned.
            for (int k = face * 4; k < face * 4 + 4; ++k) same = same && got[k].u == plain[k].u && got[k].v == plain[k].v;
            EXPECT_EQ(!same, r.rotated[face]) << r.name << " face " << face;
        }
        // The rotations live in the renderer and not in the block, so each draw must put them back
        // to 0 or the next block would be turned as well.
        for (int rot : renderer.faceRotation) EXPECT_EQ(rot, 0) << r.name;
    }
    // A block after a log is drawn unrotated.
    restart();
    world.set(8, 64, 8, Tile::rock);
    renderer.tesselateInWorld(Tile::rock, 8, 64, 8, uv);
    // The first top vertex is the +x+z corner, which has (1, 1) only at rotation 0.
    EXPECT_FLOAT_EQ(vertices()[4].u, 1.0f);
    EXPECT_FLOAT_EQ(vertices()[4].v, 1.0f);
}

TEST_F(TileShadingTest, RandomisedFacesFollowThePosition) {
    const TextureUVCoordinateSet uv(0, 0, 1, 1, 16, 16);
    ASSERT_EQ(Tile::grass->randomizedFaces, 3);
    // Up face vertex 1 at rotation 0..3: (u, v) of the +x+z corner.
    const float expectU[4] = {1, 1, 0, 0};
    // These pairs are the first vertices of the up rows in the emitter table with all far bounds
    // at 1: rotation 1 is z1 and 1 - x1, so (1, 0), and rotation 2 is 1 - z1 and x1, so (0, 1).
    // The four pairs differ, so each rotation can be told from the others.
    const float expectV[4] = {1, 0, 1, 0};
    // Cells whose rotations are 1, 2, 0 and 3.
    const int cells[][3] = {{8, 64, 8}, {100, 70, 30}, {200, 100, 50}, {9, 64, 8}};
    for (const auto& c : cells) {
        // Each cell is built twice, because a block must keep its turn when its surroundings are
        // drawn again.
        for (int rebuild = 0; rebuild < 2; ++rebuild) {
            restart();
            world.set(c[0], c[1], c[2], Tile::grass);
            renderer.tesselateInWorld(Tile::grass, c[0], c[1], c[2], uv);
            const int r = TileRenderer::randomFaceRotation(c[0], c[1], c[2]);
            const Vertex first = vertices()[4];
            EXPECT_FLOAT_EQ(first.u, expectU[r]) << c[0] << "," << c[1] << "," << c[2];
            EXPECT_FLOAT_EQ(first.v, expectV[r]) << c[0] << "," << c[1] << "," << c[2];
        }
        // Emptied before the next cell, so that no grass is left beside a later one.
        world.set(c[0], c[1], c[2], nullptr);
    }
}

TEST_F(TileShadingTest, FixedTextureOnEveryFaceButFire) {
    const TextureUVCoordinateSet crack(0.25f, 0.5f, 0.3125f, 0.5625f, 16, 16);
    world.set(8, 64, 8, Tile::rock);
    ASSERT_TRUE(renderer.tesselateInWorld(Tile::rock, 8, 64, 8, crack));
    // Each vertex of the stone must lie inside the small rectangle passed in, whatever texture the
    // stone has itself.
    for (const Vertex& v : vertices()) {
        EXPECT_GE(v.u, crack.u0);
        EXPECT_LE(v.u, crack.u1);
        EXPECT_GE(v.v, crack.v0);
        EXPECT_LE(v.v, crack.v1);
    }
    // The override lasts for one call; left on, it would cover the next tile too.
    EXPECT_FALSE(renderer.useFixedTexture);

    restart();
    world.set(8, 64, 8, Tile::fire);
    // The stone below gives the fire something to stand on.
    world.set(8, 63, 8, Tile::rock);
    ASSERT_TRUE(renderer.tesselateInWorld(Tile::fire, 8, 64, 8, crack));
    const TextureUVCoordinateSet& own = Tile::fire->getTexture(0);
    const Vertex first = vertices().at(0);
    // The expected value comes from the fire's own texture, so the rectangle passed in must have
    // been ignored even though the call drew something.
    EXPECT_FLOAT_EQ(first.u, own.u1) << "fire keeps its own picture";
}

} // namespace
} // namespace tilerender
