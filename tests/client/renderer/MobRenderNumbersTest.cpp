/*
 * Checks the numbers that mob drawing rests on, without looking at a picture. The first tests call
 * the pure functions of MobRenderMaths with fixed inputs. The next ones run on a world from
 * ModeWorldTest and ask the EntityRenderDispatcher singleton for renderers, camera values and fire
 * particles; their fixture fetches the singleton after the world is set up and destroys it before
 * the world goes. The last group drives a PlayerRenderer directly, where prepareArmor has to run
 * before the chosen armour model and its visible parts are read. Most tests walk a table whose
 * case name is printed on failure.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "client/model/HumanoidModel.h"
#include "client/renderer/entity/EntityRenderDispatcher.h"
#include "client/renderer/entity/MobRenderMaths.h"
#include "client/renderer/entity/MobRenderer.h"
#include "client/renderer/entity/PlayerRenderer.h"
#include "client/support/ModeWorld.h"
#include "math/Mth.h"
#include "world/entity/animal/Cow.h"
#include "world/entity/monster/Zombie.h"
#include "world/item/Item.h"
#include "world/item/ItemInstance.h"
#include "world/level/LevelListener.h"
#include "world/tile/Tile.h"

namespace {

// The result is built back from the head: the turn from body to head is wrapped, held to 85
// degrees and taken off the head's yaw, and past 50 degrees a fifth of it is added again. Body 100
// and head 0 turn by -100, held to -85, which gives 85 - 17 = 68. Across the seam, 170 to -170 is
// a turn of 20, so the body comes out at -190, the same direction as 170.
TEST(MobRenderMaths, BodyYawStaysWithin85DegreesOfTheHead) {
    struct Case {
        const char* name;
        float body, head, expected;
    };
    const Case cases[] = {
        {"aligned", 30.0f, 30.0f, 30.0f},
        {"small turn follows the head only by the difference", 0.0f, 40.0f, 0.0f},
        {"past 50 degrees the body is pulled a fifth of the way", 0.0f, 60.0f, 12.0f},
        {"head 100 less than the mount's body", 100.0f, 0.0f, 68.0f},
        {"head 100 more than the body", 0.0f, 100.0f, 32.0f},
        {"across the seam the same angle", 170.0f, -170.0f, -190.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MobRenderMaths::clampBodyYaw(c.body, c.head), c.expected, 1e-3f) << c.name;
}

TEST(MobRenderMaths, YawInterpolationTakesTheShortWayRound) {
    // The difference of -340 wraps to 20, and half of that added to 170 gives 180. Plain
    // interpolation would give 0, facing the opposite way.
    EXPECT_NEAR(MobRenderMaths::lerpYaw(170.0f, -170.0f, 0.5f), 180.0f, 1e-3f);
    EXPECT_NEAR(MobRenderMaths::lerpYaw(10.0f, 30.0f, 0.0f), 10.0f, 1e-5f);
    EXPECT_NEAR(MobRenderMaths::lerpYaw(10.0f, 30.0f, 1.0f), 30.0f, 1e-5f);
}

// The tilt is the flip angle times the square root of (deathTime + a - 1) / 20 * 1.6, with the
// root capped at 1. At time 6 and a 0 that is the root of 0.4, about 57 degrees of 90. At 13 and
// 0.5 the term is 12.5 / 20 * 1.6 = 1, so the mob has just come to lie flat.
TEST(MobRenderMaths, DyingMobsToppleToTheFlipAngle) {
    struct Case {
        const char* name;
        int deathTime;
        float a, flip, expected;
    };
    const Case cases[] = {
        {"alive", 0, 0.5f, 90.0f, 0.0f},
        {"first death tick at a 0", 1, 0.0f, 90.0f, 0.0f},
        {"half way", 6, 0.0f, 90.0f, 90.0f * std::sqrt(5.0f / 20.0f * 1.6f)},
        {"lying at 13.5", 13, 0.5f, 90.0f, 90.0f},
        {"stays lying", 19, 1.0f, 90.0f, 90.0f},
        {"a spider rolls onto its back", 20, 0.0f, 180.0f, 180.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(MobRenderMaths::deathTilt(c.deathTime, c.a, c.flip), c.expected, 1e-3f) << c.name;
}

TEST(MobRenderMaths, BabiesWalkThreeTimesAsFastAndSpeedIsCapped) {
    // The position is stepped back by the part of the tick still to come: 10 - 0.5 * (1 - 0.25) =
    // 9.625. A baby's whole position is tripled, not just its speed, giving 28.875.
    const float adult = MobRenderMaths::walkPos(10.0f, 0.5f, 0.25f, false);
    EXPECT_NEAR(adult, 10.0f - 0.5f * 0.75f, 1e-5f);
    EXPECT_NEAR(MobRenderMaths::walkPos(10.0f, 0.5f, 0.25f, true), adult * 3.0f, 1e-5f);
    // The cap applies to the interpolated speed: at the end of the tick 0.8 to 1.6 would reach 1.6
    // and is held at 1.
    EXPECT_FLOAT_EQ(MobRenderMaths::walkSpeed(0.8f, 1.6f, 1.0f), 1.0f);
    EXPECT_NEAR(MobRenderMaths::walkSpeed(0.2f, 0.6f, 0.5f), 0.4f, 1e-6f);
}

TEST(MobRenderMaths, HurtAndFireTints) {
    EXPECT_EQ(MobRenderMaths::hurtTint(0.7f), Color4(0.7f, 0.0f, 0.0f, 0.6f));
    // The menu preview draws at brightness 1: full red.
    EXPECT_EQ(MobRenderMaths::hurtTint(1.0f), Color4(1.0f, 0.0f, 0.0f, 0.6f));
    const Color4 fire = MobRenderMaths::fireTint(100);
    EXPECT_FLOAT_EQ(fire.r, 0.8f);
    EXPECT_FLOAT_EQ(fire.g, 0.256f);
    EXPECT_FLOAT_EQ(fire.b, 0.0f);
    // With these inputs the alpha is (0.812 + 0.35) * 0.6, about 0.697. The next check only asks
    // that the larger argument gives the stronger tint.
    EXPECT_NEAR(fire.a, (std::pow(0.5f, 0.3f) + 0.35f) * 0.6f, 1e-5f);
    EXPECT_GT(MobRenderMaths::fireTint(300).a, MobRenderMaths::fireTint(20).a);
}

// The overlay is white with its alpha in the top byte, and zero when the whole number of tenths is
// even. The alpha is swelling * 0.2 * 255 cut to a whole number: 0.35 has 3 tenths and gives
// 17.85, so 17, while 0.45 has 4 tenths and gives no flash at all.
TEST(MobRenderMaths, CreeperFlashesWhiteOnOddTenths) {
    struct Case {
        const char* name;
        float swelling;
        int expected;
    };
    const Case cases[] = {
        {"still", 0.0f, 0},
        {"0.35 is an odd tenth", 0.35f, static_cast<int>((17u << 24) | 0xFFFFFFu)},
        {"0.45 is an even tenth", 0.45f, 0},
        {"0.15 is odd but faint", 0.15f, static_cast<int>((7u << 24) | 0xFFFFFFu)},
        {"0.95 brightest flash", 0.95f, static_cast<int>((48u << 24) | 0xFFFFFFu)},
    };
    for (const Case& c : cases) EXPECT_EQ(MobRenderMaths::creeperFlash(c.swelling), c.expected) << c.name;
    const Color4 flash = MobRenderMaths::fromARGB(MobRenderMaths::creeperFlash(0.35f));
    EXPECT_EQ(flash, Color4(1.0f, 1.0f, 1.0f, 17.0f / 255.0f));
    // A zero overlay has alpha 0 and so draws no extra pass.
    EXPECT_EQ(MobRenderMaths::fromARGB(0).a, 0.0f);
}

TEST(MobRenderMaths, CreeperSwellsWiderThanTaller) {
    EXPECT_FLOAT_EQ(MobRenderMaths::creeperWidthScale(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(MobRenderMaths::creeperHeightScale(0.0f), 1.0f);
    // The sine takes radians, so at full swelling the wobble is about 0.995. It multiplies the
    // width and divides the height, so the two wobble in opposite directions: about 1.393 wide and
    // 1.106 high.
    const float wobble = 1.0f + std::sin(100.0f) * 0.01f;
    EXPECT_NEAR(MobRenderMaths::creeperWidthScale(1.0f), 1.4f * wobble, 1e-5f);
    EXPECT_NEAR(MobRenderMaths::creeperHeightScale(1.0f), 1.1f / wobble, 1e-5f);
}

// A level listener that writes down the particles asked for.
class ParticleLog : public LevelListener {
public:
    struct Entry {
        int type;
        int data;
    };
    Particle* addParticle(ParticleType type, float, float, float, float, float, float, int data) override {
        entries.push_back({static_cast<int>(type), data});
        // No particle is made, so the caller gets null back; the log keeps just the type and the
        // data and drops position and speed.
        return nullptr;
    }
    int count(int type) const {
        int n = 0;
        for (const Entry& e : entries) n += e.type == type ? 1 : 0;
        return n;
    }
    std::vector<Entry> entries;
};

class EntityRenderDispatcherTest : public ModeWorldTest {
protected:
    void SetUp() override {
        // The base builds the world first, because the tests draw on both its level and the
        // dispatcher.
        ModeWorldTest::SetUp();
        dispatcher = EntityRenderDispatcher::getInstance();
    }
    void TearDown() override {
        // The dispatcher is one shared instance, so it is destroyed after each test; otherwise
        // camera values set by one test would reach the next. This comes before the base takes the
        // world down.
        EntityRenderDispatcher::destroy();
        ModeWorldTest::TearDown();
    }
    // Puts a new entity on the ground at x, z and adds it to the level. The height is raised by
    // positionHeight because an entity's y is not at its feet. The tests keep using the pointer
    // but do not delete it.
    template <typename T>
    T* spawn(float x, float z) {
        auto* e = new T(level.get());
        e->setPos(x, static_cast<float>(GROUND) + e->positionHeight, z);
        level->addEntity(e);
        return e;
    }
    EntityRenderDispatcher* dispatcher = nullptr;
};

TEST_F(EntityRenderDispatcherTest, EveryMobKindHasItsSlotAndEmptySlotsStayEmpty) {
    const int mobSlots[] = {6, 7, 8, 9, 11, 12, 13, 14, 16};
    // A dynamic_cast of null is null, so this fails for an empty slot as well as for a renderer of
    // another kind.
    for (int id : mobSlots) EXPECT_NE(dynamic_cast<MobRenderer*>(dispatcher->getRenderer(id)), nullptr) << id;
    // Slot 5 holds the tripod camera's renderer (its own test).
    const int empty[] = {0, 1, 3, 10, -1, 22, 1000};
    for (int id : empty) EXPECT_EQ(dispatcher->getRenderer(id), nullptr) << id;
    EXPECT_NE(dynamic_cast<PlayerRenderer*>(dispatcher->getRenderer(16)), nullptr);
}

// An entity that leaves its slot to a query.
class QueryingCow : public Cow {
public:
    using Cow::Cow;
    int queryEntityRenderer() override { return answer; }
    int answer = 0;
};

TEST_F(EntityRenderDispatcherTest, IdOneAsksTheEntityForItsSlot) {
    QueryingCow* cow = spawn<QueryingCow>(2.0f, 2.0f);
    // Renderer id 1 is not a slot of its own: the dispatcher calls queryEntityRenderer and looks
    // up the answer. The answer starts at 0, an empty slot, so the first lookup is null; with 7 it
    // is the renderer of slot 7.
    cow->rendererId = 1;
    EXPECT_EQ(dispatcher->getRenderer(cow), nullptr);
    cow->answer = 7;
    EXPECT_EQ(dispatcher->getRenderer(cow), dispatcher->getRenderer(7));
    // The cast picks the overload that takes an entity, since a bare nullptr would not name a
    // type.
    EXPECT_EQ(dispatcher->getRenderer(static_cast<Entity*>(nullptr)), nullptr);
}

TEST_F(EntityRenderDispatcherTest, DestroyWithoutInstanceDoesNothingAndGetInstanceBuildsAfresh) {
    EntityRenderDispatcher::destroy();
    EntityRenderDispatcher::destroy();
    EXPECT_EQ(EntityRenderer::entityRenderDispatcher, nullptr) << "no renderer keeps the destroyed dispatcher";
    // The fixture's pointer is dangling after destroy, so it has to be fetched again before use.
    dispatcher = EntityRenderDispatcher::getInstance();
    EXPECT_NE(dispatcher->getRenderer(7), nullptr);
    EXPECT_EQ(EntityRenderer::entityRenderDispatcher, dispatcher);
}

TEST_F(EntityRenderDispatcherTest, PrepareInterpolatesTheCamera) {
    Cow* camera = spawn<Cow>(4.0f, 4.0f);
    // Old and new values are set apart so that the last argument of prepare shows: 0 must give the
    // old x of 2 and yaw of 10, and 1 the new x of 4 and yaw of 30.
    camera->lastTickX = 2.0f;
    camera->x = 4.0f;
    camera->prevYaw = 10.0f;
    camera->yaw = 30.0f;
    camera->prevPitch = -10.0f;
    camera->pitch = 10.0f;
    dispatcher->prepare(level.get(), nullptr, camera, &game.options, 0.0f);
    EXPECT_FLOAT_EQ(dispatcher->xPlayer, 2.0f);
    EXPECT_FLOAT_EQ(dispatcher->playerRotY, 10.0f);
    dispatcher->prepare(level.get(), nullptr, camera, &game.options, 1.0f);
    EXPECT_FLOAT_EQ(dispatcher->xPlayer, 4.0f);
    EXPECT_FLOAT_EQ(dispatcher->playerRotY, 30.0f);
    EXPECT_FLOAT_EQ(dispatcher->playerRotX, 10.0f);
    EXPECT_EQ(dispatcher->cameraEntity, camera);
    // The camera now stands at x 4, so the offsets are 3, 4 and 0, and 9 + 16 = 25.
    EXPECT_NEAR(dispatcher->distanceToSqr(7.0f, dispatcher->yPlayer + 4.0f, dispatcher->zPlayer), 25.0f, 1e-3f);
}

TEST_F(EntityRenderDispatcherTest, ASleepingCameraFacesAlongItsBedOrKeepsItsView) {
    player->moveTo(8.5f, static_cast<float>(GROUND), 8.5f, 45.0f, 20.0f);
    player->sleeping = true;
    // These differ from the player's own yaw of 45 and pitch of 20, so a view taken from the
    // sleeping player would be noticed.
    dispatcher->playerRotY = 12.0f;
    dispatcher->playerRotX = 34.0f;
    dispatcher->prepare(level.get(), nullptr, player.get(), &game.options, 1.0f);
    EXPECT_FLOAT_EQ(dispatcher->playerRotY, 12.0f) << "not in a bed: last frame's view";
    EXPECT_FLOAT_EQ(dispatcher->playerRotX, 34.0f);
    // The bed must lie in the block that holds the player's position, as prepare looks for it
    // there. With data 2 the view turns to yaw 360 and pitch 0.
    const int bx = Mth::floor(player->x), by = Mth::floor(player->y), bz = Mth::floor(player->z);
    ASSERT_TRUE(level->setTileAndData(bx, by, bz, Tile::bed->id, 2, 0));
    dispatcher->prepare(level.get(), nullptr, player.get(), &game.options, 1.0f);
    EXPECT_FLOAT_EQ(dispatcher->playerRotY, 360.0f);
    EXPECT_FLOAT_EQ(dispatcher->playerRotX, 0.0f);
    player->sleeping = false;
}

TEST_F(EntityRenderDispatcherTest, BurningEntitiesPuffSmokeEverySecondCallAndAFlameEveryTenth) {
    ParticleLog log;
    level->addListener(&log);
    Zombie* zombie = spawn<Zombie>(3.0f, 3.0f);
    EntityRenderer* renderer = dispatcher->getRenderer(zombie);
    ASSERT_NE(renderer, nullptr);
    // The counter is shared across frames: run it to its wrap first.
    for (int i = 0; i < 10 && log.count(13) == 0; ++i) renderer->renderFlame(zombie, 0, 0, 0, 0);
    ASSERT_EQ(log.count(13), 1);
    log.entries.clear();
    for (int i = 0; i < 9; ++i) renderer->renderFlame(zombie, 0, 0, 0, 0);
    EXPECT_EQ(log.count(13), 0);
    renderer->renderFlame(zombie, 0, 0, 0, 0);
    // Ten calls since the log was cleared, with smoke on every second one.
    EXPECT_EQ(log.count(3), 5);
    EXPECT_EQ(log.count(13), 1);
    for (const ParticleLog::Entry& e : log.entries) EXPECT_EQ(e.data, e.type == 3 ? 250 : 0);

    // Drawing a burning mob adds none: the game renderer's tick already
    // does, once per tick rather than once per frame.
    log.entries.clear();
    zombie->setOnFire(5);
    ASSERT_TRUE(zombie->isOnFire());
    // Twenty calls are two whole rounds of the counter, so a puff made while drawing could not
    // slip past.
    for (int i = 0; i < 20; ++i) renderer->postRender(zombie, 0, 0, 0, 0, 0);
    EXPECT_TRUE(log.entries.empty());
    // The log lives on this test's stack, so the level must let go of it before the test returns.
    level->removeListener(&log);
}

class PlayerArmourTest : public ModeWorldTest {
protected:
    PlayerRenderer renderer{new HumanoidModel(0.0f, 0.0f), 0.5f};
    // The order here is the order of the parts column in the armour table: head, body, right arm,
    // left arm, right leg, left leg.
    static std::vector<bool> shown(HumanoidModel* m) {
        return {m->head.visible,    m->body.visible,     m->rightArm.visible,
                m->leftArm.visible, m->rightLeg.visible, m->leftLeg.visible};
    }
};

TEST_F(PlayerArmourTest, EachSlotBindsItsMaterialTextureAndShowsItsParts) {
    struct Case {
        const char* name;
        Item* item;
        int layer;
        const char* texture;
        bool leggingsModel;
        std::vector<bool> parts; // head, body, arms, legs
    };
    const Case cases[] = {
        {"iron helmet", Item::helmet_iron, 0, "armor/iron_1.png", false, {1, 0, 0, 0, 0, 0}},
        {"iron leggings", Item::leggings_iron, 2, "armor/iron_2.png", true, {0, 1, 0, 0, 1, 1}},
        {"iron boots", Item::boots_iron, 3, "armor/iron_1.png", false, {0, 0, 0, 0, 1, 1}},
        {"cloth cap", Item::helmet_cloth, 0, "armor/cloth_1.png", false, {1, 0, 0, 0, 0, 0}},
        {"gold boots", Item::boots_gold, 3, "armor/gold_1.png", false, {0, 0, 0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        ItemInstance stack(c.item, 1);
        EXPECT_EQ(PlayerRenderer::armorTexture(&stack, c.layer), c.texture) << c.name;
        // All four slots are emptied first, so that only the case's own layer can answer 1 and
        // armour from the case before does not show.
        for (int slot = 0; slot < 4; ++slot) player->setArmor(slot, nullptr);
        player->setArmor(c.layer, &stack);
        for (int layer = 0; layer < 4; ++layer)
            EXPECT_EQ(renderer.prepareArmor(player.get(), layer, 0.0f), layer == c.layer ? 1 : -1) << c.name;
        // Asked again because the loop ended on layer 3, and the checks below read the model and
        // the visible parts left by the latest call for this layer.
        ASSERT_EQ(renderer.prepareArmor(player.get(), c.layer, 0.0f), 1) << c.name;
        HumanoidModel* expected = c.leggingsModel ? renderer.getLeggingsModel() : renderer.getArmorModel();
        EXPECT_EQ(renderer.getArmor(), expected) << c.name;
        EXPECT_EQ(shown(expected), c.parts) << c.name;
    }
}

TEST_F(PlayerArmourTest, NonArmourGivesNoLayer) {
    ItemInstance sword(Item::sword_iron, 1);
    EXPECT_EQ(PlayerRenderer::armorTexture(&sword, 1), "");
    EXPECT_EQ(PlayerRenderer::armorTexture(nullptr, 1), "");
    player->setArmor(1, &sword);
    EXPECT_EQ(renderer.prepareArmor(player.get(), 1, 0.0f), -1);
    // 0x0BC0 is OpenGL's GL_ALPHA_TEST.
    EXPECT_EQ(renderer.getArmorTransparencyMode(), 0x0BC0) << "armour is alpha-tested, not blended";
}

TEST_F(PlayerArmourTest, NameTagsShowOnlyForOthersWithin32Blocks) {
    // This cow is never added to the level, so the test owns it and deletes it at the end.
    Cow* camera = new Cow(level.get());
    camera->setPos(player->x, player->y, player->z);
    struct Case {
        const char* name;
        float dx;
        bool shown;
    };
    const Case cases[] = {{"beside", 1.0f, true}, {"at 32", 32.0f, true}, {"at 32.5", 32.5f, false}};
    // Each distance is measured from the starting x; moving on from the last place would add the
    // cases up, 1 + 32 = 33. Exactly 32 still shows the tag.
    const float x0 = player->x;
    for (const Case& c : cases) {
        player->setPos(x0 + c.dx, player->y, player->z);
        EXPECT_EQ(PlayerRenderer::showsNameTag(player.get(), camera), c.shown) << c.name;
    }
    // The distance here is 0, so it is being the camera itself that hides the tag, not the range.
    EXPECT_FALSE(PlayerRenderer::showsNameTag(player.get(), player.get())) << "never the camera's own";
    delete camera;
}

} // namespace
