/*
 * The tests put a tile into a small world, draw it through the renderer and check the vertices
 * that come out: their number, their places and sometimes their texture coordinates and colours.
 * The fixture's helpers turn the flat vertex stream back into boxes, or count the quads lying in a
 * plane, with four vertices to a quad. Many checks index straight into the stream, so they fix the
 * order in which faces are emitted as well as their geometry. restart() empties the stream between
 * drawings but leaves the world's cells alone, so a test clears cells itself or assigns a fresh
 * CellWorld. Tiles are shared static objects whose shape fields change while they are drawn or
 * measured, which is why some tests read those fields at a particular moment.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "client/renderer/support/TileRenderFixture.h"
#include "math/Mth.h"
#include "world/tile/BaseRailTile.h"
#include "world/tile/LiquidTile.h"
#include "world/tile/StairTile.h"
#include "world/tile/StemTile.h"
#include "world/tile/ThinFenceTile.h"
#include "world/tile/Tile.h"

// The shapes that are not plain blocks: plants, flat tiles, fire, liquids,
// box-built tiles and thin panes, drawn over small worlds.
namespace tilerender {
namespace {

// Lowest and highest corner of a box, relative to the cell: the unit cube is 0, 0, 0, 1, 1, 1.
struct Box {
    float x0, y0, z0, x1, y1, z1;
    bool operator==(const Box& o) const {
        // Coordinates near y 64 are about 0.000008 apart in float, so values that have had the
        // cell added and taken off again need a tolerance above that.
        auto near = [](float a, float b) { return std::fabs(a - b) < 1e-4f; };
        return near(x0, o.x0) && near(y0, o.y0) && near(z0, o.z0) && near(x1, o.x1) && near(y1, o.y1) &&
               near(z1, o.z1);
    }
};

// Lets a failed box comparison print its numbers; it has to stay in Box's namespace for the test
// library to find it.
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.x0 << ", " << b.y0 << ", " << b.z0 << ", " << b.x1 << ", " << b.y1 << ", " << b.z1 << ")";
}

// The cell the shape tests draw in.
constexpr int X = 8, Y = 64, Z = 8;

class TileShapesTest : public TileRenderTest {
protected:
    // The boxes of a box-built drawing whose six faces are all visible:
    // every 24 vertices, relative to the cell.
    std::vector<Box> boxes() const {
        const std::vector<Vertex> v = vertices();
        // A non-fatal check, because the fatal ASSERT macros cannot be used in a function that
        // returns a value. The loop below then ignores an incomplete last box.
        EXPECT_EQ(v.size() % 24, 0u);
        std::vector<Box> out;
        for (size_t i = 0; i + 24 <= v.size(); i += 24) {
            // Starts inside out, so the first vertex replaces both the low and the high corner.
            Box b{1e9f, 1e9f, 1e9f, -1e9f, -1e9f, -1e9f};
            for (size_t k = i; k < i + 24; ++k) {
                b.x0 = std::min(b.x0, v[k].x - X), b.x1 = std::max(b.x1, v[k].x - X);
                b.y0 = std::min(b.y0, v[k].y - Y), b.y1 = std::max(b.y1, v[k].y - Y);
                b.z0 = std::min(b.z0, v[k].z - Z), b.z1 = std::max(b.z1, v[k].z - Z);
            }
            out.push_back(b);
        }
        return out;
    }
    // Number of quads whose four vertices all lie in the plane axis = value.
    int quadsInPlane(int axis, float value) const {
        // Unlike boxes(), this compares world coordinates, so callers pass values such as Z +
        // 0.05f. Axis 0 is x, 1 is y and anything else z.
        const std::vector<Vertex> v = vertices();
        int count = 0;
        for (size_t i = 0; i + 4 <= v.size(); i += 4) {
            bool all = true;
            for (size_t k = i; k < i + 4; ++k) {
                const float c = axis == 0 ? v[k].x : axis == 1 ? v[k].y : v[k].z;
                all = all && std::fabs(c - value) < 1e-4f;
            }
            count += all;
        }
        return count;
    }
    // Puts the tile in the test cell, replacing what was there along with its data, then draws it.
    // True does not mean that vertices were emitted: a ladder without a wall and a fire with
    // nothing to burn both return true with an empty stream.
    bool draw(Tile* tile, int data = 0) {
        world.set(X, Y, Z, tile, data);
        return renderer.tesselateInWorld(tile, X, Y, Z);
    }
};

// Plants.

TEST_F(TileShapesTest, PlantJitterFollowsTheCell) {
    // dx, dy and dz are the shift expected in the test cell; zeros mean the plant stands exactly
    // in the middle.
    struct Row {
        const char* name;
        Tile* tile;
        float dx, dy, dz;
    } rows[] = {
        {"tall grass", Tile::tallgrass, 0.0583333f, 0.0f, -0.0583333f},
        {"flower", Tile::flower, 0.0583333f, 0.0f, -0.0583333f},
        {"dead bush", Tile::deadBush, 0, 0, 0},
        {"sapling", Tile::sapling, 0, 0, 0},
        {"mushroom", Tile::mushroom1, 0, 0, 0},
    };
    for (const Row& r : rows) {
        // Drawing the same cell twice must give the same place, so the shift has to depend on the
        // position and not on a random state that moves on with each drawing.
        for (int rebuild = 0; rebuild < 2; ++rebuild) {
            restart();
            ASSERT_TRUE(draw(r.tile)) << r.name;
            const std::vector<Vertex> v = vertices();
            // Two crossed panels, each drawn from both sides: 4 quads of 4 vertices.
            ASSERT_EQ(v.size(), 16u) << r.name;
            // The first panel starts at the (-0.45, -0.45) end, at the top.
            EXPECT_NEAR(v[0].x, X + 0.05f + r.dx, 1e-4f) << r.name;
            EXPECT_NEAR(v[0].y, Y + 1.0f + r.dy, 1e-4f) << r.name;
            EXPECT_NEAR(v[0].z, Z + 0.05f + r.dz, 1e-4f) << r.name;
        }
    }
    // Another cell, another place, down by up to 0.1.
    restart();
    world.set(30, 70, 200, Tile::tallgrass);
    renderer.tesselateInWorld(Tile::tallgrass, 30, 70, 200);
    // The same grass that moved by +0.058 in x in the test cell moves by -0.105 here.
    EXPECT_NEAR(vertices()[0].x, 30 + 0.05f - 0.105f, 1e-4f);
    EXPECT_NEAR(vertices()[0].y, 71 - 0.0933333f, 1e-4f);
}

TEST_F(TileShapesTest, CropRowIsFourPanelsSunk) {
    ASSERT_TRUE(draw(Tile::crops, 3));
    const std::vector<Vertex> v = vertices();
    // Four panels seen from both sides make 8 quads.
    ASSERT_EQ(v.size(), 32u);
    // The first panel stands a quarter of the way into the cell. Both its ends are 1/16 lower than
    // the cell's, so its foot is below the floor.
    EXPECT_FLOAT_EQ(v[0].x, X + 0.25f);
    EXPECT_FLOAT_EQ(v[0].y, Y + 1 - 0.0625f);
    EXPECT_FLOAT_EQ(v[1].y, Y - 0.0625f);
}

TEST_F(TileShapesTest, StemHeightAndBend) {
    auto* stem = static_cast<StemTile*>(Tile::pumpkinStem);
    // Young: crossed panels cut to the shape height only.
    ASSERT_TRUE(draw(stem, 3));
    // Brings the shared tile's maxY to the height for this cell, so the expected value comes from
    // the tile's own rule and not from a copied number.
    stem->updateShape(&world, X, Y, Z);
    const float height = stem->maxY;
    // At full height the cut and uncut panels would look the same and the checks below would prove
    // nothing.
    ASSERT_LT(height, 1.0f);
    std::vector<Vertex> v = vertices();
    ASSERT_EQ(v.size(), 16u);
    EXPECT_NEAR(v[0].y, Y - 0.0625f + height, 1e-5f);
    const TextureUVCoordinateSet& uv = stem->getTexture(0, 3);
    // The picture is cut, not squeezed: the lower vertex stops at the same fraction of the v span
    // as the panel's height. A height of 0.5 would show the upper half, less the 0.0001 margin.
    EXPECT_NEAR(v[1].v, uv.v0 + (uv.v1 - uv.v0) * height - 0.0001f, 1e-6f);

    // Grown with its fruit on +x: half-height panels and the bent plane.
    restart();
    world.set(X + 1, Y, Z, stem->fruit);
    ASSERT_TRUE(draw(stem, 7));
    v = vertices();
    // 16 vertices for the crossed panels, then 8 for both sides of the bent plane, which therefore
    // starts at v[16].
    ASSERT_EQ(v.size(), 24u);
    EXPECT_NEAR(v[0].y, Y - 0.0625f + 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(v[16].x, X);
    EXPECT_FLOAT_EQ(v[16].z, Z + 0.5f);
    EXPECT_FLOAT_EQ(v[16].u, stem->getConnectedTexture().u1) << "dir 1 starts at u1";
}

TEST_F(TileShapesTest, TorchLeansFromItsWall) {
    // On the west wall the top centre is X + 0.4 - 0.4 * 0.38125 = X + 0.2475, and the foot centre
    // is X + 0.4 - 0.1531 - 0.2475, about X - 0.0006. The foot thus sits at the wall's plane while
    // the top leans a quarter of a block into the cell. The south wall mirrors this along z: top
    // at Z + 0.7525, foot at about Z + 1.0006.
    struct Row {
        const char* name;
        int data;
        float topX, topZ;   // centre of the top quad
        float footX, footZ; // centre of the foot square
        float footY;
    } rows[] = {
        {"standing", 5, X + 0.5f, Z + 0.5f, X + 0.5f, Z + 0.5f, float(Y)},
        {"on the west wall", 1, X - 0.1f + 0.5f - 0.4f * 0.38125f, Z + 0.5f,
         X - 0.1f + 0.5f - 0.4f * 0.61875f * 0.61875f - 0.4f * 0.61875f, Z + 0.5f, Y + 0.2f},
        {"on the south wall", 4, X + 0.5f, Z + 0.1f + 0.5f + 0.4f * 0.38125f, X + 0.5f,
         Z + 0.1f + 0.5f + 0.4f * 0.61875f * 0.61875f + 0.4f * 0.61875f, Y + 0.2f},
    };
    for (const Row& r : rows) {
        restart();
        ASSERT_TRUE(draw(Tile::torch, r.data)) << r.name;
        const std::vector<Vertex> v = vertices();
        ASSERT_EQ(v.size(), 24u) << r.name;
        // Vertices 0 and 2 are opposite corners of the top quad, so their mean is its centre. The
        // foot square in v[4] to v[7] is measured the same way.
        EXPECT_NEAR((v[0].x + v[2].x) / 2, r.topX, 1e-5f) << r.name;
        EXPECT_NEAR((v[0].z + v[2].z) / 2, r.topZ, 1e-5f) << r.name;
        EXPECT_NEAR((v[4].x + v[6].x) / 2, r.footX, 1e-5f) << r.name;
        EXPECT_NEAR((v[4].z + v[6].z) / 2, r.footZ, 1e-5f) << r.name;
        EXPECT_NEAR(v[4].y, r.footY, 1e-5f) << r.name;
        // Each side runs from a top corner (0.61875 up) down to the foot.
        for (int side = 2; side < 6; ++side) {
            EXPECT_NEAR(v[side * 4].y, v[4].y + 0.61875f, 1e-5f) << r.name << " side " << side;
            EXPECT_NEAR(v[side * 4 + 1].y, v[4].y, 1e-5f) << r.name << " side " << side;
        }
        EXPECT_EQ(v[0].r, 255) << r.name << ": a torch glows";
    }
}

TEST_F(TileShapesTest, LadderPlanes) {
    struct Row {
        const char* name;
        int data;
        // Axis and plane go to quadsInPlane(): the one quad stands 0.05 off the wall that holds
        // the ladder.
        int axis;
        float plane;
    } rows[] = {
        {"on the south wall", 2, 2, Z + 1 - 0.05f},
        {"on the north wall", 3, 2, Z + 0.05f},
        {"on the east wall", 4, 0, X + 1 - 0.05f},
        {"on the west wall", 5, 0, X + 0.05f},
    };
    for (const Row& r : rows) {
        restart();
        ASSERT_TRUE(draw(Tile::ladder, r.data)) << r.name;
        // One quad only: unlike the plant panels, the ladder has no second side.
        EXPECT_EQ(vertices().size(), 4u) << r.name;
        EXPECT_EQ(quadsInPlane(r.axis, r.plane), 1) << r.name;
    }
    restart();
    EXPECT_TRUE(draw(Tile::ladder, 0)) << "no wall: nothing drawn, still true";
    EXPECT_EQ(vertices().size(), 0u);
}

TEST_F(TileShapesTest, RailShapes) {
    // Data 9 appears twice on purpose: on the plain rail it is a curve, on the golden rail it must
    // start at the same corner as data 1 because the 8 is not part of the shape there.
    struct Row {
        const char* name;
        Tile* tile;
        int data;
        float firstX, firstZ; // V1
        int raised;           // vertices of V1..V4 at T + 1
    } rows[] = {
        {"flat along z", Tile::rail, 0, X + 1, Z, 0},
        {"flat along x", Tile::rail, 1, X + 1, Z + 1, 0},
        {"slope up east", Tile::rail, 2, X + 1, Z + 1, 2},
        {"curve 8", Tile::rail, 8, X, Z + 1, 0},
        {"curve 9", Tile::rail, 9, X, Z, 0},
        {"powered 9 is flat 1", Tile::goldenRail, 9, X + 1, Z + 1, 0},
    };
    for (const Row& r : rows) {
        restart();
        ASSERT_TRUE(draw(r.tile, r.data)) << r.name;
        const std::vector<Vertex> v = vertices();
        // The upper side in v[0] to v[3], then the underside.
        ASSERT_EQ(v.size(), 8u) << r.name;
        EXPECT_FLOAT_EQ(v[0].x, r.firstX) << r.name;
        EXPECT_FLOAT_EQ(v[0].z, r.firstZ) << r.name;
        int raised = 0;
        // Half a block separates the two cases: a flat corner lies near the floor and a raised one
        // a whole block higher.
        for (int k = 0; k < 4; ++k) raised += v[k].y > Y + 0.5f;
        EXPECT_EQ(raised, r.raised) << r.name;
        EXPECT_FLOAT_EQ(v[7].x, v[0].x) << r.name << ": the underside repeats V1 last";
    }
}

TEST_F(TileShapesTest, FireForms) {
    // On a solid floor: eight ground quads.
    world.set(X, Y - 1, Z, Tile::rock);
    ASSERT_TRUE(draw(Tile::fire));
    EXPECT_EQ(vertices().size(), 32u);
    // Over air between two burnable blocks and under a burnable one: two
    // mirrored side panels and the two roof quads.
    restart();
    // The stone floor of the first case is still in the world and would bring the ground quads
    // back.
    world.set(X, Y - 1, Z, nullptr);
    world.set(X - 1, Y, Z, Tile::wood);
    world.set(X + 1, Y, Z, Tile::wood);
    world.set(X, Y + 1, Z, Tile::wood);
    ASSERT_TRUE(draw(Tile::fire));
    // Each side panel is two quads, so 2 * 2 + 2 = 6 quads.
    EXPECT_EQ(vertices().size(), 24u);
    // Over air next to nothing burnable: nothing.
    restart();
    world.set(X - 1, Y, Z, nullptr);
    world.set(X + 1, Y, Z, nullptr);
    world.set(X, Y + 1, Z, nullptr);
    ASSERT_TRUE(draw(Tile::fire));
    EXPECT_EQ(vertices().size(), 0u);
}

// Liquids.

TEST_F(TileShapesTest, LiquidCornerHeights) {
    // A corner height is 1 minus a weighted mean over the four cells that meet there. The source
    // has level 1/9 and counts 11 times, giving 1.1111 + 0.1111; each of the three air cells has
    // level 1 and counts once. That makes 1 - 4.2222 / 14, about 0.698.
    const float isolated = 1.0f - (1.1111f + 0.11111111f + 3.0f) / 14.0f;
    struct Row {
        const char* name;
        Tile* liquid;
        int data;
        // A plain function pointer is enough because the lambdas capture nothing; X, Y and Z are
        // constants they can use directly.
        void (*setUp)(CellWorld&);
        // Height of the corner at low x and low z, shared by the cells at X - 1 and X, Z - 1 and
        // Z. Flowing level 3 counts once as (3 + 1) / 9, giving 1 - 3.4444 / 4, about 0.139. In
        // the walled corner the stone cells are left out of sum and divisor, giving 1 - 1.2222 /
        // 11, about 0.889.
        float h00;
    } rows[] = {
        {"isolated source", Tile::water, 0, [](CellWorld&) {}, isolated},
        {"isolated lava", Tile::lava, 0, [](CellWorld&) {}, isolated},
        {"falling counts as a source", Tile::water, 8, [](CellWorld&) {}, isolated},
        {"flowing level 3", Tile::water, 3, [](CellWorld&) {}, 1.0f - (4.0f / 9.0f + 3.0f) / 4.0f},
        {"liquid above", Tile::water, 0, [](CellWorld& w) { w.set(X, Y + 1, Z, Tile::water); }, 1.0f},
        {"walled corner", Tile::water, 0,
         [](CellWorld& w) {
             w.set(X - 1, Y, Z, Tile::rock);
             w.set(X, Y, Z - 1, Tile::rock);
             w.set(X - 1, Y, Z - 1, Tile::rock);
         },
         1.0f - (1.1111f + 0.11111111f) / 11.0f},
    };
    for (const Row& r : rows) {
        // A world for each row, so a wall or a liquid above from one case cannot change the next.
        CellWorld w;
        r.setUp(w);
        w.set(X, Y, Z, r.liquid, r.data);
        SCOPED_TRACE(r.name);
        TileRenderer tr(&w);
        EXPECT_NEAR(tr.getWaterHeight(X, Y, Z, r.liquid->material), r.h00, 1e-5f) << r.name;
    }
    // A corner with stone in all four cells has no level: 0, not a division by 0.
    CellWorld dry;
    for (int dx = -1; dx <= 0; ++dx)
        for (int dz = -1; dz <= 0; ++dz) dry.set(X + dx, Y, Z + dz, Tile::rock);
    TileRenderer dryRenderer(&dry);
    EXPECT_EQ(dryRenderer.getWaterHeight(X, Y, Z, Material::water), 0.0f);

    // All four corners of an isolated source are at about 0.698, lowered by
    // 0.001 in the drawn top.
    ASSERT_TRUE(draw(Tile::water, 0));
    const std::vector<Vertex> v = vertices();
    ASSERT_GE(v.size(), 4u);
    for (int k = 0; k < 4; ++k) EXPECT_NEAR(v[k].y, Y + isolated - 0.001f, 1e-4f) << k;
    EXPECT_NEAR(isolated, 0.698f, 0.001f);
}

TEST_F(TileShapesTest, StillTopUnturnedFlowingTopTurned) {
    ASSERT_TRUE(draw(Tile::calmWater, 0));
    const TextureUVCoordinateSet& still = Tile::calmWater->getTexture(1, 0);
    std::vector<Vertex> v = vertices();
    // Vertex 0 takes the low corner of the picture and vertex 2 the opposite one, which holds only
    // when the top is not turned.
    EXPECT_FLOAT_EQ(v[0].u, still.u0);
    EXPECT_FLOAT_EQ(v[0].v, still.v0);
    EXPECT_FLOAT_EQ(v[2].u, still.u1);
    EXPECT_FLOAT_EQ(v[2].v, still.v1);

    // A stream running towards +x.
    restart();
    // Data grows along +x, 1 then 3 then 5, so the level falls that way and the slope points to
    // +x. The stone under all three cells keeps the stream on a floor.
    world.set(X - 1, Y, Z, Tile::water, 1);
    world.set(X + 1, Y, Z, Tile::water, 5);
    world.set(X, Y - 1, Z, Tile::rock);
    world.set(X - 1, Y - 1, Z, Tile::rock);
    world.set(X + 1, Y - 1, Z, Tile::rock);
    const float angle = LiquidTile::getSlopeAngle(&world, X, Y, Z, Material::water);
    // The expectations below describe a top turned by a real angle, so a missing slope has to stop
    // the test here.
    ASSERT_GT(angle, -999.0f);
    ASSERT_TRUE(draw(Tile::water, 3));
    v = vertices();
    const TextureUVCoordinateSet& flowing = Tile::water->getTexture(2, 3);
    const float c = Mth::cos(angle), s = Mth::sin(angle);
    // The corner (-0.5, -0.5) turned by the angle around the point (1, 1), in fractions of the
    // picture's u and v spans. At angle 0, c is 1 and s is 0, and both fractions are 0.5.
    const float p4 = 1 - 0.5f * c - 0.5f * s, p3 = 1 - 0.5f * c + 0.5f * s;
    EXPECT_NEAR(v[0].u, flowing.u0 + (flowing.u1 - flowing.u0) * p4, 1e-5f);
    EXPECT_NEAR(v[0].v, flowing.v0 + (flowing.v1 - flowing.v0) * p3, 1e-5f);
}

TEST_F(TileShapesTest, EnclosedLiquidDrawsNothing) {
    const int around[6][3] = {{0, -1, 0}, {0, 1, 0}, {0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}};
    for (const auto& d : around) world.set(X + d[0], Y + d[1], Z + d[2], Tile::rock);
    world.set(X, Y + 1, Z, Tile::water); // a liquid top shows under anything but liquid
    // An enclosed liquid returns false, where ladder and fire return true for an empty drawing.
    EXPECT_FALSE(draw(Tile::water, 0));
    EXPECT_EQ(vertices().size(), 0u);
    EXPECT_FALSE(renderer.tesselateInWorldNoCulling(Tile::water, X, Y, Z)) << "even without culling";
}

TEST_F(TileShapesTest, LiquidSidesFollowTheCorners) {
    ASSERT_TRUE(draw(Tile::water, 0));
    const std::vector<Vertex> v = vertices();
    // Top, bottom, then four sides.
    ASSERT_EQ(v.size(), 24u);
    // The top takes v[0] to v[3] and the bottom v[4] to v[7], so the first side starts at v[8].
    const Vertex* north = &v[8];
    EXPECT_FLOAT_EQ(north[0].z, Z + 0.001f);
    EXPECT_FLOAT_EQ(north[0].y, v[0].y) << "the side's top is the lowered corner";
    EXPECT_FLOAT_EQ(north[2].y, float(Y));
    const TextureUVCoordinateSet& side = Tile::water->getTexture(2, 0);
    // The side's picture is cut from above by as much as the surface lies below the cell's top:
    // with the surface at about 0.697, the first 0.303 of the v span is left out.
    EXPECT_NEAR(north[0].v, side.v0 + (1 - (v[0].y - Y)) * (side.v1 - side.v0), 1e-5f);
    // The lowered surface must not stay behind in the shared tile's shape.
    EXPECT_FLOAT_EQ(Tile::water->maxY, 1.0f);
}

// Box-built shapes.

TEST_F(TileShapesTest, FenceBoxes) {
    // Boxes are compared in order: the post, then the upper rails, then the lower ones, with the x
    // rail before the z rail at each height. The lone post still has two short rails, hidden
    // inside it because 0.4375 to 0.5625 lies within 0.375 to 0.625. A neighbour stretches the
    // rail to that edge of the cell.
    struct Row {
        const char* name;
        void (*setUp)(CellWorld&);
        std::vector<Box> expected;
    } rows[] = {
        {"lone post", [](CellWorld&) {},
         {{0.375f, 0, 0.375f, 0.625f, 1, 0.625f},
          {0.4375f, 0.75f, 0.4375f, 0.5625f, 0.9375f, 0.5625f},
          {0.4375f, 0.375f, 0.4375f, 0.5625f, 0.5625f, 0.5625f}}},
        {"joined north", [](CellWorld& w) { w.set(X, Y, Z - 1, Tile::fence); },
         {{0.375f, 0, 0.375f, 0.625f, 1, 0.625f},
          {0.4375f, 0.75f, 0, 0.5625f, 0.9375f, 0.5625f},
          {0.4375f, 0.375f, 0, 0.5625f, 0.5625f, 0.5625f}}},
        {"joined west and south", [](CellWorld& w) {
             w.set(X - 1, Y, Z, Tile::fence);
             w.set(X, Y, Z + 1, Tile::fence);
         },
         {{0.375f, 0, 0.375f, 0.625f, 1, 0.625f},
          {0, 0.75f, 0.4375f, 0.5625f, 0.9375f, 0.5625f},
          {0.4375f, 0.75f, 0.4375f, 0.5625f, 0.9375f, 1},
          {0, 0.375f, 0.4375f, 0.5625f, 0.5625f, 0.5625f},
          {0.4375f, 0.375f, 0.4375f, 0.5625f, 0.5625f, 1}}},
    };
    for (const Row& r : rows) {
        // Replaces the contents but not the object, so the renderer keeps looking at the same
        // world while the neighbours of the last row go away.
        world = CellWorld();
        r.setUp(world);
        restart();
        ASSERT_TRUE(draw(Tile::fence)) << r.name;
        EXPECT_EQ(boxes(), r.expected) << r.name;
        // The parentheses around each Box are needed: the preprocessor would take the commas
        // inside the braces as separators of macro arguments.
        EXPECT_EQ((Box{Tile::fence->minX, Tile::fence->minY, Tile::fence->minZ, Tile::fence->maxX,
                       Tile::fence->maxY, Tile::fence->maxZ}),
                  (Box{0, 0, 0, 1, 1, 1}))
            << r.name << ": shape back to the unit cube";
    }
}

TEST_F(TileShapesTest, WallBoxes) {
    const Box post{0.25f, 0, 0.25f, 0.75f, 1, 0.75f};
    const Box north{0.3125f, 0, 0, 0.6875f, 0.8125f, 0.25f};
    const Box south{0.3125f, 0, 0.75f, 0.6875f, 0.8125f, 1};
    // A straight wall with nothing above is one box right through the cell, 0.8125 high and
    // without a post. Anything that calls for the post splits it into two arms that end at the
    // post's faces, 0.25 and 0.75; the torch above does that here. Straight walls along z and x
    // differ only in the exchanged axes.
    struct Row {
        const char* name;
        void (*setUp)(CellWorld&);
        std::vector<Box> expected;
    } rows[] = {
        {"straight north-south, open above",
         [](CellWorld& w) {
             w.set(X, Y, Z - 1, Tile::cobbleWall);
             w.set(X, Y, Z + 1, Tile::cobbleWall);
         },
         {{0.3125f, 0, 0, 0.6875f, 0.8125f, 1}}},
        {"straight west-east, open above",
         [](CellWorld& w) {
             w.set(X - 1, Y, Z, Tile::cobbleWall);
             w.set(X + 1, Y, Z, Tile::cobbleWall);
         },
         {{0, 0, 0.3125f, 1, 0.8125f, 0.6875f}}},
        {"straight with a torch above",
         [](CellWorld& w) {
             w.set(X, Y, Z - 1, Tile::cobbleWall);
             w.set(X, Y, Z + 1, Tile::cobbleWall);
             w.set(X, Y + 1, Z, Tile::torch, 5);
         },
         {post, north, south}},
        {"lone post", [](CellWorld&) {}, {post}},
    };
    for (const Row& r : rows) {
        world = CellWorld();
        r.setUp(world);
        restart();
        ASSERT_TRUE(draw(Tile::cobbleWall)) << r.name;
        EXPECT_EQ(boxes(), r.expected) << r.name;
    }
}

TEST_F(TileShapesTest, StairsDrawTheirPieces) {
    auto* stairs = static_cast<StairTile*>(Tile::stairs_wood);
    auto shapeOf = [](const Tile* t) { return Box{t->minX, t->minY, t->minZ, t->maxX, t->maxY, t->maxZ}; };
    // Alone: the base slab and a straight step.
    ASSERT_TRUE(draw(stairs, 0));
    std::vector<Box> got = boxes();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0], (Box{0, 0, 0, 1, 0.5f, 1})) << "the base slab first";
    // Sets the shared tile to its step shape again, so that the second box can be compared with
    // what the tile itself says.
    stairs->setStepShape(&world, X, Y, Z);
    EXPECT_EQ(got[1], shapeOf(stairs));

    // Every arrangement with one more stair beside it: an outer corner (the
    // tile answers false for its quarter step) still shows that step and no
    // inner piece; an inner corner shows three pieces.
    int outer = 0, inner = 0;
    const int sides[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
    for (int data = 0; data < 4; ++data) {
        for (const auto& side : sides) {
            for (int other = 0; other < 4; ++other) {
                world = CellWorld();
                world.set(X + side[0], Y, Z + side[1], stairs, other);
                world.set(X, Y, Z, stairs, data);
                // The tile keeps only one shape at a time, so the step is copied before
                // setInnerPieceShape() can overwrite it. The inner piece is asked for only after a
                // straight step, as an outer corner has none.
                const bool straight = stairs->setStepShape(&world, X, Y, Z);
                const Box step = shapeOf(stairs);
                const bool innerPiece = straight && stairs->setInnerPieceShape(&world, X, Y, Z);
                restart();
                // Called directly because draw() would put the stair back with data 0.
                ASSERT_TRUE(renderer.tesselateInWorld(stairs, X, Y, Z));
                got = boxes();
                ASSERT_EQ(got.size(), innerPiece ? 3u : 2u) << data << " beside " << other;
                EXPECT_EQ(got[1], step) << data << " beside " << other;
                // The counts show that the 64 arrangements really reached both kinds of corner;
                // without them the loop could pass on straight stairs alone.
                outer += !straight;
                inner += innerPiece;
            }
        }
    }
    EXPECT_GT(outer, 0) << "outer corners were among the cases";
    EXPECT_GT(inner, 0) << "inner corners were among the cases";
}

TEST_F(TileShapesTest, FenceGateClosedAndOpen) {
    ASSERT_TRUE(draw(Tile::fenceGate, 0));
    std::vector<Box> got = boxes();
    ASSERT_EQ(got.size(), 8u) << "two posts and six pieces";
    // The posts come first and the gate's pieces start at index 2.
    EXPECT_EQ(got[0], (Box{0, 0.3125f, 0.4375f, 0.125f, 1, 0.5625f}));
    EXPECT_EQ(got[2], (Box{0.375f, 0.375f, 0.4375f, 0.5f, 0.9375f, 0.5625f}));
    restart();
    ASSERT_TRUE(draw(Tile::fenceGate, 4 | 1 | 2)); // across z, open, direction 3
    got = boxes();
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got[0], (Box{0.4375f, 0.3125f, 0, 0.5625f, 1, 0.125f}));
    // Open, the piece has left the middle of the span: its z range 0 to 0.125 is now that of the
    // first post, and in x it has swung out to one side.
    EXPECT_EQ(got[2], (Box{0.8125f, 0.375f, 0, 0.9375f, 0.9375f, 0.125f}));
}

TEST_F(TileShapesTest, BedSkipsTheFaceTowardsItsOtherHalf) {
    struct Row {
        const char* name;
        // The 8 marks the head half and the low two bits give the direction, so 8 | 3 is a head
        // facing 3.
        int data;
        int axis;
        float skippedPlane;
    } rows[] = {
        {"foot facing 0 has no south face", 0, 2, Z + 1.0f},
        {"head facing 0 has no north face", 8, 2, float(Z)},
        {"foot facing 1 has no west face", 1, 0, float(X)},
        {"head facing 3 has no west face", 8 | 3, 0, float(X)},
    };
    for (const Row& r : rows) {
        restart();
        ASSERT_TRUE(draw(Tile::bed, r.data)) << r.name;
        EXPECT_EQ(vertices().size(), 20u) << r.name << ": bottom, top and three sides";
        EXPECT_EQ(quadsInPlane(r.axis, r.skippedPlane), 0) << r.name;
        // The flag belongs to the renderer, so one left on by the bed would mirror the next tile
        // as well.
        EXPECT_FALSE(renderer.mirrorSideTexture);
    }
    // The bottom sits 3/16 up, lit by the bed's own cell.
    restart();
    // Own cell and the cell below get different light: a bottom lit from below would be black,
    // while the bed's own 0.5 times the bottom shade 0.5 gives 0.25, stored as 63.
    world.light(X, Y, Z, 0.5f);
    world.light(X, Y - 1, Z, 0.0f);
    ASSERT_TRUE(draw(Tile::bed, 0));
    const Vertex bottom = vertices()[0];
    EXPECT_FLOAT_EQ(bottom.y, Y + 0.1875f);
    EXPECT_EQ(bottom.r, int(0.25f * 255.0f));
}

TEST_F(TileShapesTest, DoorShadingAndHinge) {
    world.set(X, Y + 1, Z, Tile::door_wood, 8);
    // One light value in both door cells and everywhere around them, so it does not matter to the
    // result which neighbour a face takes its light from.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 2; ++dy)
            for (int dz = -1; dz <= 1; ++dz) world.light(X + dx, Y + dy, Z + dz, 0.5f);
    ASSERT_TRUE(draw(Tile::door_wood, 0));
    std::vector<Vertex> v = vertices();
    ASSERT_EQ(v.size(), 24u) << "six faces, no visibility test";
    EXPECT_EQ(v[4].r, int(0.5f * 255.0f)) << "up face at the light around";
    // Six faces of four vertices, so the last face starts at v[20].
    const float closedU = v[20].u; // east face, vertex 1

    // The other hinge side mirrors the east face.
    restart();
    // The hinge side is bit 1 of the upper half's data; the lower half is drawn with the same data
    // as before.
    world.set(X, Y + 1, Z, Tile::door_wood, 8 | 1);
    ASSERT_TRUE(draw(Tile::door_wood, 0));
    v = vertices();
    EXPECT_NE(v[20].u, closedU) << "hinge on the other side shows the picture mirrored";

    // A glowing door ignores the light around it.
    const unsigned char saved = Tile::lightEmission[Tile::door_wood->id];
    Tile::lightEmission[Tile::door_wood->id] = 15;
    restart();
    ASSERT_TRUE(draw(Tile::door_wood, 0));
    v = vertices();
    // The emission table is shared with the other tests, so the door's entry goes back as soon as
    // the vertices are copied.
    Tile::lightEmission[Tile::door_wood->id] = saved;
    // Full brightness times the shade of each face: 0.5 below, 1 above, 0.8 on the z sides and 0.6
    // on the x sides. With the surrounding 0.5 the up face would be 127 again.
    EXPECT_EQ(v[0].r, 127);
    EXPECT_EQ(v[4].r, 255);
    EXPECT_EQ(v[8].r, 204);
    EXPECT_EQ(v[16].r, 153);
}

TEST_F(TileShapesTest, CactusSidesRecessedCallerOffsetKept) {
    Tesselator& t = Tesselator::instance;
    // An offset whose sums with 1/16 are not exact in float.
    t.offset(-16.3f, 0.1f, -7.7f);
    ASSERT_TRUE(draw(Tile::cactus));
    const std::vector<Vertex> v = vertices();
    ASSERT_EQ(v.size(), 24u);
    // The recess is added to the cell position first and the caller's offset last, in the same
    // order as the expected sum.
    EXPECT_FLOAT_EQ(v[8].z, (Z + Tile::cactus->minZ + 0.0625f) + -7.7f) << "north side 1/16 in";
    EXPECT_FLOAT_EQ(v[16].x, (X + Tile::cactus->minX + 0.0625f) + -16.3f) << "west side 1/16 in";
    EXPECT_FLOAT_EQ(v[4].y, (Y + Tile::cactus->maxY) + 0.1f) << "top not recessed";
    // The next vertex lands exactly where the caller's offset puts it.
    t.vertex(0, 0, 0);
    const Vertex probe = vertices().back();
    // Exact equality on purpose: a vertex at the origin comes out as the offset itself, so even
    // the smallest rounding left behind shows.
    EXPECT_EQ(probe.x, -16.3f);
    EXPECT_EQ(probe.y, 0.1f);
    EXPECT_EQ(probe.z, -7.7f);
}

TEST_F(TileShapesTest, NoStateLeaksFromOneTileToTheNext) {
    // Still lava turns its faces by position; its bottom is drawn by the
    // plain emitter, outside the shaded block path.
    ASSERT_EQ(Tile::calmLava->randomizedFaces, 255);
    const int lavaX = X + 1; // a cell whose rotation is not 0
    ASSERT_NE(TileRenderer::randomFaceRotation(lavaX, Y, Z), 0);
    // With the whole picture from 0 to 1 on the door, a face turned by a leftover rotation changes
    // its u and v clearly.
    const TextureUVCoordinateSet uv(0, 0, 1, 1, 16, 16);
    world.set(X, Y + 1, Z, Tile::door_wood, 8);
    world.set(X, Y, Z, Tile::door_wood, 0);
    // A renderer that has drawn nothing yet gives the reference for the door.
    TileRenderer fresh(&world);
    ASSERT_TRUE(fresh.tesselateInWorld(Tile::door_wood, X, Y, Z, uv));
    const std::vector<Vertex> alone = vertices();

    restart();
    world.set(lavaX, Y, Z, Tile::calmLava, 0);
    ASSERT_TRUE(renderer.tesselateInWorld(Tile::calmLava, lavaX, Y, Z));
    for (int r : renderer.faceRotation) EXPECT_EQ(r, 0);
    restart();
    ASSERT_TRUE(renderer.tesselateInWorld(Tile::door_wood, X, Y, Z, uv));
    const std::vector<Vertex> after = vertices();
    ASSERT_EQ(after.size(), alone.size());
    for (size_t k = 0; k < after.size(); ++k) {
        // The same door goes through the same arithmetic twice, so the values must be identical
        // and not just close.
        EXPECT_EQ(after[k].u, alone[k].u) << k;
        EXPECT_EQ(after[k].v, alone[k].v) << k;
    }
}

// Thin panes.

// Stone beside a pane at (X, y, Z) on its west and east, and optionally
// over and under it and its two neighbours.
struct PaneSetting {
    bool overPane, overNeighbours, underPane, underNeighbours;
    // Only adds stone and clears nothing, so it expects a fresh world. The height is a parameter
    // because the rows also test cells at y 0, 1 and 127.
    void apply(CellWorld& w, int y) const {
        w.set(X - 1, y, Z, Tile::rock);
        w.set(X + 1, y, Z, Tile::rock);
        if (overPane) w.set(X, y + 1, Z, Tile::rock);
        if (underPane) w.set(X, y - 1, Z, Tile::rock);
        for (int dx : {-1, 1}) {
            if (overNeighbours) w.set(X + dx, y + 1, Z, Tile::rock);
            if (underNeighbours) w.set(X + dx, y - 1, Z, Tile::rock);
        }
    }
};

TEST_F(TileShapesTest, PaneStrips) {
    // Panes and strips are 8 vertices each (both sides).
    struct Row {
        // The extra 16 are two half strips of 8, one towards each neighbour. An open cell above or
        // below a neighbour calls for them, except at y 0 for the lower side and at y 127 for the
        // upper side, where the same openings add nothing.
        const char* name;
        int y;
        PaneSetting setting;
        size_t vertices;
    } rows[] = {
        {"joined west and east, closed in", Y, {true, true, true, true}, 8},
        {"joined west and east, open above the neighbours", Y, {true, false, true, true}, 8 + 16},
        {"at y 1 the cells below the neighbours are tested", 1, {true, true, true, false}, 8 + 16},
        {"at y 0 nothing below is tested", 0, {true, true, false, false}, 8},
        {"at y 127 nothing above is tested", 127, {true, false, true, true}, 8},
    };
    for (const Row& r : rows) {
        world = CellWorld();
        r.setting.apply(world, r.y);
        world.set(X, r.y, Z, Tile::thinGlass);
        restart();
        ASSERT_TRUE(renderer.tesselateInWorld(Tile::thinGlass, X, r.y, Z)) << r.name;
        EXPECT_EQ(vertices().size(), r.vertices) << r.name;
    }
    // Alone in the air: two full panes, each with a full top and bottom strip.
    world = CellWorld();
    restart();
    ASSERT_TRUE(draw(Tile::thinGlass));
    // Two panes, each with 8 vertices for the pane, 8 for the top strip and 8 for the bottom
    // strip.
    EXPECT_EQ(vertices().size(), 2u * (8 + 8 + 8));
    // Joined on the west only: the west half, its end strip, top and bottom.
    world.set(X - 1, Y, Z, Tile::rock);
    restart();
    ASSERT_TRUE(draw(Tile::thinGlass));
    EXPECT_EQ(vertices().size(), 8u + 8 + 8 + 8);
}

TEST_F(TileShapesTest, PaneStripPlacesAndEdgeTexture) {
    auto* pane = static_cast<ThinFenceTile*>(Tile::thinGlass);
    const TextureUVCoordinateSet saved = pane->edgeTexture;
    // Edge coordinates then run from 0 to 1, so the expected u and v do not depend on where the
    // real picture lies. The old set goes back right after drawing because the tile is shared.
    pane->edgeTexture = TextureUVCoordinateSet(0, 0, 1, 1, 16, 16); // u and v read as fractions
    ASSERT_TRUE(draw(pane));
    pane->edgeTexture = saved;
    const std::vector<Vertex> v = vertices();
    ASSERT_EQ(v.size(), 48u);
    // The pane stops 0.001 short of the cell at both ends, from 64.001 to 64.999.
    const float yb = Y + 0.001f, yt = yb + 1 - 0.002f;
    // x axis: pane (0..7), top strip (8..15) 0.01 above the pane, bottom (16..23).
    const Vertex* top = &v[8];
    EXPECT_FLOAT_EQ(top[0].y, yt + 0.01f);
    EXPECT_FLOAT_EQ(top[0].x, X);
    EXPECT_FLOAT_EQ(top[0].v, 1.0f) << "E.v1 at x";
    EXPECT_FLOAT_EQ(top[2].x, X + 1);
    EXPECT_FLOAT_EQ(top[2].v, 0.0f) << "E.v0 at x + 1";
    EXPECT_FLOAT_EQ(top[0].z, Z + 0.5f - 0.0625f);
    // The strip is 1/8 wide and centred, and shows the same middle part of the edge picture: from
    // 0.4375 to just short of 0.5625.
    EXPECT_FLOAT_EQ(top[0].u, 0.4375f) << "eA on the -z side";
    EXPECT_FLOAT_EQ(top[1].u, 0.56187f) << "eB on the +z side";
    EXPECT_FLOAT_EQ(top[4].v, 0.0f) << "the other side exchanges the ends' v";
    EXPECT_FLOAT_EQ(v[16].y, yb - 0.01f);
    // z axis strips lie exactly on the pane's top and bottom.
    EXPECT_FLOAT_EQ(v[32].y, yt);
    EXPECT_FLOAT_EQ(v[40].y, yb);
}

TEST_F(TileShapesTest, PaneWithFixedTextureUsesItEverywhere) {
    // A rectangle only 1/16 wide and high, so a piece that kept a different texture is likely to
    // fall outside it.
    const TextureUVCoordinateSet crack(0.5f, 0.25f, 0.5625f, 0.3125f, 16, 16);
    // One joined side gives a half pane with an end strip as well as full pieces on the other
    // axis, so more kinds of piece are checked at once.
    world.set(X - 1, Y, Z, Tile::rock);
    world.set(X, Y, Z, Tile::ironFence);
    ASSERT_TRUE(renderer.tesselateInWorld(Tile::ironFence, X, Y, Z, crack));
    const std::vector<Vertex> v = vertices();
    // With no vertices the loop below would check nothing and pass.
    ASSERT_FALSE(v.empty());
    for (const Vertex& p : v) {
        EXPECT_GE(p.u, crack.u0);
        EXPECT_LE(p.u, crack.u1);
        EXPECT_GE(p.v, crack.v0);
        EXPECT_LE(p.v, crack.v1);
    }
}

} // namespace
} // namespace tilerender
