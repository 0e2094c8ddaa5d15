#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "client/renderer/culling/Frustum.h"
#include "client/renderer/culling/OccluderShapes.h"
#include "client/renderer/culling/OcclusionBuffer.h"
#include "client/renderer/support/ViewMatrices.h"

namespace levelrender {
namespace {

using Box = OccluderShapes::Box;

// Looking along -z from the origin, turned by yaw.
Frustum view(float yaw) {
    const ViewMatrices m = ViewMatrices::perspective(70.0f, 854.0f / 480.0f, 0.05f, 256.0f, yaw);
    Frustum f;
    f.calculateFrom(m.projection, m.modelView);
    return f;
}

// Boxes of whole cells as sections hold them, all round the eye: ahead and
// behind, some across the near plane, some too small to count, most far
// enough to overlap in the picture.
std::vector<Box> boxesAround(unsigned seed, int count) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> place(-60, 60), size(1, 16), low(-30, 10);
    std::vector<Box> boxes;
    for (int i = 0; i < count; ++i) {
        const float x = static_cast<float>(place(random)), y = static_cast<float>(low(random)),
                    z = static_cast<float>(place(random));
        boxes.push_back({x, y, z, x + static_cast<float>(size(random)), y + static_cast<float>(size(random)),
                         z + static_cast<float>(size(random))});
    }
    return boxes;
}

struct Picture {
    std::vector<bool> answers;
    std::vector<uint32_t> bits; // every pixel's depth, bit for bit
};

Picture picture(const OcclusionBuffer& buffer, std::vector<bool> answers) {
    Picture p{std::move(answers), {}};
    for (int y = 0; y < buffer.height(); ++y)
        for (int x = 0; x < buffer.width(); ++x) {
            const float d = buffer.depthAt(x, y);
            uint32_t b;
            std::memcpy(&b, &d, sizeof b);
            p.bits.push_back(b);
        }
    return p;
}

// The picture of the boxes added one by one.
Picture addedInTurn(const Frustum& f, const std::vector<Box>& holes, const std::vector<Box>& boxes) {
    OcclusionBuffer buffer;
    buffer.begin(f.clip);
    for (const Box& h : holes) buffer.addHole(h.x0, h.y0, h.z0, h.x1, h.y1, h.z1);
    std::vector<bool> answers;
    for (const Box& b : boxes) answers.push_back(buffer.addOccluder(b.x0, b.y0, b.z0, b.x1, b.y1, b.z1));
    return picture(buffer, answers);
}

// The picture of the same boxes shaped ahead by shapes' helpers.
Picture shapedAhead(OccluderShapes& shapes, OcclusionBuffer& buffer, const Frustum& f, const std::vector<Box>& holes,
                    const std::vector<Box>& boxes) {
    shapes.settle();
    buffer.begin(f.clip);
    shapes.pending() = boxes;
    shapes.start(buffer);
    for (const Box& h : holes) buffer.addHole(h.x0, h.y0, h.z0, h.x1, h.y1, h.z1);
    std::vector<bool> answers;
    for (size_t i = 0; i < boxes.size(); ++i) answers.push_back(buffer.drawShape(shapes.get(i)));
    shapes.close();
    return picture(buffer, answers);
}

TEST(OccluderShapesTest, BoxesShapedAheadMakeThePictureOfBoxesAddedInTurn) {
    struct Case {
        std::string name;
        float yaw;
        std::vector<Box> holes;
        std::vector<Box> boxes;
    };
    const std::vector<Case> cases = {
        {"none", 0.0f, {}, {}},
        {"one wall", 0.0f, {}, {{-5, -5, -11, 5, 5, -10}}},
        {"a wall across the near plane and one behind", 0.0f, {}, {{-5, -5, -1, 5, 5, 1}, {-8, -8, -20, 8, 8, -19}}},
        {"boxes all round", 0.0f, {}, boxesAround(1, 300)},
        {"boxes all round, turned", 137.0f, {}, boxesAround(2, 300)},
        {"boxes behind holes", 45.0f, {{-20, -10, -40, 0, 10, -20}, {-1, -1, -1, 1, 1, 1}}, boxesAround(3, 300)},
        // More rows than a helper keeps in one block of its rows.
        {"many large boxes", 0.0f, {}, boxesAround(4, 3000)},
    };
    for (int helpers : {0, 1, 2, 3}) {
        OccluderShapes shapes(helpers);
        OcclusionBuffer buffer;
        // Pictures one after the other, as frames are, through the same
        // helpers and buffer.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name + ", helpers " + std::to_string(helpers));
            const Frustum f = view(c.yaw);
            const Picture expected = addedInTurn(f, c.holes, c.boxes);
            const Picture got = shapedAhead(shapes, buffer, f, c.holes, c.boxes);
            EXPECT_EQ(got.answers, expected.answers);
            EXPECT_TRUE(got.bits == expected.bits);
        }
    }
}

TEST(OccluderShapesTest, BoxesAskedForBeforeAnyHelperWakesAreShapedByTheCaller) {
    // Asked for at once after the start, most runs are the caller's own:
    // the shapes are the same.
    const Frustum f = view(20.0f);
    const std::vector<Box> boxes = boxesAround(5, 200);
    const Picture expected = addedInTurn(f, {}, boxes);
    for (int round = 0; round < 20; ++round) {
        OccluderShapes shapes(3);
        OcclusionBuffer buffer;
        const Picture got = shapedAhead(shapes, buffer, f, {}, boxes);
        ASSERT_EQ(got.answers, expected.answers) << "round " << round;
        ASSERT_TRUE(got.bits == expected.bits) << "round " << round;
    }
}

TEST(OccluderShapesTest, APictureLeftWithBoxesUnaskedForLetsTheNextOneStart) {
    // Boxes of hidden sections are shaped and never drawn: the next picture
    // must not see them.
    OccluderShapes shapes(2);
    OcclusionBuffer buffer;
    const std::vector<Box> boxes = boxesAround(6, 400);
    const Frustum first = view(0.0f);
    shapes.settle();
    buffer.begin(first.clip);
    shapes.pending() = boxes;
    shapes.start(buffer);
    for (size_t i = 0; i < 10; ++i) buffer.drawShape(shapes.get(i));
    shapes.close();
    const Frustum second = view(90.0f);
    const std::vector<Box> others = boxesAround(7, 150);
    const Picture expected = addedInTurn(second, {}, others);
    const Picture got = shapedAhead(shapes, buffer, second, {}, others);
    EXPECT_EQ(got.answers, expected.answers);
    EXPECT_TRUE(got.bits == expected.bits);
}

} // namespace
} // namespace levelrender
