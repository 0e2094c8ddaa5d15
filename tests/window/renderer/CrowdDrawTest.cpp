#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <epoxy/gl.h>

#include "client/model/Model.h"
#include "client/model/ModelBatch.h"
#include "client/model/ModelPart.h"
#include "client/renderer/EntityPass.h"
#include "client/renderer/GameRenderer.h"
#include "client/renderer/ShadowThread.h"
#include "client/renderer/SkyRenderer.h"
#include "client/renderer/entity/MobRenderer.h"
#include "client/renderer/entity/MobRun.h"
#include "world/entity/MobFactory.h"
#include "window/support/FrameWorld.h"
#include "window/support/GLContext.h"
#include "window/support/PixelDifference.h"

namespace {

constexpr int WIDTH = 854;
constexpr int HEIGHT = 480;
constexpr long long SEED = 20261227;

struct CrowdView {
    std::string name;
    float dy;        // the eye raised above the spawn
    float pitch;
    bool thirdPerson;
};

// Level with the crowd, from above and from behind the player.
const CrowdView THREE_VIEWS[] = {
    {"level, towards the crowd", 0.0f, 10.0f, false},
    {"from above, looking down on it", 6.0f, 55.0f, false},
    {"third person behind the player", 2.0f, 25.0f, true},
};

// A crowd of mobs close together ahead of the player, so their shadow
// volumes overlap on the screen and in depth.
void addCrowd(framework::FrameWorld& frames, int count) {
    LocalPlayer* p = frames.player;
    const int kinds[] = {32, 33, 34, 35, 10, 11, 12, 13};
    for (int i = 0; i < count; i++) {
        Mob* mob = MobFactory::CreateMob(kinds[i % 8], frames.game.level);
        ASSERT_NE(mob, nullptr);
        const float ahead = 3.0f + static_cast<float>(i / 8) * 0.9f;
        const float side = (static_cast<float>(i % 8) - 3.5f) * 0.8f;
        mob->moveTo(p->x + ahead, p->y - 1.0f + static_cast<float>(i % 3) * 0.4f, p->z + side,
                    static_cast<float>(i * 37 % 360), 0.0f);
        mob->lastTickX = mob->x, mob->lastTickY = mob->y, mob->lastTickZ = mob->z;
        // Some hurt, some burning: their tints are drawn again over their
        // own pixels with an equal depth test.
        if (i % 5 == 1) mob->hurtTime = 5;
        if (i % 7 == 3) mob->fireTicks = 40;
        frames.game.level->addEntity(mob);
    }
}

// A world at the short render distance with a crowd ahead of the player,
// drawn without the far pass's second thread (where it meets the rest, near
// ties of depth may fall either way from frame to frame).
class CrowdDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.open(WIDTH, HEIGHT)) << "no GL context (run under xvfb-run)";
        frames = std::make_unique<framework::FrameWorld>(SEED, WIDTH, HEIGHT, 2);
        addCrowd(*frames, 48);
        frames->game.levelRenderer->culling.far = false;
        // Frames of a view held still split the same chunks between the
        // threads only while no depth picture leaves some out between them.
        frames->game.levelRenderer->culling.depth = false;
        frames->game.options.hideGui = true;
        x = frames->player->x, y = frames->player->y, z = frames->player->z;
    }
    void TearDown() override {
        frames.reset();
        gl.close();
    }
    // The player raised and turned towards the crowd (or by yaw), the world
    // settled.
    void look(const CrowdView& v, float yaw = 270.0f) {
        LocalPlayer* p = frames->player;
        p->setPos(x, y + v.dy, z);
        p->prevX = p->lastTickX = p->x, p->prevY = p->lastTickY = p->y, p->prevZ = p->lastTickZ = p->z;
        p->yaw = p->prevYaw = yaw;
        p->pitch = p->prevPitch = v.pitch;
        frames->game.options.thirdPersonView = v.thirdPerson;
        frames->settle();
    }

    // Alone, or beside the far chunks' threads at a fixed share and count.
    struct Way {
        bool far;
        double share;
        int threads;
    };
    // Draws the next frames that way; its name for a trace.
    std::string drawWay(const Way& w) {
        CullingSwitches& culling = frames->game.levelRenderer->culling;
        culling.far = w.far;
        culling.farShare = w.share;
        culling.farThreads = w.threads;
        return w.far ? "share " + std::to_string(w.share) + ", threads " + std::to_string(w.threads) : "alone";
    }
    // Back to the fixture's way: alone, the share and threads as in play.
    void drawAlone() { drawWay({false, -1.0, CullingSwitches().farThreads}); }

    GLContext gl;
    std::unique_ptr<framework::FrameWorld> frames;
    float x = 0.0f, y = 0.0f, z = 0.0f;
};

// The shadows of a frame's casters drawn in one draw leave every pixel as
// drawing each caster's volume twice, caster after caster, does: whole
// frames of a crowd are compared from level, from above and from behind.
TEST_F(CrowdDrawTest, OneDrawForAllShadowVolumesKeepsEveryPixel) {
    const CrowdView views[] = {
        {"level, towards the crowd", 0.0f, 10.0f, false},
        {"from above, looking down on it", 6.0f, 55.0f, false},
        {"steeply down from higher", 12.0f, 80.0f, false},
        {"third person behind the player", 2.0f, 25.0f, true},
    };
    SkyRenderer& sky = *frames->game.gameRenderer->skyRenderer;
    for (const CrowdView& v : views) {
        SCOPED_TRACE(v.name);
        sky.oneShadowDraw = true;
        look(v);
        frames->frame(0.0f);
        const std::vector<unsigned char> one = gl.readPixels(0, 0, WIDTH, HEIGHT);
        EXPECT_GT(sky.getShadowVerticesInOneDraw(), 0) << "the volumes went in one draw";
        sky.oneShadowDraw = false;
        frames->frame(0.0f);
        const std::vector<unsigned char> each = gl.readPixels(0, 0, WIDTH, HEIGHT);
        EXPECT_EQ(sky.getShadowVerticesInOneDraw(), 0);
        ASSERT_EQ(one.size(), each.size());
        // A volume placed here and one placed by the GL's matrix round
        // apart in the last bit, which may turn a depth tie the other way
        // where a volume's face lies on the ground (a few pixels of a
        // shadow's rim, never more than a twentieth of a per cent).
        EXPECT_LE(PixelDifference::between(one, each).pixels, static_cast<size_t>(WIDTH * HEIGHT / 2000))
            << "pixels that differ";
    }
    sky.oneShadowDraw = true;
    gl.keepScreenshot("crowd-shadows.png");
}

// A model's parts gathered into one draw leave every pixel as drawing each
// part with the GL's own matrix does (tinted mobs, drawn again over their
// own pixels with an equal depth test, among them): whole frames of a crowd
// are compared from level, from above and from behind.
TEST_F(CrowdDrawTest, BatchedModelPartsKeepEveryPixel) {
    for (const CrowdView& v : THREE_VIEWS) {
        SCOPED_TRACE(v.name);
        MobRenderer::batchParts = true;
        look(v);
        long draws = ModelBatch::drawsMade();
        frames->frame(0.0f);
        const long batchedDraws = ModelBatch::drawsMade() - draws;
        const std::vector<unsigned char> batched = gl.readPixels(0, 0, WIDTH, HEIGHT);
        MobRenderer::batchParts = false;
        draws = ModelBatch::drawsMade();
        frames->frame(0.0f);
        EXPECT_EQ(ModelBatch::drawsMade(), draws) << "no batch without batching";
        const std::vector<unsigned char> each = gl.readPixels(0, 0, WIDTH, HEIGHT);
        // Every untinted mob in view in a draw or two of its own (a
        // chicken's or skeleton's see-through parts in the second).
        EXPECT_GE(batchedDraws, 20);
        ASSERT_EQ(batched.size(), each.size());
        // Vertices moved here and by the GL round apart in the last bit,
        // which may turn a depth tie or an edge pixel the other way.
        EXPECT_LE(PixelDifference::between(batched, each).pixels, static_cast<size_t>(WIDTH * HEIGHT / 2000))
            << "pixels that differ";
    }
    MobRenderer::batchParts = true;
    gl.keepScreenshot("crowd-models.png");
}

// Mobs of a kind drawn in runs of one draw, and models with see-through
// parts lit from both sides only there, leave every pixel of a crowd (some
// of it hurt or burning) as each mob drawn on its own and whole chickens and
// skeletons lit from both sides do.
TEST_F(CrowdDrawTest, RunsOfOneKindAndBothSidesLitOnlyWhereSeenKeepEveryPixel) {
    struct Switch {
        std::string name;
        bool* flag;
    };
    const Switch switches[] = {
        {"each mob drawn on its own", &MobRun::enabled},
        {"whole models lit from both sides", &Model::seeThroughAloneLitBothSides},
        {"see-through parts drawn on their own", &ModelPart::seeThroughBatched},
    };
    for (const CrowdView& v : THREE_VIEWS) {
        look(v);
        const long draws = ModelBatch::drawsMade();
        frames->frame(0.0f);
        const long drawsInRuns = ModelBatch::drawsMade() - draws;
        const std::vector<unsigned char> now = gl.readPixels(0, 0, WIDTH, HEIGHT);
        for (const Switch& s : switches) {
            SCOPED_TRACE(v.name + ", " + s.name);
            *s.flag = false;
            const long before = ModelBatch::drawsMade();
            frames->frame(0.0f);
            const long drawsThen = ModelBatch::drawsMade() - before;
            const std::vector<unsigned char> then = gl.readPixels(0, 0, WIDTH, HEIGHT);
            *s.flag = true;
            EXPECT_LE(drawsInRuns, drawsThen);
            ASSERT_EQ(now.size(), then.size());
            EXPECT_EQ(PixelDifference::between(now, then).pixels, 0u) << "pixels that differ";
        }
    }
    gl.keepScreenshot("crowd-runs.png");
}

// Model parts culled in their own space as they go into a batch leave every
// pixel of a crowd (some of it hurt or burning) as parts moved whole and
// culled when the batch draws do.
TEST_F(CrowdDrawTest, PartsCulledAsTheyAreAddedKeepEveryPixel) {
    for (const CrowdView& v : THREE_VIEWS) {
        SCOPED_TRACE(v.name);
        look(v);
        frames->frame(0.0f);
        const std::vector<unsigned char> asAdded = gl.readPixels(0, 0, WIDTH, HEIGHT);
        ModelBatch::cullOnAdd = false;
        frames->frame(0.0f);
        const std::vector<unsigned char> whenDrawn = gl.readPixels(0, 0, WIDTH, HEIGHT);
        ModelBatch::cullOnAdd = true;
        ASSERT_EQ(asAdded.size(), whenDrawn.size());
        EXPECT_EQ(PixelDifference::between(asAdded, whenDrawn).pixels, 0u) << "pixels that differ";
    }
    gl.keepScreenshot("crowd-culled.png");
}

// The crowd (some of it hurt or burning) drawn while the far chunks' threads
// may still be drawing leaves every pixel as the crowd drawn once they have
// handed their chunks over does: its models go to the GL after those chunks
// either way. Fixed shares (some far chunks, all, all with most near ones)
// and thread counts keep each frame's split between the threads the same.
TEST_F(CrowdDrawTest, EntitiesDrawnBesideTheFarThreadsKeepEveryPixel) {
    struct Way {
        double share;
        int threads;
    };
    const Way ways[] = {{0.5, 3}, {1.0, 2}, {1.6, 3}, {1.95, 3}, {1.9, 4}, {2.0, 3}, {2.0, 2}};
    LevelRenderer& levels = *frames->game.levelRenderer;
    levels.culling.far = true;
    int handedOver = 0;
    for (const CrowdView& v : THREE_VIEWS) {
        look(v);
        for (const Way& w : ways) {
            SCOPED_TRACE(v.name + ", share " + std::to_string(w.share) + ", threads " + std::to_string(w.threads));
            levels.culling.farShare = w.share;
            levels.culling.farThreads = w.threads;
            levels.culling.beside = false;
            frames->frame(0.0f);
            const std::vector<unsigned char> after = gl.readPixels(0, 0, WIDTH, HEIGHT);
            const long elsewhereAfter = levels.getQuadsDrawnElsewhere();
            levels.culling.beside = true;
            frames->frame(0.0f);
            const std::vector<unsigned char> beside = gl.readPixels(0, 0, WIDTH, HEIGHT);
            EXPECT_EQ(levels.getQuadsDrawnElsewhere(), elsewhereAfter) << "the same split";
            if (elsewhereAfter > 0) ++handedOver;
            ASSERT_EQ(beside.size(), after.size());
            EXPECT_EQ(PixelDifference::between(beside, after).pixels, 0u) << "pixels that differ";
        }
    }
    gl.keepScreenshot("crowd-beside.png");
    levels.culling.farShare = -1.0;
    levels.culling.farThreads = CullingSwitches().farThreads;
    levels.culling.far = false;
    // The comparison means something only where chunks were handed over.
    EXPECT_GE(handedOver, 12);
}

// The crowd handed to the GL in parts as it is drawn leaves every pixel as
// the crowd handed over in one piece with the rest of the frame does: alone,
// and beside the far chunks' threads, where a part goes only once their
// chunks have gone before it (fixed shares and thread counts keep the split).
TEST_F(CrowdDrawTest, EntitiesHandedOverInPartsKeepEveryPixel) {
    const Way ways[] = {{false, -1.0, 3}, {true, 0.5, 3}, {true, 1.95, 3}, {true, 2.0, 2}, {true, 1.9, 4}};
    LevelRenderer& levels = *frames->game.levelRenderer;
    long alonePartsMin = -1;
    for (const CrowdView& v : THREE_VIEWS) {
        look(v);
        for (const Way& w : ways) {
            SCOPED_TRACE(v.name + ", " + drawWay(w));
            levels.culling.parts = false;
            const long before = EntityPass::partsHandedOver;
            frames->frame(0.0f);
            const std::vector<unsigned char> whole = gl.readPixels(0, 0, WIDTH, HEIGHT);
            EXPECT_EQ(EntityPass::partsHandedOver, before) << "switched off, nothing goes early";
            levels.culling.parts = true;
            frames->frame(0.0f);
            const std::vector<unsigned char> inParts = gl.readPixels(0, 0, WIDTH, HEIGHT);
            const long parts = EntityPass::partsHandedOver - before;
            if (!w.far) alonePartsMin = alonePartsMin < 0 ? parts : std::min(alonePartsMin, parts);
            ASSERT_EQ(inParts.size(), whole.size());
            EXPECT_EQ(PixelDifference::between(inParts, whole).pixels, 0u) << "pixels that differ";
        }
    }
    gl.keepScreenshot("crowd-parts.png");
    levels.culling.parts = true;
    drawAlone();
    // Alone, nothing need go first: the crowd's triangles, past the pace,
    // went in more than one piece from every view.
    EXPECT_GE(alonePartsMin, 1);
}

// The entities may go to the GL early only once all the frame's chunks
// have: not while the far chunks' threads wait for this thread's first
// hand-over, yes once they have handed theirs over, and always with no far
// job out. The far pass is run step by step on the lists of a frame drawn.
TEST_F(CrowdDrawTest, EntitiesGoEarlyOnlyAfterAllTheFramesChunks) {
    LevelRenderer& levels = *frames->game.levelRenderer;
    look(THREE_VIEWS[0]);
    for (const bool far : {true, false}) {
        SCOPED_TRACE(far ? "far pass" : "alone");
        levels.culling.far = far;
        levels.culling.farShare = 1.95;
        frames->frame(0.0f);
        levels.beginFarChunks();
        ASSERT_EQ(levels.isFarPassOut(), far);
        EXPECT_EQ(levels.chunksHandedOver(), !far) << "before this thread's first part";
        levels.handOver();
        levels.renderFarChunks(0.0f);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!levels.chunksHandedOver() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
        EXPECT_TRUE(levels.chunksHandedOver()) << "once the threads have handed theirs over";
        EXPECT_EQ(levels.isFarPassOut(), far) << "not yet waited for";
        levels.finishFarChunks();
        EXPECT_FALSE(levels.isFarPassOut());
        EXPECT_TRUE(levels.chunksHandedOver());
    }
    levels.culling.farShare = -1.0;
    levels.culling.far = false;
}

// The crowd's shadows drawn on a thread of their own while this thread draws
// the entities leave every pixel as this thread drawing them after the
// entities does: from every view, alone and beside the far chunks' threads,
// and they were drawn there in every frame, in the state the frame began
// the entities with.
TEST_F(CrowdDrawTest, ShadowsDrawnOnTheirOwnThreadKeepEveryPixel) {
    const Way ways[] = {{false, -1.0, 3}, {true, 0.5, 3}, {true, 1.95, 3}, {true, 2.0, 2}};
    const CrowdView views[] = {
        THREE_VIEWS[0], THREE_VIEWS[1], THREE_VIEWS[2], {"looking up past the crowd", 0.0f, -40.0f, false}};
    LevelRenderer& levels = *frames->game.levelRenderer;
    GameRenderer& renderer = *frames->game.gameRenderer;
    for (const CrowdView& v : views) {
        look(v);
        for (const Way& w : ways) {
            SCOPED_TRACE(v.name + ", " + drawWay(w));
            levels.culling.shadows = false;
            const long posted = renderer.shadowThread->getPosted();
            frames->frame(0.0f);
            const std::vector<unsigned char> here = gl.readPixels(0, 0, WIDTH, HEIGHT);
            EXPECT_EQ(renderer.shadowThread->getPosted(), posted) << "switched off";
            levels.culling.shadows = true;
            frames->frame(0.0f);
            const std::vector<unsigned char> elsewhere = gl.readPixels(0, 0, WIDTH, HEIGHT);
            EXPECT_EQ(renderer.shadowThread->getPosted(), posted + 1) << "drawn on their thread";
            ASSERT_EQ(elsewhere.size(), here.size());
            EXPECT_EQ(PixelDifference::between(elsewhere, here).pixels, 0u) << "pixels that differ";
        }
    }
    EXPECT_EQ(renderer.shadowStateChanges, 0);
    gl.keepScreenshot("crowd-shadow-thread.png");
    levels.culling.farShare = -1.0;
    levels.culling.farThreads = CullingSwitches().farThreads;
    levels.culling.far = false;
}

// The shadow thread's GL context is made only once a frame has shadows
// enough to draw: with the crowd behind the player, or all but a few of it,
// no frame makes it, alone or beside the far chunks' threads (a few volumes
// are drawn here, after the entities); turned towards the whole crowd, its
// frames do.
TEST_F(CrowdDrawTest, ShadowThreadMadeOnlyOnceThereAreShadowsEnough) {
    GameRenderer& renderer = *frames->game.gameRenderer;
    LocalPlayer* p = frames->player;
    // The crowd: the mobs just ahead of the player.
    std::vector<Entity*> crowd;
    for (Entity* e : frames->game.level->getAllEntities()) {
        if (e != p && e->x - x > 2.0f && e->x - x < 12.0f && std::abs(e->z - z) < 4.0f) crowd.push_back(e);
    }
    ASSERT_EQ(crowd.size(), 48u);
    // Every mob of it but the first few moved as far behind the player as it
    // stood ahead, or back.
    auto sendBehind = [&](bool behind) {
        for (size_t i = GameRenderer::MIN_THREADED_SHADOWS / 2; i < crowd.size(); ++i) {
            Entity* e = crowd[i];
            const float ahead = std::abs(e->x - x);
            e->setPos(x + (behind ? -ahead : ahead), e->y, e->z);
            e->lastTickX = e->x;
        }
    };
    struct Case {
        std::string name;
        float yaw;
        bool fewAhead;
    };
    const Case cases[] = {{"the crowd behind", 90.0f, false}, {"a few ahead", 270.0f, true}};
    for (const Case& c : cases) {
        sendBehind(c.fewAhead);
        look(THREE_VIEWS[0], c.yaw);
        for (const Way& w : {Way{false, -1.0, 3}, Way{true, 0.5, 3}}) {
            SCOPED_TRACE(c.name + ", " + drawWay(w));
            frames->frame(0.0f);
            frames->frame(0.0f);
            EXPECT_FALSE(renderer.shadowThread->started());
            EXPECT_EQ(renderer.shadowThread->getPosted(), 0);
        }
        drawAlone();
        sendBehind(false);
    }
    look(THREE_VIEWS[0]);
    const long posted = renderer.shadowThread->getPosted();
    frames->frame(0.0f);
    EXPECT_TRUE(renderer.shadowThread->started());
    EXPECT_EQ(renderer.shadowThread->getPosted(), posted + 1);
}

// The shadow overlay laid only over the window pixels the frame's volumes
// may cover leaves every pixel as the overlay over the whole view does:
// whole frames of the crowd from level, from above and from behind, and
// looking up past it, where volumes reach behind the eye's plane and the
// overlay is laid over the whole view.
TEST_F(CrowdDrawTest, TheOverlayLaidOnlyWhereTheVolumesReachKeepsEveryPixel) {
    struct Row {
        CrowdView view;
        long most; // overlay pixels at most, bounded
        long least;
    };
    const long window = static_cast<long>(WIDTH) * HEIGHT;
    const Row rows[] = {
        {{"level, towards the crowd", 0.0f, 10.0f, false}, window * 3 / 4, 1},
        {{"from above, looking down on it", 6.0f, 55.0f, false}, window - 1, 1},
        {{"third person behind the player", 2.0f, 25.0f, true}, window - 1, 1},
        {{"looking up past the crowd", 0.0f, -60.0f, false}, window, window},
    };
    SkyRenderer& sky = *frames->game.gameRenderer->skyRenderer;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.view.name);
        sky.boundOverlay = true;
        look(r.view);
        frames->frame(0.0f);
        const std::vector<unsigned char> bounded = gl.readPixels(0, 0, WIDTH, HEIGHT);
        const long laid = sky.getShadowOverlayPixels();
        ASSERT_TRUE(sky.wasShadowOverlayDrawn()) << "something cast a shadow";
        EXPECT_LE(laid, r.most);
        EXPECT_GE(laid, r.least);
        sky.boundOverlay = false;
        frames->frame(0.0f);
        const std::vector<unsigned char> whole = gl.readPixels(0, 0, WIDTH, HEIGHT);
        EXPECT_EQ(sky.getShadowOverlayPixels(), window);
        ASSERT_EQ(bounded.size(), whole.size());
        EXPECT_EQ(PixelDifference::between(bounded, whole).pixels, 0u) << "pixels that differ";
    }
    sky.boundOverlay = true;
}

} // namespace
