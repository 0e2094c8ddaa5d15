#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <epoxy/gl.h>

#include "client/particle/ParticleEngine.h"
#include "client/renderer/CullingSwitches.h"
#include "client/renderer/Font.h"
#include "window/support/FrameWorld.h"
#include "window/support/GLContext.h"
#include "world/entity/animal/Chicken.h"
#include "world/entity/animal/Cow.h"
#include "world/entity/animal/Pig.h"
#include "world/entity/animal/Sheep.h"
#include "world/entity/decoration/Painting.h"
#include "world/entity/item/FallingTile.h"
#include "world/entity/item/ItemEntity.h"
#include "world/entity/item/MinecartRideable.h"
#include "world/entity/item/PrimedTnt.h"
#include "world/entity/monster/Creeper.h"
#include "world/entity/monster/Skeleton.h"
#include "world/entity/monster/Spider.h"
#include "world/entity/monster/Zombie.h"
#include "world/entity/player/RemotePlayer.h"
#include "world/entity/projectile/Arrow.h"
#include "world/entity/projectile/Snowball.h"
#include "world/entity/projectile/ThrownEgg.h"
#include "world/tile/entity/ChestTileEntity.h"
#include "world/tile/entity/SignTileEntity.h"

// One frame of the game, drawn as the program draws it, of a cleared patch
// of a generated world with one of each mob kind, a chest, a sign, a
// painting on a wall, a minecart, lit TNT, a falling tile, items on the
// ground, an arrow stuck in it, an egg and a snowball in the air, and
// particles; the picture is kept as window-shots/entity-scene.png.
namespace {

constexpr int WIDTH = 1024;
constexpr int HEIGHT = 576;
constexpr long long SEED = 20261227;

class EntitySceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(gl.open(WIDTH, HEIGHT)) << "no GL context (run under xvfb-run)";
        frames = std::make_unique<framework::FrameWorld>(SEED, WIDTH, HEIGHT, 2);
        game = &frames->game;
        level = game->level;
        if (!game->font)
            game->font = std::make_unique<Font>(&frames->platform, &game->options, "font/default8.png", game->textures.get());
        if (!game->particleEngine) game->particleEngine = std::make_unique<ParticleEngine>(level, game->textures.get());
        LocalPlayer* p = frames->player;
        // Look along +z, a little down, from the spawn point.
        p->pitch = p->prevPitch = 12.0f;
        float best = -2.0f;
        for (float yaw : {0.0f, 90.0f, 180.0f, 270.0f}) {
            p->yaw = p->prevYaw = yaw;
            const float along = p->getViewVector(1.0f).z;
            if (along > best) best = along, bestYaw = yaw;
        }
        p->yaw = p->prevYaw = bestYaw;
        px = Mth::floor(p->x);
        pz = Mth::floor(p->z);
        ground = Mth::floor(p->y - p->positionHeight) - 1;
    }
    void TearDown() override {
        if (game != nullptr) {
            game->particleEngine.reset();
            game->font.reset();
        }
        frames.reset();
        gl.close();
    }

    // A flat grass patch in front of the player with open air above it.
    void clearPatch() {
        for (int x = px - 9; x <= px + 9; ++x)
            for (int z = pz - 3; z <= pz + 16; ++z) {
                level->setTileNoUpdate(x, ground, z, Tile::grass->id);
                for (int y = ground + 1; y <= ground + 10; ++y) level->setTileNoUpdate(x, y, z, 0);
            }
    }
    // A point on the ground: dx across, dz ahead of the player's cell centre.
    float gx(float dx) const { return static_cast<float>(px) + 0.5f + dx; }
    float gz(float dz) const { return static_cast<float>(pz) + 0.5f + dz; }
    float top() const { return static_cast<float>(ground + 1); }

    template <typename T>
    T* place(T* e, float dx, float dy, float dz) {
        e->setPos(gx(dx), top() + dy + e->positionHeight, gz(dz));
        return hang(e);
    }
    // Adds an entity where it stands, as if it had been there a tick.
    template <typename T>
    T* hang(T* e) {
        e->prevX = e->lastTickX = e->x;
        e->prevY = e->lastTickY = e->y;
        e->prevZ = e->lastTickZ = e->z;
        level->addEntity(e);
        return e;
    }
    // A mob facing the camera.
    template <typename T>
    T* mob(T* m, float dx, float dz) {
        const float facing = bestYaw + 180.0f;
        m->yBodyRot = m->yBodyRotO = m->yHeadRot = m->yHeadRotO = facing;
        m->yaw = m->prevYaw = facing;
        m->pitch = m->prevPitch = 0.0f;
        return place(m, dx, 1.0f, dz); // on the terrace
    }
    // One frame as the program draws it, read back.
    std::vector<unsigned char> frame() {
        frames->frame(0.0f);
        return gl.readPixels(0, 0, WIDTH, HEIGHT);
    }
    static int changedPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
        int changed = 0;
        for (size_t i = 0; i + 3 < a.size() && i + 3 < b.size(); i += 4)
            if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++changed;
        return changed;
    }
    void particle(int type, float dx, float dy, float dz, int data = 0) {
        game->particleEngine->instance(ParticleType(type), gx(dx), top() + dy, gz(dz), 0, 0, 0, data);
    }

    // The scene, settled and drawn until the entities and the arm show.
    void buildScene() {
        clearPatch();

        // A wall at the back with a painting on its near face, and a terrace
        // before it that lifts the mobs above the things nearer the camera.
        for (int x = px - 6; x <= px + 6; ++x)
            for (int y = ground + 1; y <= ground + 6; ++y) level->setTileNoUpdate(x, y, pz + 13, Tile::stoneBrick->id);
        for (int x = px - 9; x <= px + 9; ++x)
            for (int z = pz + 8; z <= pz + 12; ++z)
                level->setTileNoUpdate(x, ground + 1, z, Tile::stoneBrickSmooth->id);
        hang(new Painting(level, px, ground + 4, pz + 13, 2, "Fighters"));

        // A chest with its lid half open and a sign that faces the camera.
        const int chestX = px - 5, signX = px - 3, row = pz + 5;
        level->setTileAndData(chestX, ground + 1, row, Tile::chest->id, 2, 3);
        level->setTileAndData(signX, ground + 1, row, Tile::sign->id, 8, 3);
        auto* chest = dynamic_cast<ChestTileEntity*>(level->getTileEntity(chestX, ground + 1, row));
        ASSERT_NE(chest, nullptr);
        chest->openness = chest->oOpenness = 0.5f;
        auto* sign = dynamic_cast<SignTileEntity*>(level->getTileEntity(signX, ground + 1, row));
        ASSERT_NE(sign, nullptr);
        sign->lines[0] = "Welcome";
        sign->lines[1] = "to";
        sign->lines[2] = "Cubeshire";

        // One of each mob kind in a row on the terrace, facing the camera.
        auto* pig = new Pig(level);
        pig->setSaddle(1);
        auto* shorn = new Sheep(level);
        shorn->setSheared(1);
        Mob* mobs[] = {new Chicken(level), new Cow(level),      pig,                      new Sheep(level),
                       shorn,              new Zombie(level),   new Skeleton(level),      new Creeper(level),
                       new Spider(level),  new RemotePlayer(level, false)};
        float dx = -7.2f;
        for (Mob* m : mobs) {
            mob(m, dx, 9.5f);
            dx += 1.6f;
        }

        // Objects nearer the camera.
        auto* cart = new MinecartRideable(level);
        cart->yaw = cart->prevYaw = bestYaw + 90.0f;
        place(cart, 0.0f, 0.0f, 5.5f);
        auto* tnt = new PrimedTnt(level);
        tnt->fuse = 77; // the textured phase
        place(tnt, 2.0f, 0.0f, 5.5f);
        place(new FallingTile(level, 0, 0, 0, Tile::sand->id, 0), 3.5f, 0.0f, 5.5f);

        // Items on the ground: a block spinning, a big stack of apples, a sapling.
        struct Dropped {
            ItemInstance stack;
            float dx;
        } dropped[] = {
            {ItemInstance(Tile::rock, 1, 0), -1.5f},
            {ItemInstance(Item::apple, 21, 0), -0.5f},
            {ItemInstance(Tile::sapling, 1, 0), 0.5f},
        };
        for (const Dropped& d : dropped) {
            auto* item = new ItemEntity(level, 0, 0, 0, d.stack);
            item->age = 0;
            place(item, d.dx, 0.0f, 2.5f);
        }
        // An arrow stuck in the ground, an egg and a snowball in flight.
        auto* arrow = new Arrow(level);
        arrow->yaw = arrow->prevYaw = bestYaw + 90.0f;
        arrow->pitch = arrow->prevPitch = -40.0f;
        place(arrow, 1.5f, 0.25f, 2.5f);
        place(new ThrownEgg(level), 2.5f, 1.0f, 3.5f);
        place(new Snowball(level), 3.0f, 1.4f, 3.5f);

        // Particles over the mobs and the objects.
        particle(5, -5.0f, 1.3f, 5.0f);  // a flame over the chest
        particle(14, -4.0f, 2.4f, 9.5f); // a heart over the pig
        particle(3, 0.8f, 3.3f, 9.5f);   // smoke over the zombie
        particle(8, 4.0f, 3.0f, 9.5f);   // red dust by the creeper
        particle(4, 2.0f, 1.5f, 5.5f);   // an explosion puff over the TNT
        particle(2, 1.5f, 0.9f, 2.5f);   // a crit by the arrow
        particle(1, -2.4f, 3.0f, 9.5f);  // a bubble over the sheep

        frames->world->settleLight();
        frames->settle();
        // The first frames after the chunk grid is built draw no entities, and
        // the empty hand's arm sways until it has caught up with the view.
        for (int i = 0; i < 20; ++i) frames->frame(0.0f);
        ASSERT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
        ASSERT_TRUE(gl.keepScreenshot("entity-scene.png"));
    }

    GLContext gl;
    std::unique_ptr<framework::FrameWorld> frames;
    framework::FrameGame* game = nullptr;
    Level* level = nullptr;
    float bestYaw = 0.0f;
    int px = 0, pz = 0, ground = 0;
};

TEST_F(EntitySceneTest, EveryKindOfEntityDrawsInOneFrame) {
    buildScene();
    ASSERT_FALSE(HasFatalFailure());

    // Every entity shows: hiding it alone changes the picture where it stands.
    const std::vector<unsigned char> full = frame();
    ASSERT_EQ(changedPixels(full, frame()), 0) << "the same frame again is the same picture";
    EXPECT_EQ(game->levelRenderer->renderedEntities, int(level->getAllEntities().size()) - 1) << "all but the camera";
    for (Entity* e : level->getAllEntities()) {
        if (e == frames->player) continue;
        e->hidden = true;
        const int changed = changedPixels(full, frame());
        e->hidden = false;
        EXPECT_GT(changed, 40) << "entity type " << e->getEntityTypeId() << " at " << e->x - gx(0) << ", "
                               << e->z - gz(0);
    }
    // The chest and the sign, each taken out of the level's list for a frame.
    for (TileEntity* te : std::vector<TileEntity*>(level->tileEntityList)) {
        auto& list = level->tileEntityList;
        const auto at = std::find(list.begin(), list.end(), te);
        ASSERT_NE(at, list.end());
        list.erase(at);
        const int changed = changedPixels(full, frame());
        list.push_back(te);
        EXPECT_GT(changed, 400) << "tile entity renderer " << te->rendererId;
    }
    // The particles, too.
    std::unique_ptr<ParticleEngine> particles = std::move(game->particleEngine);
    EXPECT_GT(changedPixels(full, frame()), 7 * 20) << "seven particles";
    game->particleEngine = std::move(particles);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// The far chunks' drawing thread may take any share of the chunks, as it
// follows which thread waits for the other from one frame to the next: the
// picture is the one this thread alone draws, whatever the share, or a
// still view would flicker as the share moves.
TEST_F(EntitySceneTest, TheFarChunksThreadLeavesThePictureAsItIsWhateverItsShare) {
    buildScene();
    ASSERT_FALSE(HasFatalFailure());
    CullingSwitches& switches = game->levelRenderer->culling;
    switches.far = false;
    // The thread's part shows in the far chunks' quads it draws, which the
    // depth picture of this view held still would leave out.
    switches.depth = false;
    const std::vector<unsigned char> alone = frame();
    switches.far = true;
    // Past 1 the thread takes every far chunk and some of the near ones.
    for (const double share : {0.1, 0.3, 0.5, 0.8, 1.0, 1.3, 1.6, 1.9}) {
        switches.farShare = share;
        const long before = game->levelRenderer->getQuadsDrawnElsewhere();
        EXPECT_EQ(changedPixels(alone, frame()), 0) << "share " << share;
        EXPECT_GT(game->levelRenderer->getQuadsDrawnElsewhere(), before) << "share " << share << ": the thread drew";
    }
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

} // namespace
