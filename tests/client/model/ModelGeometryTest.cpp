/*
 * Builds mob, chest, sign and minecart models and checks their geometry as plain numbers: part
 * pivots, box corners, texture coordinates and joint angles. Most tests walk a table of cases; a
 * row holds a factory or the inputs for a pose, next to the values expected from it. Animation
 * tests set flags on a model first, then call setupAnim, then read the angles or measure the posed
 * parts with boundsOf. Poses stay in the parts between calls, so models are made fresh inside the
 * tests. Lengths are in model units with y growing downward, look angles go in as degrees, and
 * part rotations come out in radians.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/model/ChestModel.h"
#include "client/model/ChickenModel.h"
#include "client/model/CowModel.h"
#include "client/model/CreeperModel.h"
#include "client/model/HumanoidModel.h"
#include "client/model/MinecartModel.h"
#include "client/model/PigModel.h"
#include "client/model/SheepModel.h"
#include "client/model/SignModel.h"
#include "client/model/SkeletonModel.h"
#include "client/model/SpiderModel.h"
#include "client/model/ZombieModel.h"
#include "client/model/support/ModelBytes.h"
#include "client/model/support/ModelSpace.h"
#include "math/Mth.h"
#include "world/entity/ai/goal/EatTileGoal.h"
#include "world/entity/animal/Chicken.h"
#include "world/entity/animal/Sheep.h"

// Where the models put their boxes and how their animations leave the
// parts, read from the parts themselves; nothing here draws.
namespace {

// Holds a factory instead of a finished model, so each test gets its own instance and no pose
// leaks from one test into another.
struct NamedModel {
    const char* name;
    std::function<std::unique_ptr<Model>()> make;
};

// The list is built on the first call and then shared. It stores only factories, so no model is
// constructed until a test calls make, which is after the suite's set-up has run. The order
// matters: the part-count test matches its own table to this one row by row.
const std::vector<NamedModel>& everyModel() {
    static const std::vector<NamedModel> models = {
        {"humanoid", [] { return std::make_unique<HumanoidModel>(0.0f, 0.0f); }},
        {"armour", [] { return std::make_unique<HumanoidModel>(1.0f, 0.0f); }},
        {"zombie", [] { return std::make_unique<ZombieModel>(); }},
        {"skeleton", [] { return std::make_unique<SkeletonModel>(); }},
        {"cow", [] { return std::make_unique<CowModel>(); }},
        {"pig", [] { return std::make_unique<PigModel>(0.0f); }},
        {"saddle", [] { return std::make_unique<PigModel>(0.5f); }},
        {"woolly sheep", [] { return std::make_unique<SheepModel>(false); }},
        {"shorn sheep", [] { return std::make_unique<SheepModel>(true); }},
        {"chicken", [] { return std::make_unique<ChickenModel>(); }},
        {"creeper", [] { return std::make_unique<CreeperModel>(0.0f); }},
        {"spider", [] { return std::make_unique<SpiderModel>(); }},
        {"spider eyes", [] { return std::make_unique<SpiderModel::Eyes>(); }},
        {"chest", [] { return std::make_unique<ChestModel>(false); }},
        {"large chest", [] { return std::make_unique<ChestModel>(true); }},
        {"sign", [] { return std::make_unique<SignModel>(); }},
        {"minecart", [] { return std::make_unique<MinecartModel>(); }},
    };
    return models;
}

class ModelGeometryTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite, not before each test, so what Mth prepares is
    // in place before a model is built or posed.
    static void SetUpTestSuite() { Mth::init(); }
};

// A count alone would still pass if a part were registered with the wrong owner or had no
// geometry. So each listed part must also point back to the model that lists it and hold at least
// one box.
TEST_F(ModelGeometryTest, EveryModelListsAllItsPartsSoThatALostContextDropsEveryMesh) {
    struct Case {
        const char* name;
        size_t parts;
    };
    // The counts follow from the parts. The chicken's 8 are head, beak, wattle, body, two legs and
    // two wings; the minecart's 6 are floor, inner panel and four sides; the spider's 11 are eight
    // legs and three more.
    const Case cases[] = {{"humanoid", 6}, {"armour", 6},       {"zombie", 6},      {"skeleton", 6},
                          {"cow", 6},      {"pig", 6},          {"saddle", 6},      {"woolly sheep", 6},
                          {"shorn sheep", 6}, {"chicken", 8},   {"creeper", 6},     {"spider", 11},
                          {"spider eyes", 1}, {"chest", 3},     {"large chest", 3}, {"sign", 2},
                          {"minecart", 6}};
    // Stops the test on a mismatch, because the loop indexes both tables with the same i and a
    // shorter case table would be read past its end. A model added to everyModel needs a row here
    // at the same position.
    ASSERT_EQ(std::size(cases), everyModel().size());
    for (size_t i = 0; i < everyModel().size(); ++i) {
        const std::unique_ptr<Model> m = everyModel()[i].make();
        // Compares the text, not the pointers, and catches rows in a different order before a
        // count is checked against the wrong model.
        ASSERT_STREQ(cases[i].name, everyModel()[i].name);
        EXPECT_EQ(m->getParts().size(), cases[i].parts) << cases[i].name;
        for (const ModelPart* part : m->getParts()) {
            EXPECT_EQ(part->getModel(), m.get()) << cases[i].name;
            EXPECT_FALSE(part->getCubes().empty()) << cases[i].name;
        }
    }
}

// Compiled vertices carry u and v as fractions of the texture's size, so a box whose unfolded
// faces run past the right or lower edge shows up as a value above 1.
TEST_F(ModelGeometryTest, EveryBoxOfEveryModelLiesOnItsTexture) {
    for (const NamedModel& named : everyModel()) {
        const std::unique_ptr<Model> m = named.make();
        for (const ModelPart* part : m->getParts()) {
            for (const ModelVertex& v : compiledVertices(*part)) {
                // Both ends of the range are allowed, since a face may start or end exactly on the
                // texture's edge.
                EXPECT_GE(v.u, 0.0f) << named.name;
                EXPECT_LE(v.u, 1.0f) << named.name;
                EXPECT_GE(v.v, 0.0f) << named.name;
                EXPECT_LE(v.v, 1.0f) << named.name;
            }
        }
    }
}

// Reads the models as their constructors leave them, with no setupAnim call, so the numbers are
// the unanimated layout. Box origins are relative to the part's pivot: the cow's head pivots at y
// 4 with a box from −4 to 4, which puts it at y 0 to 8 in the model.
TEST_F(ModelGeometryTest, PartsSitAtTheirPivotsWithTheirBoxes) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<Model>()> make;
        // Returns a reference into the model it is given, so that model has to stay alive while
        // the part is read.
        std::function<const ModelPart&(const Model&)> part;
        Vec3 pivot;
        size_t boxes;
        Vec3 origin; // of the first box
        Vec3 size;
    };
    auto cow = [] { return std::make_unique<CowModel>(); };
    auto pig = [] { return std::make_unique<PigModel>(0.0f); };
    auto woolly = [] { return std::make_unique<SheepModel>(false); };
    auto shorn = [] { return std::make_unique<SheepModel>(true); };
    auto chicken = [] { return std::make_unique<ChickenModel>(); };
    auto creeper = [] { return std::make_unique<CreeperModel>(0.0f); };
    auto spider = [] { return std::make_unique<SpiderModel>(); };
    // These four casts are unchecked. A row must therefore pair its accessor with a factory for
    // the same kind of model; reading a chicken through the quadruped accessor would be undefined
    // behaviour.
    auto q = [](const Model& m) -> const QuadrupedModel& { return static_cast<const QuadrupedModel&>(m); };
    auto ch = [](const Model& m) -> const ChickenModel& { return static_cast<const ChickenModel&>(m); };
    auto cr = [](const Model& m) -> const CreeperModel& { return static_cast<const CreeperModel&>(m); };
    auto sp = [](const Model& m) -> const SpiderModel& { return static_cast<const SpiderModel&>(m); };
    // Feet give a quick check on a new row: pivot y plus box height is 12 + 12 for the cow, 18 + 6
    // for the pig and 19 + 5 for the chicken, so these all stand at y 24. Spider legs mirror each
    // other: leg0 spans x −4 − 15 = −19 to −3, leg5 spans 3 to 19.
    const Case cases[] = {
        {"cow head with horns", cow, [&](const Model& m) -> const ModelPart& { return q(m).head; }, {0, 4, -8}, 3,
         {-4, -4, -6}, {8, 8, 6}},
        {"cow body with udder", cow, [&](const Model& m) -> const ModelPart& { return q(m).body; }, {0, 5, 2}, 2,
         {-6, -10, -7}, {12, 18, 10}},
        {"cow leg0", cow, [&](const Model& m) -> const ModelPart& { return q(m).leg0; }, {-4, 12, 7}, 1, {-2, 0, -2},
         {4, 12, 4}},
        {"cow leg3", cow, [&](const Model& m) -> const ModelPart& { return q(m).leg3; }, {4, 12, -6}, 1, {-2, 0, -2},
         {4, 12, 4}},
        {"pig head with snout", pig, [&](const Model& m) -> const ModelPart& { return q(m).head; }, {0, 12, -6}, 2,
         {-4, -4, -8}, {8, 8, 8}},
        {"pig body", pig, [&](const Model& m) -> const ModelPart& { return q(m).body; }, {0, 11, 2}, 1, {-5, -10, -7},
         {10, 16, 8}},
        {"pig leg2", pig, [&](const Model& m) -> const ModelPart& { return q(m).leg2; }, {-3, 18, -5}, 1, {-2, 0, -2},
         {4, 6, 4}},
        {"woolly sheep body", woolly, [&](const Model& m) -> const ModelPart& { return q(m).body; }, {0, 5, 2}, 1,
         {-4, -10, -7}, {8, 16, 6}},
        {"woolly sheep head with wool", woolly, [&](const Model& m) -> const ModelPart& { return q(m).head; },
         {0, 6, -8}, 2, {-3, -4, -6}, {6, 6, 8}},
        {"woolly sheep leg with wool", woolly, [&](const Model& m) -> const ModelPart& { return q(m).leg1; },
         {3, 12, 7}, 2, {-2, 0, -2}, {4, 12, 4}},
        {"shorn sheep body", shorn, [&](const Model& m) -> const ModelPart& { return q(m).body; }, {0, 5, 2}, 1,
         {-4, -10, -7}, {8, 16, 6}},
        {"shorn sheep leg", shorn, [&](const Model& m) -> const ModelPart& { return q(m).leg1; }, {3, 12, 7}, 1,
         {-2, 0, -2}, {4, 12, 4}},
        {"chicken head", chicken, [&](const Model& m) -> const ModelPart& { return ch(m).head; }, {0, 15, -4}, 1,
         {-2, -6, -2}, {4, 6, 3}},
        {"chicken wattle", chicken, [&](const Model& m) -> const ModelPart& { return ch(m).wattle; }, {0, 15, -4}, 1,
         {-1, -2, -3}, {2, 2, 2}},
        {"chicken leg1", chicken, [&](const Model& m) -> const ModelPart& { return ch(m).leg1; }, {1, 19, 1}, 1,
         {-1, 0, -3}, {3, 5, 3}},
        {"chicken wing0", chicken, [&](const Model& m) -> const ModelPart& { return ch(m).wing0; }, {-4, 13, 0}, 1,
         {0, 0, -3}, {1, 4, 6}},
        {"chicken wing1", chicken, [&](const Model& m) -> const ModelPart& { return ch(m).wing1; }, {4, 13, 0}, 1,
         {-1, 0, -3}, {1, 4, 6}},
        {"creeper head", creeper, [&](const Model& m) -> const ModelPart& { return cr(m).head; }, {0, 4, 0}, 1,
         {-4, -8, -4}, {8, 8, 8}},
        {"creeper leg2", creeper, [&](const Model& m) -> const ModelPart& { return cr(m).leg2; }, {-2, 16, -4}, 1,
         {-2, 0, -2}, {4, 6, 4}},
        {"creeper leg3", creeper, [&](const Model& m) -> const ModelPart& { return cr(m).leg3; }, {2, 16, -4}, 1,
         {-2, 0, -2}, {4, 6, 4}},
        {"spider rear body", spider, [&](const Model& m) -> const ModelPart& { return sp(m).rearBody; }, {0, 15, 9},
         1, {-5, -4, -6}, {10, 8, 12}},
        {"spider leg0", spider, [&](const Model& m) -> const ModelPart& { return sp(m).leg0; }, {-4, 15, 2}, 1,
         {-15, -1, -1}, {16, 2, 2}},
        {"spider leg5", spider, [&](const Model& m) -> const ModelPart& { return sp(m).leg5; }, {4, 15, 0}, 1,
         {-1, -1, -1}, {16, 2, 2}},
        {"spider leg6", spider, [&](const Model& m) -> const ModelPart& { return sp(m).leg6; }, {-4, 15, -1}, 1,
         {-15, -1, -1}, {16, 2, 2}},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<Model> m = c.make();
        const ModelPart& part = c.part(*m);
        EXPECT_EQ(part.x, c.pivot.x) << c.name;
        EXPECT_EQ(part.y, c.pivot.y) << c.name;
        EXPECT_EQ(part.z, c.pivot.z) << c.name;
        // Has to be an assertion that ends the test, because the next step takes box 0 without
        // looking at the count again.
        ASSERT_EQ(part.getCubes().size(), c.boxes) << c.name;
        // Only the first box is measured. Further ones, such as horns, udder, snout or wool, are
        // covered here by the count alone.
        const Cube& box = *part.getCubes()[0];
        // x0 to z1 hold the box before inflation. That is why the woolly sheep's body still reads
        // −4 here, although its corners are grown by 1.75. The values are small whole numbers,
        // which floats hold exactly, so exact comparison works.
        EXPECT_EQ(box.x0, c.origin.x) << c.name;
        EXPECT_EQ(box.y0, c.origin.y) << c.name;
        EXPECT_EQ(box.z0, c.origin.z) << c.name;
        EXPECT_EQ(box.x1 - box.x0, c.size.x) << c.name;
        EXPECT_EQ(box.y1 - box.y0, c.size.y) << c.name;
        EXPECT_EQ(box.z1 - box.z0, c.size.z) << c.name;
    }
}

// Inflation shows in the corners and not in x0 to z1, so this test reads corner positions. Corner
// 0 is the low end on the axes read here and corner 6 the high end.
TEST_F(ModelGeometryTest, InflatedModelsGrowEveryBoxAndKeepThePivots) {
    // The woolly sheep's body is inflated by 1.75, its leg wool by 0.5.
    SheepModel sheep(false);
    const Cube& body = *sheep.body.getCubes()[0];
    // The low side moves out by the inflation, −4 − 1.75 = −5.75, and the high side does the same:
    // −7 + 6 + 1.75 = 0.75 along z.
    EXPECT_FLOAT_EQ(body.corner(0).pos.x, -5.75f);
    EXPECT_FLOAT_EQ(body.corner(6).pos.z, 0.75f);
    // Box 0 is the leg itself and box 1 its wool. From −0.5 to 6.5 the wool is 6 high before
    // growth, so it covers the upper half of the 12-high leg.
    const Cube& wool = *sheep.leg0.getCubes()[1];
    EXPECT_FLOAT_EQ(wool.corner(0).pos.y, -0.5f);
    EXPECT_FLOAT_EQ(wool.corner(6).pos.y, 6.5f);
    // The saddle layer is the pig grown by 0.5 at the pig's pivots.
    PigModel pig(0.0f), saddle(0.5f);
    EXPECT_FLOAT_EQ(saddle.body.getCubes()[0]->corner(0).pos.x, pig.body.getCubes()[0]->corner(0).pos.x - 0.5f);
    EXPECT_FLOAT_EQ(saddle.head.getCubes()[1]->corner(0).pos.z, -9.5f); // the snout too
    // Equal pivots keep the layer on the pig: both turn about the same points, so the same pose
    // moves them together.
    EXPECT_EQ(saddle.leg0.y, pig.leg0.y);
}

TEST_F(ModelGeometryTest, AStandingHumanoidIsTwoBlocksTallAndCrouchingLowersIt) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<HumanoidModel>()> make;
        bool crouching;
        float height; // model units; 16 make a block
        float top;
    };
    // Heights follow from head top and feet. The player spans −8 to 24, so 32; armour grows by 1
    // at both ends, −9 to 25, so 34; crouching puts the feet at 9 + 12 = 21 and the head top at 1
    // − 8 = −7, so 28.
    const Case cases[] = {
        {"player", [] { return std::make_unique<HumanoidModel>(0.0f, 0.0f); }, false, 32.0f, -8.0f},
        {"zombie", [] { return std::make_unique<ZombieModel>(); }, false, 32.0f, -8.0f},
        {"skeleton", [] { return std::make_unique<SkeletonModel>(); }, false, 32.0f, -8.0f},
        {"armour around the player", [] { return std::make_unique<HumanoidModel>(1.0f, 0.0f); }, false, 34.0f, -9.0f},
        // Head down by 1, legs pivoted 3 higher at y 9.
        {"crouching player", [] { return std::make_unique<HumanoidModel>(0.0f, 0.0f); }, true, 28.0f, -7.0f},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<HumanoidModel> m = c.make();
        m->crouching = c.crouching;
        // The arguments are walk time, walk amount, bob, look yaw, look pitch and the size of one
        // model unit in blocks. The crouching flag has to be set before this call, because the
        // pose is worked out here.
        m->setupAnim(0, 0, 0, 0, 0, 0.0625f);
        const ModelBounds b = boundsOf(*m);
        EXPECT_NEAR(b.height(), c.height, 1e-3) << c.name;
        EXPECT_NEAR(b.min.y, c.top, 1e-3) << c.name;
        // Checks the same height in blocks: 32 × 0.0625 = 2 standing and 28 × 0.0625 = 1.75
        // crouching.
        EXPECT_NEAR(b.height() * 0.0625f, c.height / 16.0f, 1e-4) << c.name;
    }
}

TEST_F(ModelGeometryTest, CrouchingMovesTheLegsAndTiltsTheBody) {
    HumanoidModel m;
    m.crouching = true;
    m.setupAnim(0, 0, 0, 0, 0, 0.0625f);
    EXPECT_EQ(m.rightLeg.y, 9.0f);
    EXPECT_EQ(m.leftLeg.z, 4.0f);
    EXPECT_EQ(m.head.y, 1.0f);
    EXPECT_EQ(m.body.xRot, 0.5f);
    // Standing up again on the same instance matters. Parts keep their last values, so setupAnim
    // must write the upright pivots and tilt back and not only the crouched ones; otherwise a
    // reused model would stay bent.
    m.crouching = false;
    m.setupAnim(0, 0, 0, 0, 0, 0.0625f);
    EXPECT_EQ(m.rightLeg.y, 12.0f);
    EXPECT_EQ(m.leftLeg.z, 0.0f);
    EXPECT_EQ(m.head.y, 0.0f);
    EXPECT_EQ(m.body.xRot, 0.0f);
}

TEST_F(ModelGeometryTest, HumanoidPosesSetTheLimbAngles) {
    struct Case {
        const char* name;
        std::function<void(HumanoidModel&)> pose;
        float time, r, bob, yRot, xRot;
        // Arms and legs swing in opposition: at time 0 and amount 1 the right arm is at cos(π) =
        // −1 and the right leg at 1.4 × cos(0) = 1.4. Aiming starts from −1.5708 and adds the look
        // pitch, here −57.295647° = −1 radian, giving −2.5708.
        float rightArmX, leftArmX, rightLegX, leftLegX, rightLegY;
    };
    // At bob 0 the idle sway is c = 0.1 about z and t = 0 about x.
    const Case cases[] = {
        {"standing still", [](HumanoidModel&) {}, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
        {"mid-stride", [](HumanoidModel&) {}, 0, 1, 0, 0, 0, -1, 1, 1.4f, -1.4f, 0},
        {"riding", [](HumanoidModel& m) { m.riding = true; }, 0, 0, 0, 0, 0, -0.62832f, -0.62832f, -1.25664f,
         -1.25664f, 0.31416f},
        {"holding an item", [](HumanoidModel& m) { m.rightHandHolds = true; }, 0, 1, 0, 0, 0, -0.81416f, 1, 1.4f,
         -1.4f, 0},
        {"drawing a bow, looking up", [](HumanoidModel& m) { m.aimingBow = true; }, 0, 0, 0, 0, -57.295647f,
         -2.5708f, -2.5708f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        HumanoidModel m;
        // A value below NO_ATTACK means no swing is in progress, so the table's arm angles contain
        // only walking, posing and sway.
        m.attackAnim = Model::NO_ATTACK - 1;
        c.pose(m);
        m.setupAnim(c.time, c.r, c.bob, c.yRot, c.xRot, 0.0625f);
        EXPECT_NEAR(m.rightArm.xRot, c.rightArmX, 1e-3) << c.name;
        EXPECT_NEAR(m.leftArm.xRot, c.leftArmX, 1e-3) << c.name;
        EXPECT_NEAR(m.rightLeg.xRot, c.rightLegX, 1e-3) << c.name;
        EXPECT_NEAR(m.leftLeg.xRot, c.leftLegX, 1e-3) << c.name;
        EXPECT_NEAR(m.rightLeg.yRot, c.rightLegY, 1e-3) << c.name;
        // The legs turn opposite ways about y, so riding splays them by 0.31416 to each side; in
        // the other rows both are 0.
        EXPECT_NEAR(m.leftLeg.yRot, -c.rightLegY, 1e-3) << c.name;
        EXPECT_NEAR(m.rightArm.zRot, 0.1f, 1e-3) << c.name;
    }
}

// Two models get the same call and differ only in attackAnim. Subtracting the resting arm removes
// the idle angle and leaves what the swing itself adds.
TEST_F(ModelGeometryTest, ASwingAtAQuarterLowersTheRightArmWithoutTurningTheBody) {
    HumanoidModel resting, swinging;
    resting.attackAnim = Model::NO_ATTACK - 1;
    swinging.attackAnim = 0.25f;
    resting.setupAnim(0, 0, 0, 0, 0, 0.0625f);
    swinging.setupAnim(0, 0, 0, 0, 0, 0.0625f);
    EXPECT_NEAR(swinging.body.yRot, 0.0f, 1e-3);
    // The shoulder pivot stays at its usual place because the body has not turned at this point of
    // the swing.
    EXPECT_NEAR(swinging.rightArm.x, -5.0f, 1e-3);
    EXPECT_NEAR(swinging.rightArm.z, 0.0f, 1e-3);
    EXPECT_NEAR(swinging.rightArm.xRot - resting.rightArm.xRot, -1.377f, 2e-3);
    // 0.707 is sin(0.25 × π). Scaled by −0.4 and added to the 0.1 of idle sway, it gives about
    // −0.183.
    EXPECT_NEAR(swinging.rightArm.zRot, 0.707f * -0.4f + 0.1f, 2e-3);
}

TEST_F(ModelGeometryTest, AZombieHoldsItsArmsForwardUnlessItsHandsHoldSomething) {
    ZombieModel empty, holding;
    holding.rightHandHolds = true;
    // Full walk amount is used on purpose: a plain humanoid would have its arms at −1 and 1 here,
    // so equal angles prove that the zombie's pose replaces the walking swing.
    empty.setupAnim(0, 1, 0, 0, 0, 0.0625f);
    holding.setupAnim(0, 1, 0, 0, 0, 0.0625f);
    EXPECT_NEAR(empty.rightArm.xRot, -1.5708f, 1e-4);
    EXPECT_NEAR(empty.leftArm.xRot, -1.5708f, 1e-4);
    EXPECT_NEAR(empty.leftArm.yRot, 0.1f, 1e-4);
    EXPECT_NEAR(empty.rightArm.yRot, -0.1f, 1e-4);
    // The arm reaches about 10 units out in front (towards −z; its slight
    // inward turn adds a quarter) at shoulder height.
    const ModelBounds arm = boundsOf(empty.rightArm);
    EXPECT_NEAR(arm.min.z, -10.0f, 0.3f);
    EXPECT_NEAR(arm.max.y, 4.0f, 0.5f);
    // With an item in hand the walking swing stays: cos(π) × 1 halved, less 0.31416.
    EXPECT_NEAR(holding.rightArm.xRot, -0.81416f, 1e-3);
    // Only the right hand was flagged, so the left arm keeps the full, unhalved swing.
    EXPECT_NEAR(holding.leftArm.xRot, 1.0f, 1e-3);
}

// Setting rightHandHolds is enough; the test never touches aimingBow. With a plain humanoid's
// holding pose the right arm would hang at about −0.314 instead of level at −1.5708.
TEST_F(ModelGeometryTest, ASkeletonAimsItsBowWhenItCarriesSomethingAndHasThinLimbs) {
    SkeletonModel m;
    m.rightHandHolds = true;
    m.setupAnim(0, 0, 0, 30, 0, 0.0625f);
    EXPECT_NEAR(m.rightArm.xRot, -1.5708f, 1e-4);
    // Both arms follow the look yaw and add their own offset: 30° is 0.5236, so the right arm ends
    // near 0.424 and the left near 1.024.
    EXPECT_NEAR(m.rightArm.yRot, 30 / 57.295647f - 0.1f, 1e-4);
    EXPECT_NEAR(m.leftArm.yRot, 30 / 57.295647f + 0.5f, 1e-4);
    EXPECT_TRUE(m.body.seeThrough);
    ASSERT_EQ(m.leftLeg.getCubes().size(), 1u); // the thick limb's box is gone
    EXPECT_EQ(m.leftLeg.getCubes()[0]->x1 - m.leftLeg.getCubes()[0]->x0, 2.0f);
    // The mirror flag belongs to the part, and the thin left leg must still carry it.
    EXPECT_TRUE(m.leftLeg.mirror);
}

// Legs 0 and 3 sit at opposite corners, as do 1 and 2. With walk time 0 and amount 0.5 the swing
// is 1.4 × 0.5 = 0.7 for one pair and −0.7 for the other.
TEST_F(ModelGeometryTest, QuadrupedLegsSwingInDiagonalPairsAndTheHeadFollowsTheLook) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<QuadrupedModel>()> make;
        float headPitch;
    };
    // The sheep's grazing angle (0 while it does not graze) replaces the pitch.
    const Case cases[] = {{"cow", [] { return std::make_unique<CowModel>(); }, -30 / 57.295647f},
                          {"pig", [] { return std::make_unique<PigModel>(0.0f); }, -30 / 57.295647f},
                          {"sheep", [] { return std::make_unique<SheepModel>(true); }, 0.0f}};
    for (const Case& c : cases) {
        const std::unique_ptr<QuadrupedModel> m = c.make();
        m->setupAnim(0, 0.5f, 0, 45, -30, 0.0625f);
        // The body box is modelled upright, longest along y; this quarter turn about x lays it
        // along z.
        EXPECT_NEAR(m->body.xRot, 1.5708f, 1e-5) << c.name;
        EXPECT_NEAR(m->leg0.xRot, 0.7f, 1e-4) << c.name;
        EXPECT_NEAR(m->leg3.xRot, 0.7f, 1e-4) << c.name;
        EXPECT_NEAR(m->leg1.xRot, -0.7f, 1e-4) << c.name;
        EXPECT_NEAR(m->leg2.xRot, -0.7f, 1e-4) << c.name;
        EXPECT_NEAR(m->head.yRot, 45 / 57.295647f, 1e-5) << c.name;
        EXPECT_NEAR(m->head.xRot, c.headPitch, 1e-5) << c.name;
    }
}

TEST_F(ModelGeometryTest, AChickenAtRestKeepsItsLegsStraightAndFlapsByItsBob) {
    ChickenModel m;
    // The walk time is not zero, so straight legs show that a walk amount of 0 cancels the swing
    // whatever the time. Unlike the cow and pig, which keep the sign of the pitch, the chicken
    // flips it: 20° becomes about −0.349.
    m.setupAnim(3.0f, 0.0f, 0.4f, 0, 20, 0.0625f);
    EXPECT_EQ(m.leg0.xRot, 0.0f);
    EXPECT_EQ(m.leg1.xRot, 0.0f);
    EXPECT_FLOAT_EQ(m.wing0.zRot, 0.4f);
    EXPECT_FLOAT_EQ(m.wing1.zRot, -0.4f);
    // The pitch is mirrored on the head, beak and wattle alike.
    for (const ModelPart* p : {&m.head, &m.beak, &m.wattle}) EXPECT_NEAR(p->xRot, -20 / 57.295647f, 1e-5);
    EXPECT_NEAR(m.body.xRot, 1.5708f, 1e-5);
    // See-through is set part by part, so legs and wings of one model can differ.
    EXPECT_TRUE(m.leg0.seeThrough);
    EXPECT_FALSE(m.wing0.seeThrough);
}

TEST_F(ModelGeometryTest, ACreeperWalksOnDiagonalLegPairs) {
    CreeperModel m;
    m.setupAnim(0, 1, 0, 0, 0, 0.0625f);
    EXPECT_NEAR(m.leg0.xRot, 1.4f, 1e-4);
    EXPECT_NEAR(m.leg3.xRot, 1.4f, 1e-4);
    EXPECT_NEAR(m.leg1.xRot, -1.4f, 1e-4);
    EXPECT_NEAR(m.leg2.xRot, -1.4f, 1e-4);
    // Standing, it is 26 units tall: head top at −4, feet at 22.
    m.setupAnim(0, 0, 0, 0, 0, 0.0625f);
    const ModelBounds b = boundsOf(m);
    // The head pivots at y 4 with its box 8 above that, giving −4; the legs reach 16 + 6 = 22. The
    // model is posed again with amount 0 first, because swung legs would change the measured
    // bounds.
    EXPECT_NEAR(b.min.y, -4.0f, 1e-4);
    EXPECT_NEAR(b.max.y, 22.0f, 1e-4);
}

TEST_F(ModelGeometryTest, SpiderLegsRestSplayedAndRippleWhenWalking) {
    constexpr float P = 0.7854f, Q = 0.3927f, R = 0.7854f * 0.74f;
    SpiderModel m;
    // Puts the legs in index order so the loops can use parity and pairs: even legs are on the
    // negative x side, odd ones on the positive side, and i / 2 is the pair.
    ModelPart* legs[8] = {&m.leg0, &m.leg1, &m.leg2, &m.leg3, &m.leg4, &m.leg5, &m.leg6, &m.leg7};
    // The first and last pairs slope by the full P, the middle two by R, about 0.581. The sign
    // flips between the sides so that left and right mirror each other.
    const float restZ[8] = {-P, P, -R, R, -R, R, -P, P};
    const float restY[8] = {P, -P, Q, -Q, -Q, Q, -P, P};
    // Time 5 with walk amount 0 must give the resting angles, so the ripple has to scale with the
    // amount and not run on time alone.
    m.setupAnim(5.0f, 0.0f, 0, 0, 0, 0.0625f);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(legs[i]->zRot, restZ[i], 1e-5) << "leg" << i;
        EXPECT_NEAR(legs[i]->yRot, restY[i], 1e-5) << "leg" << i;
    }
    // At time 0 and full speed: c = cos(k) × 0.4 turns the legs about y
    // (0.4, −0.4, 0, 0 per pair), s = |sin(k) × 0.4| lifts them about z (0, 0, 0.4, 0.4).
    m.setupAnim(0.0f, 1.0f, 0, 0, 0, 0.0625f);
    const float c[4] = {0.4f, -0.4f, 0.0f, 0.0f};
    const float s[4] = {0.0f, 0.0f, 0.4f, 0.4f};
    for (int i = 0; i < 8; ++i) {
        // Turns one value per pair into mirrored motion. Leg 0 goes from 0.7854 to 0.3854 about y
        // and leg 1 from −0.7854 to −0.3854; about z, leg 4 goes from −0.581 to −0.181 and leg 5
        // from 0.581 to 0.181.
        const float sign = i % 2 == 0 ? 1.0f : -1.0f;
        EXPECT_NEAR(legs[i]->yRot, restY[i] - sign * c[i / 2], 2e-3) << "leg" << i;
        EXPECT_NEAR(legs[i]->zRot, restZ[i] + sign * s[i / 2], 2e-3) << "leg" << i;
    }
}

// The eyes are a separate model with a single part, so nothing links them to the spider's head
// except being given the same pose.
TEST_F(ModelGeometryTest, TheSpidersEyesFollowItsHead) {
    SpiderModel spider;
    SpiderModel::Eyes eyes;
    EXPECT_TRUE(eyes.glowing);
    EXPECT_FALSE(spider.glowing);
    spider.setupAnim(0, 0, 0, 40, 10, 0.0625f);
    eyes.setupAnim(0, 0, 0, 40, 10, 0.0625f);
    // Exact equality is intended, since both heads should come from the same arithmetic. The look
    // angles are non-zero so that a model ignoring them would fail.
    EXPECT_EQ(eyes.head.yRot, spider.head.yRot);
    EXPECT_EQ(eyes.head.xRot, spider.head.xRot);
    EXPECT_EQ(eyes.head.y, spider.head.y);
    EXPECT_EQ(eyes.head.texU, 32);
    EXPECT_EQ(eyes.head.texV, 4);
}

TEST_F(ModelGeometryTest, AChestIsOneOrTwoTilesWideWithTheLockInTheMiddle) {
    struct Case {
        const char* name;
        bool large;
        float left, right;
        float texWidth;
    };
    // Both sizes are centred on x 8: (1 + 15) / 2 and (−7 + 23) / 2. The large chest is 30 wide,
    // two 16-unit tiles less 1 unit at each outer edge. Its texture doubles in width only.
    const Case cases[] = {{"small", false, 1, 15, 64}, {"large", true, -7, 23, 128}};
    for (const Case& c : cases) {
        ChestModel m(c.large);
        // Measured straight after construction, so the lid is in its closed position.
        const ModelBounds lid = boundsOf(m.lid), bottom = boundsOf(m.bottom), lock = boundsOf(m.lock);
        EXPECT_EQ(lid.min.x, c.left) << c.name;
        EXPECT_EQ(lid.max.x, c.right) << c.name;
        EXPECT_EQ(bottom.min.x, c.left) << c.name;
        EXPECT_EQ(bottom.max.x, c.right) << c.name;
        EXPECT_EQ((lock.min.x + lock.max.x) / 2, (c.left + c.right) / 2) << c.name;
        EXPECT_EQ(m.lid.texWidth, c.texWidth) << c.name;
        EXPECT_EQ(m.bottom.texHeight, 64.0f) << c.name;
        // Closed, the lid sits on the bottom: 5 high on 10, hinged at the back.
        EXPECT_EQ(lid.max.y, bottom.min.y + 1) << c.name;
        EXPECT_EQ(lid.max.z, 15.0f) << c.name;
    }
}

// With y pointing down, the board's largest y is its lower edge. It equals the post's smallest y,
// so the two meet at −2 without a gap and the post runs 14 units down from there.
TEST_F(ModelGeometryTest, TheSignBoardStandsOnItsPost) {
    SignModel m;
    const ModelBounds board = boundsOf(m.board), stick = boundsOf(m.stick);
    EXPECT_EQ(board.max.x - board.min.x, 24.0f);
    EXPECT_EQ(board.max.y, -2.0f);
    EXPECT_EQ(stick.min.y, -2.0f);
    EXPECT_EQ(stick.max.y, 12.0f);
    EXPECT_TRUE(m.stick.visible);
}

TEST_F(ModelGeometryTest, TheMinecartIsAnOpenBoxAroundItsFloor) {
    MinecartModel m;
    // Bounds include the rotations the constructor gave the parts. Those go through sine and
    // cosine, so this test allows a small tolerance where the chest and sign compare exactly.
    const ModelBounds floor = boundsOf(m.bottom);
    // The floor lies flat: 20 along x, 16 along z, 2 thick, at y 3..5.
    EXPECT_NEAR(floor.max.x - floor.min.x, 20.0f, 1e-3);
    EXPECT_NEAR(floor.max.z - floor.min.z, 16.0f, 1e-3);
    EXPECT_NEAR(floor.min.y, 3.0f, 1e-3);
    EXPECT_NEAR(floor.max.y, 5.0f, 1e-3);
    // The four sides close it in: x from −10 to 10, z from −8 to 8.
    ModelBounds sides;
    for (const ModelPart* p : {&m.side0, &m.side1, &m.side2, &m.side3}) sides.add(boundsOf(*p));
    EXPECT_NEAR(sides.min.x, -10.0f, 1e-3);
    EXPECT_NEAR(sides.max.x, 10.0f, 1e-3);
    EXPECT_NEAR(sides.min.z, -8.0f, 1e-3);
    EXPECT_NEAR(sides.max.z, 8.0f, 1e-3);
    // The smallest y is the rim. At −5 the walls rise 8 units above the floor's upper face at y 3.
    EXPECT_NEAR(sides.min.y, -5.0f, 1e-3);
    // The inner panel uses texels on the 64 × 32 texture, from u 26.
    EXPECT_EQ(m.inner.texU, 26);
    EXPECT_EQ(m.inner.texV, 10);
    EXPECT_NEAR(m.inner.xRot, -1.5708f, 1e-5);
}

} // namespace

namespace {

// The two calls work in order: prepareMobModel reads the sheep and stores head height and graze
// angle in the model, then setupAnim uses the stored angle for the head.
TEST_F(ModelGeometryTest, AGrazingSheepLowersItsHeadAndTheGrazeAngleReplacesThePitch) {
    Sheep sheep;
    SheepModel m(false);
    m.prepareMobModel(&sheep, 0, 0, 0.0f);
    EXPECT_EQ(m.head.y, 6.0f); // not grazing
    // Starts the grazing directly through the entity event, so no goal or tick has to run first.
    sheep.handleEntityEvent(EatTileGoal::EATING_EVENT);
    // At the first tick of grazing with a = 1 the head is a quarter of its way down.
    m.prepareMobModel(&sheep, 0, 0, 1.0f);
    // Lower means a larger y: 6 + 0.25 × 9 = 8.25, on the way to 15 at full depth.
    EXPECT_FLOAT_EQ(m.head.y, 6.0f + 0.25f * 9.0f);
    EXPECT_FLOAT_EQ(m.grazeAngle, 0.62832f);
    // A pitch of −45° would give about −0.785 on a cow or pig, so finding the graze angle shows
    // that the look pitch is ignored.
    m.setupAnim(0, 0, 0, 0, -45, 0.0625f);
    EXPECT_FLOAT_EQ(m.head.xRot, 0.62832f);
    // Another mob leaves the model as it was.
    Chicken chicken;
    m.prepareMobModel(&chicken, 0, 0, 0.0f);
    EXPECT_FLOAT_EQ(m.head.y, 6.0f + 0.25f * 9.0f);
    // Null is treated like a mob of another kind: nothing is reset. The last sheep's values
    // therefore remain until another sheep is prepared, so a shared model needs this call before
    // each sheep is posed.
    m.prepareMobModel(nullptr, 0, 0, 0.0f);
    EXPECT_FLOAT_EQ(m.grazeAngle, 0.62832f);
}

} // namespace
