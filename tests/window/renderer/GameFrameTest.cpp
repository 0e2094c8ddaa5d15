#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "client/input/Keyboard.h"
#include "client/renderer/BlockHighlight.h"
#include "client/renderer/SkyRenderer.h"
#include "world/entity/animal/Pig.h"
#include "world/inventory/Inventory.h"
#include "world/level/LightLayer.h"
#include "window/support/FrameWorld.h"
#include "window/support/GLContext.h"
#include "window/support/PixelDifference.h"

namespace {

constexpr int WIDTH = AppPlatform::DEFAULT_SCREEN_WIDTH;
constexpr int HEIGHT = AppPlatform::DEFAULT_SCREEN_HEIGHT;
constexpr long long SEED = 20261227;

class GameFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.open(WIDTH, HEIGHT)) << "no GL context (run under xvfb-run)";
        frames = std::make_unique<framework::FrameWorld>(SEED, WIDTH, HEIGHT, 2);
    }
    void TearDown() override {
        frames.reset();
        gl.close();
    }

    void saveScreenshot(const std::string& name) const { gl.keepScreenshot(name); }

    static int channel(unsigned rgba, int shift) { return static_cast<int>((rgba >> shift) & 255u); }

    GLContext gl;
    std::unique_ptr<framework::FrameWorld> frames;
};

TEST_F(GameFrameTest, SpawnPointShowsSkyAboveAndTexturedTerrainBelow) {
    // From the spawn point towards the open side of this seed's hill,
    // looking a little down.
    frames->player->yaw = frames->player->prevYaw = 270.0f;
    frames->player->pitch = frames->player->prevPitch = 10.0f;
    // The world alone: the HUD over its top rows has tests of its own.
    frames->game.options.hideGui = true;
    frames->settle();
    ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    saveScreenshot("game-frame-spawn.png");

    // The top rows are sky: light, and blue where no cloud passes.
    int samples = 0, blue = 0;
    for (int x = 0; x < WIDTH; x += 7) {
        const unsigned p = gl.pixelFromTop(x, 2);
        samples++;
        EXPECT_GE(channel(p, 8), channel(p, 24)) << "sky at " << x << " is no redder than blue";
        EXPECT_GT(channel(p, 8), 150) << "sky at " << x << " is light";
        if (channel(p, 8) > channel(p, 24) + 40) blue++;
    }
    EXPECT_GT(blue, samples / 2) << "most of the top is blue sky";

    // The lower third is terrain: many colours (texture and shade), and not
    // the sky colour.
    const unsigned sky = gl.pixelFromTop(WIDTH / 2, 2);
    std::vector<unsigned char> px = gl.readPixels(0, 0, WIDTH, HEIGHT / 3);
    std::set<unsigned> colours;
    size_t notSky = 0;
    for (size_t i = 0; i < px.size(); i += 4) {
        colours.insert(unsigned(px[i]) << 16 | unsigned(px[i + 1]) << 8 | px[i + 2]);
        const int dr = px[i] - channel(sky, 24), dg = px[i + 1] - channel(sky, 16), db = px[i + 2] - channel(sky, 8);
        if (dr * dr + dg * dg + db * db > 300) notSky++;
    }
    EXPECT_GT(notSky, px.size() / 4 * 9 / 10) << "the ground should fill the bottom of the view";
    EXPECT_GT(colours.size(), 100u) << "textured terrain has many colours";
}

TEST_F(GameFrameTest, TheBlockUnderTheCrossHairIsDrawnBrighter) {
    // Straight down at the ground under the feet.
    frames->player->pitch = frames->player->prevPitch = 90.0f;
    // The HUD's inverting cross-hair sits on the block's middle.
    frames->game.options.hideGui = true;
    frames->settle();
    ASSERT_EQ(frames->game.hitResult.type, HitResult::TILE);
    EXPECT_LT(frames->game.hitResult.y, static_cast<int>(frames->player->y));
    std::vector<unsigned char> lit = gl.readPixels(WIDTH / 2 - 8, HEIGHT / 2 - 8, 16, 16);

    // A zoom other than 1 leaves the highlight (and the hand) out.
    frames->game.gameRenderer->zoom = 1.0001f;
    frames->frame(0.0f);
    std::vector<unsigned char> plain = gl.readPixels(WIDTH / 2 - 8, HEIGHT / 2 - 8, 16, 16);
    long litSum = 0, plainSum = 0;
    for (size_t i = 0; i < lit.size(); i += 4) {
        litSum += lit[i] + lit[i + 1] + lit[i + 2];
        plainSum += plain[i] + plain[i + 1] + plain[i + 2];
    }
    ASSERT_GT(plainSum, 0);
    // Twice 0.65 times the block's own colour.
    const double ratio = static_cast<double>(litSum) / static_cast<double>(plainSum);
    EXPECT_GT(ratio, 1.2);
    EXPECT_LT(ratio, 1.4);
}

TEST_F(GameFrameTest, HoldingTheBreakButtonOnALogDrawsItsCracksOverIt) {
    // Straight down at a log set into the ground under the feet.
    LocalPlayer* player = frames->player;
    framework::FrameGame& game = frames->game;
    player->pitch = player->prevPitch = 90.0f;
    const int x = static_cast<int>(std::floor(player->x)), z = static_cast<int>(std::floor(player->z));
    const int y = static_cast<int>(std::floor(player->y - player->positionHeight)) - 1;
    game.level->setTile(x, y, z, Tile::treeTrunk->id, 3);
    game.options.hideGui = true; // the cross-hair's inverted pixels
    frames->settle();
    ASSERT_EQ(game.hitResult.type, HitResult::TILE);
    ASSERT_EQ(game.level->getTile(game.hitResult.x, game.hitResult.y, game.hitResult.z), Tile::treeTrunk->id);
    const std::vector<unsigned char> whole = gl.readPixels(WIDTH / 2 - 40, HEIGHT / 2 - 40, 80, 80);

    // The destroy key held down over game ticks, each frame drawn as the
    // game draws it: the game mode hands over its progress, then the frame.
    const int destroyKey = game.options.keyDestroy.key;
    game.tickInput(); // input counts as fresh from here on
    Keyboard::feed(static_cast<unsigned char>(destroyKey), 1);
    std::vector<float> shown;
    for (int tick = 0; tick < 36; tick++) {
        game.gameMode->tick();
        game.tickInput();
        game.gameMode->render(0.5f);
        frames->frame(0.5f);
        shown.push_back(game.levelRenderer->destroyProgress);
    }
    gl.keepScreenshot("game-frame-log-cracks.png");
    const std::vector<unsigned char> cracked = gl.readPixels(WIDTH / 2 - 40, HEIGHT / 2 - 40, 80, 80);
    Keyboard::feed(static_cast<unsigned char>(destroyKey), 0);
    Keyboard::reset();

    ASSERT_EQ(game.level->getTile(x, y, z), Tile::treeTrunk->id) << "a log takes longer than that by hand";
    // The first held tick only finds the log; the next one digs into it.
    EXPECT_EQ(shown[0], 0.0f);
    EXPECT_GT(shown[1], 0.0f);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "the cracks only grow while held";
    EXPECT_GT(shown.back(), 0.3f);
    EXPECT_LT(shown.back(), 1.0f);
    // The crack stage darkens its dark texels over the bark; nothing lighter.
    size_t darker = 0, lighter = 0;
    for (size_t i = 0; i < whole.size(); i += 4) {
        const int before = whole[i] + whole[i + 1] + whole[i + 2], after = cracked[i] + cracked[i + 1] + cracked[i + 2];
        darker += after < before - 30 ? 1 : 0;
        lighter += after > before + 30 ? 1 : 0;
    }
    EXPECT_GT(darker, whole.size() / 4 / 20) << "crack lines over the middle of the view";
    EXPECT_LT(lighter, whole.size() / 4 / 100);
}

TEST_F(GameFrameTest, ThirdPersonMousePickStartsAtTheEye) {
    // A pig two blocks ahead of the player, who looks level at it.
    LocalPlayer* p = frames->player;
    p->yaw = p->prevYaw = 270.0f;
    p->pitch = p->prevPitch = 0.0f;
    const Vec3 look = p->getViewVector(1.0f);
    auto* pig = new Pig(frames->game.level);
    pig->setPos(p->x + look.x * 2.0f, p->y - p->positionHeight + pig->positionHeight, p->z + look.z * 2.0f);
    pig->setSize(0.9f, 3.0f); // tall enough to stand in the line of sight
    pig->setPos(pig->x, pig->y, pig->z);
    frames->game.level->addEntity(pig);
    for (bool third : {false, true}) {
        frames->game.options.thirdPersonView = third;
        frames->game.hitResult = HitResult();
        frames->game.gameRenderer->pick(1.0f);
        ASSERT_EQ(frames->game.hitResult.type, HitResult::ENTITY) << (third ? "third person" : "first person");
        EXPECT_EQ(frames->game.hitResult.entity, pig);
    }
}

TEST_F(GameFrameTest, HeldItemsAreMeshedOnceAndAgainAfterASuspend) {
    LocalPlayer* p = frames->player;
    p->yaw = p->prevYaw = 270.0f;
    ItemInHandRenderer& hand = *frames->game.gameRenderer->itemInHandRenderer;
    auto holdAndDraw = [&](Tile* tile) {
        ItemInstance stack(tile, 1, 0);
        Inventory& inventory = *p->inventory;
        const int slot = inventory.getFreeSlot();
        ASSERT_GE(slot, 0);
        inventory.setItem(slot, &stack);
        inventory.linkSlot(inventory.selectedSlot, slot);
        frames->settle();
    };
    holdAndDraw(Tile::rock);
    ASSERT_EQ(hand.heldItem.tile, Tile::rock);
    EXPECT_FLOAT_EQ(hand.height, 1.0f) << "raised within the ticks of a second";
    ASSERT_EQ(hand.cache.size(), 1u);
    const ItemInHandRenderer::RenderCall* call = hand.cache.begin()->second.get();
    EXPECT_FALSE(call->flat);
    EXPECT_TRUE(call->mesh.isValid()) << "the held block's faces";
    EXPECT_FALSE(call->alphaTested);
    // Once the hand's sway has caught up with the view, the block shows in
    // the lower right, over the world, lit.
    for (int i = 0; i < 20; i++) frames->frame(0.0f);
    saveScreenshot("game-frame-held-rock.png");
    const unsigned held = gl.pixelFromTop(WIDTH * 3 / 4, HEIGHT - 40);
    const unsigned other = gl.pixelFromTop(WIDTH / 4, HEIGHT - 40);
    EXPECT_NE(held >> 8, other >> 8);
    EXPECT_GT(channel(held, 24) + channel(held, 16) + channel(held, 8), 3 * 40) << "the held block is lit";
    frames->frame(0.0f);
    hand.onAppSuspended();
    EXPECT_TRUE(hand.cache.empty());
    frames->frame(0.0f);
    EXPECT_EQ(hand.cache.size(), 1u) << "drawn again, meshed again";

    hand.itemUsed();
    EXPECT_FLOAT_EQ(hand.height, 0.0f);
    hand.tick();
    EXPECT_NEAR(hand.height, 0.4f, 1e-6f);
}

TEST_F(GameFrameTest, OutlineOfTheBlockUnderTheCrossHairDarkensItsEdges) {
    frames->player->pitch = frames->player->prevPitch = 90.0f;
    frames->settle();
    ASSERT_EQ(frames->game.hitResult.type, HitResult::TILE);
    GameRenderer& renderer = *frames->game.gameRenderer;
    renderer.setupCamera(0.0f, 0);
    const std::vector<unsigned char> before = gl.readPixels(0, 0, WIDTH, HEIGHT);
    renderer.blockHighlight->renderHitOutline(frames->player, frames->game.hitResult, 0, 0.0f);
    const std::vector<unsigned char> after = gl.readPixels(0, 0, WIDTH, HEIGHT);
    size_t darker = 0, lighter = 0;
    for (size_t i = 0; i < before.size(); i += 4) {
        const int b = before[i] + before[i + 1] + before[i + 2], a = after[i] + after[i + 1] + after[i + 2];
        darker += a < b ? 1 : 0;
        lighter += a > b ? 1 : 0;
    }
    // Twelve one-pixel edges of one block close below the eye.
    EXPECT_GT(darker, 200u);
    EXPECT_LT(darker, before.size() / 4 / 10);
    EXPECT_EQ(lighter, 0u);
    // A hit of mode 1 or on an entity draws nothing.
    renderer.blockHighlight->renderHitOutline(frames->player, frames->game.hitResult, 1, 0.0f);
    EXPECT_EQ(gl.readPixels(0, 0, WIDTH, HEIGHT), after);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GameFrameTest, TheFrameEndsAtTheBaselineState) {
    frames->settle();
    EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    EXPECT_FALSE(glIsEnabled(GL_FOG));
    EXPECT_FALSE(glIsEnabled(GL_STENCIL_TEST));
    EXPECT_FALSE(glIsEnabled(GL_POLYGON_OFFSET_FILL));
    EXPECT_FALSE(glIsEnabled(GL_COLOR_ARRAY));
    EXPECT_FALSE(glIsEnabled(GL_TEXTURE_COORD_ARRAY));
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
    EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
    GLint depth = 0;
    glGetIntegerv(GL_MODELVIEW_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
    glGetIntegerv(GL_PROJECTION_STACK_DEPTH, &depth);
    EXPECT_EQ(depth, 1);
    GLboolean mask = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &mask);
    EXPECT_TRUE(mask);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GameFrameTest, TheWorldIsDrawnInFrontOfTheCloudsDepthsAfterThem) {
    // Ten blocks under the cloud plane the clouds take the whole depth
    // range; what is drawn after them keeps to the front of it.
    frames->settle();
    SkyRenderer& sky = *frames->game.gameRenderer->skyRenderer;
    frames->player->y = frames->player->lastTickY = 128.0f - 10.0f + 0.33f;
    SkyRenderer::CloudView view;
    sky.renderClouds(frames->game.level, frames->player, 0.0f, view);
    GLfloat range[2] = {-1.0f, -1.0f};
    glGetFloatv(GL_DEPTH_RANGE, range);
    EXPECT_FLOAT_EQ(range[0], 0.0f);
    EXPECT_FLOAT_EQ(range[1], 0.7f);
    EXPECT_TRUE(sky.getCloudMesh().isValid()) << "the cloud image gives cloud boxes";
}

// A closed room in the rock under the ground: whichever way the eye looks,
// the roof is rock as dark as the floor, never the cloud layer overhead
// (its depths follow a projection of their own) painted over it.
TEST_F(GameFrameTest, TheCloudsNeverShowThroughACavesRoof) {
    LocalPlayer* p = frames->player;
    const int rx = Mth::floor(p->x), ry = 62, rz = Mth::floor(p->z);
    ASSERT_GT(frames->game.level->getHeightmap(rx, rz), ry + 8) << "the room lies under the ground";
    for (int dx = -6; dx <= 6; ++dx)
        for (int dy = -2; dy <= 3; ++dy)
            for (int dz = -6; dz <= 6; ++dz) {
                const bool inside = dy >= -1 && dy <= 2 && std::abs(dx) <= 4 && std::abs(dz) <= 4;
                frames->game.level->setTileNoUpdate(rx + dx, ry + dy, rz + dz, inside ? 0 : Tile::rock->id);
            }
    frames->game.options.hideGui = true;
    for (const float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
        SCOPED_TRACE(yaw);
        p->x = p->prevX = p->lastTickX = static_cast<float>(rx) + 0.5f;
        p->y = p->prevY = p->lastTickY = static_cast<float>(ry) - 1.0f + 1.62f;
        p->z = p->prevZ = p->lastTickZ = static_cast<float>(rz) + 0.5f;
        p->yaw = p->prevYaw = yaw;
        p->pitch = p->prevPitch = 0.0f;
        frames->settle();
        frames->frame(0.0f);
        const std::vector<unsigned char> pixels = gl.readPixels(0, 0, WIDTH, HEIGHT);
        if (yaw == 90.0f) saveScreenshot("cave-roof.png");
        // GL rows run from the bottom up.
        double lower = 0, upper = 0;
        for (int y = 0; y < HEIGHT; ++y)
            for (int x = 0; x < WIDTH; ++x) {
                const unsigned char* q = &pixels[(static_cast<size_t>(y) * WIDTH + x) * 4];
                (y < HEIGHT / 2 ? lower : upper) += q[0] + q[1] + q[2];
            }
        const double half = 3.0 * WIDTH * (HEIGHT / 2);
        EXPECT_LT(upper / half, 30.0) << "the roof is dark rock";
        EXPECT_LE(upper / half, lower / half + 2.0) << "the roof is no lighter than the floor";
    }
}

struct View {
    const char* name;
    int renderDistance; // option: 1 normal, 2 short, 3 tiny
    float dx, dy, dz;   // from the spawn point
    float yaw, pitch;
    bool thirdPerson;
};

// Puts the player's eye at (x, y, z) with the view's turn, hides the hand
// (it sways from frame to frame; the world alone is compared) and settles
// the world's meshes.
void standAndSettle(framework::FrameWorld& frames, float x, float y, float z, const View& v) {
    LocalPlayer* p = frames.player;
    p->x = p->prevX = p->lastTickX = x;
    p->y = p->prevY = p->lastTickY = y;
    p->z = p->prevZ = p->lastTickZ = z;
    p->yaw = p->prevYaw = v.yaw;
    p->pitch = p->prevPitch = v.pitch;
    frames.game.options.thirdPersonView = v.thirdPerson;
    frames.game.options.hideGui = true;
    frames.settle();
}

// A fresh world at the view's render distance, the player stood and the
// meshes settled there. Where the far pass's second thread meets the rest,
// near ties of depth may fall the other way; that is compared on its own,
// so the far pass is off.
void openAt(std::unique_ptr<framework::FrameWorld>& frames, const View& v) {
    frames.reset(); // a world tears down the tiles the next one made
    frames = std::make_unique<framework::FrameWorld>(SEED, WIDTH, HEIGHT, v.renderDistance);
    frames->game.levelRenderer->culling.far = false;
    LocalPlayer* p = frames->player;
    standAndSettle(*frames, p->x + v.dx, p->y + v.dy, p->z + v.dz, v);
}

// What the level renderer leaves out to save the software renderer work must
// never change a pixel: whole frames are drawn with and without it, from
// several views, and compared.
TEST_F(GameFrameTest, FramesAreTheSameWithAndWithoutFacingCulling) {
    // The chunk layers' and the clouds' quads alike.
    const View views[] = {
        {"spawn, towards the open side", 2, 0.0f, 0.0f, 0.0f, 270.0f, 10.0f, false},
        {"spawn, turned round", 2, 0.0f, 0.0f, 0.0f, 90.0f, 10.0f, false},
        {"above, looking down", 2, 5.0f, 20.0f, -7.0f, 30.0f, 60.0f, false},
        {"looking up", 2, -6.0f, 2.0f, 9.0f, 200.0f, -40.0f, false},
        {"third person, far", 1, 12.0f, 6.0f, 3.0f, 135.0f, 15.0f, true},
        {"tiny distance", 3, -10.0f, 4.0f, -10.0f, 0.0f, 5.0f, false},
        {"above the clouds, looking down", 2, 0.0f, 60.0f, 0.0f, 120.0f, 35.0f, false},
        {"under the clouds, looking up", 2, 0.0f, 30.0f, 0.0f, 300.0f, -5.0f, false},
    };
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        openAt(frames, v);
        LevelRenderer& levels = *frames->game.levelRenderer;
        frames->frame(0.0f);
        const std::vector<unsigned char> culled = gl.readPixels(0, 0, WIDTH, HEIGHT);
        const long culledQuads = levels.getQuadsDrawn();
        SkyRenderer& sky = *frames->game.gameRenderer->skyRenderer;
        const unsigned culledCloudQuads = sky.getCloudQuadsDrawn();
        levels.culling.facing = false;
        sky.facingCulling = false;
        frames->frame(0.0f);
        const std::vector<unsigned char> whole = gl.readPixels(0, 0, WIDTH, HEIGHT);
        EXPECT_LT(culledQuads, levels.getQuadsDrawn() * 9 / 10) << "a tenth of the quads or more left out";
        EXPECT_LT(culledCloudQuads, sky.getCloudQuadsDrawn() / 2) << "half the cloud quads or more left out";
        ASSERT_EQ(culled.size(), whole.size());
        EXPECT_EQ(PixelDifference::between(culled, whole).pixels, 0u) << "pixels that differ";
    }
}

// Chunk meshes whose corners all lie on the integer grid go to the GL as
// 16-bit integers drawn through a scaled matrix; whole frames drawn with
// them so and with every mesh's corners as floats must be the same, pixel
// for pixel, near and far chunks alike.
TEST_F(GameFrameTest, FramesAreTheSameWithCornersAsIntegersOrAsFloats) {
    const View views[] = {
        {"spawn, towards the open side", 2, 0.0f, 0.0f, 0.0f, 270.0f, 10.0f, false},
        {"above, looking down", 2, 5.0f, 20.0f, -7.0f, 30.0f, 60.0f, false},
        {"looking up", 2, -6.0f, 2.0f, 9.0f, 200.0f, -40.0f, false},
        {"third person, far", 1, 12.0f, 6.0f, 3.0f, 135.0f, 15.0f, true},
    };
    for (const View& v : views) {
        SCOPED_TRACE(v.name);
        RenderChunk::shortPositions = true;
        openAt(frames, v);
        LocalPlayer* p = frames->player;
        LevelRenderer& levels = *frames->game.levelRenderer;
        std::vector<unsigned char> pictures[2];
        size_t meshes = 0, integerMeshes = 0;
        for (int asIntegers = 1; asIntegers >= 0; --asIntegers) {
            if (asIntegers == 0) {
                // The same world, not a tick later, every chunk built again.
                RenderChunk::shortPositions = false;
                levels.allChanged();
                frames->frame(0.0f);
                for (int pass = 0; pass < 1000 && !levels.getDirtyChunks().empty(); pass++)
                    levels.updateDirtyChunks(p, true);
                // A new grid leaves the entities out of its first frames.
                frames->frame(0.0f);
                frames->frame(0.0f);
            }
            frames->frame(0.0f);
            pictures[asIntegers] = gl.readPixels(0, 0, WIDTH, HEIGHT);
            if (asIntegers == 0) continue;
            if (v.renderDistance == 1) saveScreenshot("corners-as-integers.png");
            for (const ChunkMap* list : {&levels.getNearChunks(), &levels.getFarChunks()}) {
                for (const SortedChunk& entry : *list) {
                    for (int layer = 0; layer < RenderChunk::LAYERS; ++layer) {
                        const MeshBuffer& mesh = entry.chunk->getRenderChunk(layer);
                        if (!mesh.isValid()) continue;
                        ++meshes;
                        integerMeshes += mesh.getFormat()->shortPositions ? 1 : 0;
                    }
                }
            }
        }
        RenderChunk::shortPositions = true;
        EXPECT_GT(integerMeshes, meshes / 2) << "of " << meshes << " meshes in view";
        ASSERT_EQ(pictures[0].size(), pictures[1].size());
        EXPECT_EQ(PixelDifference::between(pictures[1], pictures[0]).pixels, 0u) << "pixels that differ";
    }
}

} // namespace

namespace {

// The air cell nearest the spawn column, with air above it, deep under the
// ground, out of the sky's light and with room round it: a cave to look
// about in; false when the seed has none near.
bool findCave(Level& level, int sx, int sz, int& cx, int& cy, int& cz) {
    int best = -1;
    for (int x = sx - 120; x <= sx + 120; x += 2) {
        for (int z = sz - 120; z <= sz + 120; z += 2) {
            const int distance = (x - sx) * (x - sx) + (z - sz) * (z - sz);
            if (best >= 0 && distance >= best) continue;
            const int ground = level.getHeightmap(x, z);
            for (int y = 8; y < ground - 24; ++y) {
                if (level.getTile(x, y, z) != 0 || level.getTile(x, y + 1, z) != 0) continue;
                if (!Tile::solid[level.getTile(x, y - 1, z) & 255]) continue;
                if (level.getBrightness(LightLayer::Sky, x, y + 1, z) != 0) continue;
                int air = 0;
                for (int dx = -2; dx <= 2; ++dx)
                    for (int dz = -2; dz <= 2; ++dz)
                        for (int dy = 0; dy <= 2; ++dy) air += level.getTile(x + dx, y + dy, z + dz) == 0 ? 1 : 0;
                if (air < 30) continue;
                best = distance;
                cx = x, cy = y, cz = z;
                break;
            }
        }
    }
    return best >= 0;
}

// Sections drawn by the last cull.
size_t sectionsKept(const LevelRenderer& levels) {
    return levels.getNearChunks().size() + levels.getFarChunks().size();
}

} // namespace

// Sections hidden behind opaque cubes are left out; whole frames drawn with
// and without the walk that finds them are compared, from views at the
// surface, along the frame benchmark's path, from inside a cave, inside the
// ground and from above the world.
TEST_F(GameFrameTest, FramesAreTheSameWithAndWithoutTheSectionWalk) {
    struct WalkView {
        View view;
        bool cave; // moved into a cave near the spawn, dx .. dz from it
        bool room; // a closed room of air carved in stone round the eye
        bool absoluteY; // dy is a height, not an offset
        bool hidesSome; // the walk must leave sections out
    };
    const float path = 24.0f; // the frame benchmark's circle round the spawn
    const WalkView views[] = {
        {{"spawn, towards the open side", 2, 0.0f, 0.0f, 0.0f, 270.0f, 10.0f, false}, false, false, false, false},
        {{"spawn, looking down at the ground", 2, 0.0f, 0.0f, 0.0f, 90.0f, 50.0f, false}, false, false, false, false},
        {{"path, east", 2, path, 6.0f, 0.0f, 180.0f, 0.0f, false}, false, false, false, false},
        {{"path, north-west", 2, -path * 0.5f, 6.0f, -path * 0.866f, 300.0f, 0.0f, false}, false, false, false, false},
        {{"path, south-west, normal distance", 1, -path * 0.5f, 6.0f, path * 0.866f, 60.0f, 0.0f, false}, false,
         false, false, false},
        {{"third person, far", 1, 12.0f, 6.0f, 3.0f, 135.0f, 15.0f, true}, false, false, false, false},
        {{"cave, level", 2, 0.0f, 0.0f, 0.0f, 30.0f, 0.0f, false}, true, false, false, false},
        {{"cave, looking up", 2, 0.0f, 0.0f, 0.0f, 200.0f, -60.0f, false}, true, false, false, true},
        {{"above the world, looking down", 2, 0.0f, 140.0f, 0.0f, 45.0f, 70.0f, false}, false, false, true, false},
        {{"below the world, looking up", 3, 0.0f, -6.0f, 0.0f, 10.0f, -70.0f, false}, false, false, true, false},
        {{"inside the ground", 2, 0.0f, 30.0f, 0.0f, 0.0f, 20.0f, false}, false, false, true, false},
        {{"a closed room under the ground", 2, 0.0f, 30.5f, 0.0f, 150.0f, 10.0f, false}, false, true, true, true},
    };
    size_t keptWith = 0, keptWithout = 0;
    for (const WalkView& w : views) {
        const View& v = w.view;
        SCOPED_TRACE(v.name);
        frames.reset(); // a world tears down the tiles the next one made
        frames = std::make_unique<framework::FrameWorld>(SEED, WIDTH, HEIGHT, v.renderDistance);
        // Where the far pass's second thread meets the rest, near ties of
        // depth may fall the other way; that is compared on its own.
        frames->game.levelRenderer->culling.far = false;
        LocalPlayer* p = frames->player;
        float x = p->x, y = p->y, z = p->z;
        if (w.cave) {
            int cx = 0, cy = 0, cz = 0;
            ASSERT_TRUE(findCave(*frames->game.level, Mth::floor(x), Mth::floor(z), cx, cy, cz));
            x = static_cast<float>(cx) + 0.5f, y = static_cast<float>(cy) + 1.5f, z = static_cast<float>(cz) + 0.5f;
        }
        x += v.dx, z += v.dz;
        y = w.absoluteY ? v.dy : y + v.dy;
        if (w.room) {
            const int rx = Mth::floor(x), ry = Mth::floor(y), rz = Mth::floor(z);
            for (int dx = -4; dx <= 4; ++dx)
                for (int dy = -4; dy <= 4; ++dy)
                    for (int dz = -4; dz <= 4; ++dz) {
                        const bool inside = std::abs(dx) <= 1 && std::abs(dy) <= 1 && std::abs(dz) <= 1;
                        frames->game.level->setTileNoUpdate(rx + dx, ry + dy, rz + dz, inside ? 0 : Tile::rock->id);
                    }
        }
        standAndSettle(*frames, x, y, z, v);
        LevelRenderer& levels = *frames->game.levelRenderer;
        frames->frame(0.0f);
        const std::vector<unsigned char> walked = gl.readPixels(0, 0, WIDTH, HEIGHT);
        const size_t with = sectionsKept(levels);
        if (w.cave) saveScreenshot(std::string("section-walk-") + (v.pitch < 0 ? "cave-up" : "cave") + ".png");
        levels.culling.walk = false;
        frames->frame(0.0f);
        const std::vector<unsigned char> whole = gl.readPixels(0, 0, WIDTH, HEIGHT);
        const size_t without = sectionsKept(levels);
        keptWith += with, keptWithout += without;
        EXPECT_LE(with, without);
        if (w.hidesSome) {
            EXPECT_LT(with, without) << "sections hidden in the rock are left out";
        }
        if (w.room) {
            EXPECT_LE(with * 2, without) << "from a closed room only its neighbours are drawn";
        }
        ASSERT_EQ(walked.size(), whole.size());
        EXPECT_EQ(PixelDifference::between(walked, whole).pixels, 0u) << "pixels that differ";
    }
    EXPECT_LT(keptWith, keptWithout) << "over all views";
}
